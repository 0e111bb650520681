#include "scheme/qt/PaintChooser.h"

#include <QLineEdit>

#include "model/Workspace.h"
#include "scheme/ChosenColor.h"
#include "scheme/qt/CardImport.h"
#include "scheme/qt/ColorBoxPanel.h"
#include "scheme/qt/ColourCardsWindow.h"
#include "scheme/qt/SchemeCompareDialog.h"
#include "shell/CommandGate.h"

PaintChooser::PaintChooser(Workspace& ws, PaintEngine& engine, PaintHost& paintHost, platform::Platform& platform,
                           CommandGate& gate, ColorBoxPanel& boxes, Host& host, const QString& cardsFolder)
    : ws_(ws), engine_(engine), paintHost_(paintHost), platform_(platform), gate_(gate), boxes_(boxes), host_(host),
      cardsFolder_(cardsFolder) {}

PaintChooser::~PaintChooser() = default;

ColourCardsWindow* PaintChooser::cardsWindow() const { return cards_; }

ColourCardsWindow& PaintChooser::cards() {
    if (cards_) return *cards_;
    // A tool window of the main window: it stays above it and closes with it.
    cards_ = new ColourCardsWindow(platform_, cardsFolder_, host_.dialogParent());
    cards_->setBoxColorSource([this] { return SelectedBoxColor(ws_); });
    // A swatch gives the selected box its colour as the colour dialog does,
    // so it waits, like that, for a load to end.
    QObject::connect(cards_, &ColourCardsWindow::colourChosen, &alive_, [this](int32_t color, const CardPaint& paint) {
        gate_.run(QStringLiteral("Colour Cards"), CommandGate::Effect::Changes,
                  [this, color, paint] { TakeChosenColor(ws_, engine_, paintHost_, color, paint); });
    });
    return *cards_;
}

void PaintChooser::ColourCardsMenuItem_Click() { cards().showBeside(host_.dialogParent()); }

void PaintChooser::ImportCardMenuItem_Click() {
    const std::optional<std::string> kept = cards::ImportCard(platform_, host_.dialogParent(), cardsFolder_);
    if (!kept) return;
    ColourCardsWindow& window = cards();
    window.reload();
    // The new card's colours, found by its name.
    window.searchField()->setText(QString::fromStdString(*kept));
    window.showBeside(host_.dialogParent());
}

void PaintChooser::CompareSchemesMenuItem_Click() {
    if (!ws_.PictureLoaded) return;
    const QString path = CompareSchemes(host_.dialogParent(), ws_, ws_.Master, platform_, host_.browsedFolder());
    if (path.isEmpty()) return;
    // Comparing only looked; taking a scheme changes the work.
    gate_.run(QStringLiteral("Compare Schemes"), CommandGate::Effect::Changes, [this, path] { boxes_.LoadSchemeFile(path); });
}

void PaintChooser::colourPickedFromPhoto(int index) {
    if (!cards_ || !cards_->isVisible() || index < 1 || index > kColorBoxCount) return;
    const ColorBox& box = ws_.Boxes[static_cast<size_t>(index)];
    if (box.hasColor()) cards_->showNearest(box.color, QStringLiteral("the colour picked from the photo"));
}
