// The twelve colour boxes: building, showing the workspace, selecting a box,
// a new colour from the dialog and clearing all colours.
#include "scheme/qt/ColorBoxPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "model/Workspace.h"
#include "paint/PaintEngine.h"
#include "paint/Tools.h"
#include "scheme/ColorScheme.h"
#include "scheme/qt/ColorBoxLabel.h"
#include "scheme/qt/ColorNameEdit.h"
#include "shell/CommandGate.h"

namespace {

// Box i's place inside the frame, in pixels (positions are given in twips).
QRect BoxGeometry(int i) {
    auto px = [](int twips) { return static_cast<int>(std::lrint(twips / 15.0)); };
    return QRect(px(120), px(280 + 360 * (i - 1)), px(1335), px(255));
}

QString Caption(const ColorBox& box) { return QString::fromStdString(box.name); }

} // namespace

ColorBoxPanel::ColorBoxPanel(QGroupBox& frame, Workspace& ws, PaintEngine& engine, platform::Platform& platform,
                       CommandGate& gate, Host& host)
    : frame_(frame), ws_(ws), engine_(engine), platform_(platform), host_(host) {
    build(gate);
}

void ColorBoxPanel::build(CommandGate& gate) {
    for (int i = 1; i <= kColorBoxCount; ++i) {
        auto* box = new ColorBoxLabel(i, &frame_);
        box->setObjectName(QStringLiteral("PictureColor%1").arg(i));
        box->setGeometry(BoxGeometry(i));
        // A box chosen, renamed or given a new colour changes the work's scheme.
        const QString name = QStringLiteral("Color Box %1").arg(i);
        const auto changes = CommandGate::Effect::Changes;
        QObject::connect(box, &ColorBoxLabel::pressed, &alive_, [this, &gate, name, changes](int index, int button) {
            gate.run(name, changes, [=, this] { PictureColor_MouseDown(index, button); });
        });
        QObject::connect(box, &ColorBoxLabel::released, &alive_, [this, &gate, name, changes](int index, int button) {
            gate.run(name, changes, [=, this] { PictureColor_MouseUp(index, button); });
        });
        QObject::connect(box, &ColorBoxLabel::doubleClicked, &alive_, [this, &gate, name, changes](int) {
            gate.run(name, changes, [this] { NewColourMenuItem_Click(); });
        });
        boxes_[static_cast<size_t>(i)] = box;
    }

    auto* nameBox = new ColorNameEdit(&frame_);
    nameBox->setObjectName(QStringLiteral("ColorNameBox"));
    nameBox->hide();
    QObject::connect(nameBox, &ColorNameEdit::commitRequested, &alive_, [this] { commitRename(); });
    QObject::connect(nameBox, &ColorNameEdit::cancelRequested, &alive_, [this] { cancelRename(); });
    QObject::connect(nameBox, &QLineEdit::textChanged, &alive_, [this] { ColorNameBox_Change(); });
    nameBox_ = nameBox;

    // The pickup label lies over a box; a click on it reaches the box below.
    pickupLabel_ = new QLabel(&frame_);
    pickupLabel_->setObjectName(QStringLiteral("pickupLabel_"));
    pickupLabel_->setAutoFillBackground(true);
    pickupLabel_->setAlignment(Qt::AlignCenter);
    pickupLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pickupLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pickupLabel_->hide();

    // A double click on the frame itself loads a scheme.
    frame_.installEventFilter(
        new DoubleClickWatcher(&frame_, [this, &gate] {
            gate.run(QStringLiteral("Load Scheme"), CommandGate::Effect::Changes, [this] { LoadSchemeMenuItem_Click(); });
        }));

    sync();
}

void ColorBoxPanel::sync() {
    const Workspace& ws = ws_;
    for (int i = 1; i <= kColorBoxCount; ++i) {
        ColorBoxLabel* box = boxes_[static_cast<size_t>(i)];
        if (!box) return;
        const ColorBox& state = ws.Boxes[static_cast<size_t>(i)];
        box->setText(Caption(state));
        box->setLook(state.color, ForeColorFor(state.color), i == ws.CurrentColor);
        // A card colour's paint travels with the box; other boxes show the frame's hint.
        box->setToolTip(ColorBoxToolTip(state));
    }

    const int p = ws.PickupIndex;
    if (ws.PickupLabelVisible && p >= 1 && p <= kColorBoxCount) {
        const ColorBox& under = ws.Boxes[static_cast<size_t>(p)];
        const QColor buttonFace = frame_.palette().color(QPalette::Button);
        pickupLabel_->setGeometry(boxes_[static_cast<size_t>(p)]->geometry());
        pickupLabel_->setText(Caption(under));
        QPalette pal = pickupLabel_->palette();
        pal.setColor(QPalette::Window, ColorBoxQColor(ws.PickupLabelColor, buttonFace));
        pal.setColor(QPalette::WindowText,
                     ColorBoxNameColor(ws.PickupLabelColor, ForeColorFor(under.color), frame_.palette()));
        pickupLabel_->setPalette(pal);
        pickupLabel_->raise();
        pickupLabel_->show();
    } else {
        pickupLabel_->hide();
    }
}

void ColorBoxPanel::PictureColor_MouseDown(int index, int /*button*/) {
    if (index < 1 || index > kColorBoxCount) return;
    // A rename in progress is committed before anything else happens.
    if (renaming()) commitRename();
    SelectBox(ws_, index);
    host_.ToolStateChanged();
}

void ColorBoxPanel::NewColourMenuItem_Click() {
    const int i = ws_.CurrentColor;
    const std::optional<int32_t> chosen = platform_.chooseColor(host_.dialogParent(), ws_.Boxes[static_cast<size_t>(i)].color);
    if (chosen) {
        SetNewColor(ws_, *chosen & 0xFFFFFF, i);
        engine_.RepaintColor(i);
    }
    // Taken or cancelled, the pickup and set-reference tools end.
    host_.endPickupAndSetReference();
}

void ColorBoxPanel::ClearAllColorsMenuItem_Click() {
    if (platform_.ask(host_.dialogParent(), QStringLiteral("Clear All Colors"), QStringLiteral("Are you Sure?"),
                      platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    ClearAllColors(ws_);
    host_.ToolStateChanged();
}
