#pragma once
#include <QMetaType>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/ColorBox.h"
#include "platform/Platform.h"
#include "scheme/CardCatalogue.h"

class CardSwatchModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

Q_DECLARE_METATYPE(CardPaint)

// The "Colour Cards" tool window beside the main window: every card colour
// as a swatch with its name and code, a search by name, code or card as the
// user types, and the card colours nearest to a colour by CIEDE2000. A click
// on a swatch (or Return on it) reports its colour and paint; the main
// window gives them to the selected box (TakeChosenColor).
class ColourCardsWindow : public QWidget {
    Q_OBJECT
public:
    // The selected box's colour for "Nearest to Box"; nullopt when it has none.
    using ColorSource = std::function<std::optional<int32_t>()>;

    // Cards are read from `cardsFolder` (UserCardsFolder() in the program);
    // questions and messages go through `platform`.
    ColourCardsWindow(platform::Platform& platform, const QString& cardsFolder, QWidget* parent = nullptr);
    ~ColourCardsWindow() override;

    void setBoxColorSource(ColorSource source) { boxColor_ = std::move(source); }

    // Shows the window and brings it forward; the first time, to the right of
    // `mainWindow` (or over its right edge when the screen has no room).
    void showBeside(QWidget* mainWindow);
    const cards::Catalogue& catalogue() const { return catalogue_; }
    QString cardsFolder() const { return folder_; }

    // The card colours nearest to `color`, nearest first with their
    // differences; `what` names the colour ("the selected box's colour").
    void showNearest(int32_t color, const QString& what);

    // For tests and the main window's wiring.
    QLineEdit* searchField() const { return search_; }
    QListView* swatchView() const { return view_; }
    CardSwatchModel* swatchModel() const { return model_; }

public slots:
    // Reads the cards folder again, keeping the search or nearest colour.
    void reload();
    // "Import…": asks for a card file and imports it; reloads on success.
    void importCard();
    // "Remove Card…": removes the card of the current swatch after asking.
    void removeCard();
    // "Nearest to Box": the colours nearest to the selected box's colour.
    void showNearestToBox();
    // Leaves nearest mode for the search's list.
    void showAll();

signals:
    // The user chose a swatch: its colour (red + 256 green + 65536 blue) and paint.
    void colourChosen(int32_t color, const CardPaint& paint);
    // A card was imported or removed here.
    void cardsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void refill();
    void choose(const QModelIndex& index);
    void updateStatus();
    platform::Answer tell(const QString& title, const QString& text, platform::Buttons buttons, platform::Icon icon);

    platform::Platform& platform_;
    QString folder_;
    cards::Catalogue catalogue_;
    QStringList problems_;
    ColorSource boxColor_;
    std::optional<int32_t> nearestTo_;
    QString nearestWhat_;
    bool placed_ = false;

    CardSwatchModel* model_ = nullptr;
    QLineEdit* search_ = nullptr;
    QPushButton* nearestButton_ = nullptr;
    QWidget* nearestBar_ = nullptr;
    QLabel* nearestChip_ = nullptr;
    QLabel* nearestText_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QListView* view_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* removeButton_ = nullptr;
};
