/*
 * The "Colour Cards" tool window: it builds a search field, a bar for nearest-colour mode, a
 * swatch list that gives way to an explaining label when nothing is listed, and a status line with
 * import and remove buttons. reload reads the cards folder into catalogue_ and hands it to the
 * swatch model. refill then fills the model from the search text or, while nearestTo_ is set, from
 * the catalogue's nearest colours, and updateStatus picks the page and the status text. A click or
 * Return on a swatch emits colourChosen, and a successful import or any remove attempt reloads and
 * emits cardsChanged.
 */
#include "scheme/qt/ColourCardsWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "scheme/CardStore.h"
#include "scheme/qt/CardImport.h"
#include "scheme/qt/CardSwatches.h"

namespace {

// How many colours "nearest" lists: a few rows of the grid.
constexpr size_t kNearestCount = 40;
// Serves both as the window title and as the title of the "no colour yet" message.
const char* const kTitle = "Colour Cards";

// Wraps a card name in curly double quotes for the remove question and its failure message.
QString Quoted(const std::string& name) { return QStringLiteral("\u201C%1\u201D").arg(QString::fromStdString(name)); }

} // namespace

// Qt::Tool keeps the window a tool window of `parent`.
ColourCardsWindow::ColourCardsWindow(platform::Platform& platform, const QString& cardsFolder, QWidget* parent)
    : QWidget(parent, Qt::Tool), platform_(platform), folder_(cardsFolder) {
    setObjectName(QStringLiteral("ColourCardsWindow"));
    setWindowTitle(QString::fromUtf8(kTitle));
    // buildLayout must come before reload: reload's refill touches the search field, the nearest
    // bar, the remove button and the view.
    buildLayout();
    reload();
}

ColourCardsWindow::~ColourCardsWindow() = default;

void ColourCardsWindow::buildLayout() {
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("CardSearch"));
    search_->setPlaceholderText(QStringLiteral("Search by name, code or card"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this] {
        nearestTo_.reset();  // typing goes back to the list
        refill();
    });
    nearestButton_ = new QPushButton(QStringLiteral("&Nearest to Box"), this);
    nearestButton_->setToolTip(QStringLiteral("The card colours nearest to the selected box's colour"));
    connect(nearestButton_, &QPushButton::clicked, this, &ColourCardsWindow::showNearestToBox);
    auto* top = new QHBoxLayout;
    top->addWidget(search_, 1);
    top->addWidget(nearestButton_);

    // Shown only while listing the nearest colours.
    nearestBar_ = new QWidget(this);
    nearestChip_ = new QLabel(nearestBar_);
    nearestChip_->setFixedSize(28, 18);
    nearestChip_->setFrameStyle(QFrame::Box | QFrame::Plain);
    nearestChip_->setAutoFillBackground(true);
    nearestText_ = new QLabel(nearestBar_);
    auto* allButton = new QPushButton(QStringLiteral("Show &All"), nearestBar_);
    connect(allButton, &QPushButton::clicked, this, &ColourCardsWindow::showAll);
    auto* bar = new QHBoxLayout(nearestBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(nearestChip_);
    bar->addWidget(nearestText_, 1);
    bar->addWidget(allButton);

    // The model has no catalogue until reload hands it one.
    model_ = new CardSwatchModel(this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("CardSwatches"));
    view_->setViewMode(QListView::IconMode);
    view_->setMovement(QListView::Static);
    view_->setResizeMode(QListView::Adjust);
    view_->setUniformItemSizes(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSpacing(2);
    view_->setMouseTracking(true);
    view_->setItemDelegate(new CardSwatchDelegate(view_));
    view_->setModel(model_);
    view_->installEventFilter(this);
    connect(view_, &QListView::clicked, this, &ColourCardsWindow::choose);
    // Only a current swatch names a card to remove; refill turns the button off again after each
    // refill.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { removeButton_->setEnabled(current.isValid()); });

    emptyText_ = new QLabel(this);
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyText_->setWordWrap(true);
    emptyText_->setMargin(24);
    // Framed like the swatch list it stands in for.
    emptyText_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    emptyText_->setBackgroundRole(QPalette::Base);
    emptyText_->setAutoFillBackground(true);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(emptyText_);
    pages_->addWidget(view_);

    status_ = new QLabel(this);
    auto* importButton = new QPushButton(QStringLiteral("&Import\u2026"), this);
    importButton->setToolTip(QStringLiteral("Add a paint maker's colour card (.gpl or .ase)"));
    connect(importButton, &QPushButton::clicked, this, &ColourCardsWindow::importCard);
    removeButton_ = new QPushButton(QStringLiteral("&Remove Card\u2026"), this);
    removeButton_->setToolTip(QStringLiteral("Remove the card of the selected swatch"));
    removeButton_->setEnabled(false);
    connect(removeButton_, &QPushButton::clicked, this, &ColourCardsWindow::removeCard);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(importButton);
    bottom->addWidget(removeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(nearestBar_);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
    // Hidden until nearest mode; refill sets its visibility from nearestTo_.
    nearestBar_->hide();

    // Room for five swatches across and three rows.
    const QSize cell = view_->itemDelegate()->sizeHint(QStyleOptionViewItem(), {});
    // With a 100 by 60 cell, for example, the window starts at 560 by 330.
    resize(cell.width() * 5 + 60, cell.height() * 3 + 150);
}

void ColourCardsWindow::showBeside(QWidget* mainWindow) {
    // placed_ makes the placement happen once, so later calls only show and raise the window
    // wherever it now is.
    if (!placed_ && mainWindow) {
        placed_ = true;
        const QRect main = mainWindow->frameGeometry();
        QRect area = main;
        // Without a screen the area falls back to the main window's own frame.
        if (const QScreen* screen = mainWindow->screen()) area = screen->availableGeometry();
        // Its frame will be as wide as the main window's.
        const QSize frame = main.size() - mainWindow->size();
        // The size is clamped so that the window with its frame fits the available area.
        resize(size().expandedTo(minimumSizeHint()).boundedTo(area.size() - frame));
        QPoint at(main.right() + 8, main.top());
        // With the main right edge at 999, area right at 1919, width 400 and frame width 16, x
        // stays 1007. With the main right edge at 1700, 1708 is clamped to 1920 − 400 − 16 = 1504,
        // which lies over the main window.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - width() - frame.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - height() - frame.height())));
        move(at);
    }
    show();
    raise();
    activateWindow();
}

void ColourCardsWindow::reload() {
    cards::StoredCards stored = cards::LoadCards(folder_.toStdString());
    problems_.clear();
    // Files that could not be read are kept as messages for the status line's tooltip.
    for (const std::string& p : stored.problems) problems_ << QString::fromStdString(p);
    // The model lets go of the catalogue before catalogue_ is replaced, so it never reads the old
    // one while it is being overwritten.
    model_->setCatalogue(nullptr);
    catalogue_ = cards::Catalogue(std::move(stored.cards));
    model_->setCatalogue(&catalogue_);
    refill();
}

void ColourCardsWindow::refill() {
    if (nearestTo_) {
        // Nearest mode ignores the search text and asks for at most kNearestCount colours, nearest
        // first.
        model_->showNearest(catalogue_.nearest(*nearestTo_, kNearestCount));
        nearestChip_->setStyleSheet(QStringLiteral("background: %1;").arg(CardColorHex(*nearestTo_)));
        nearestText_->setText(QStringLiteral("The %1 card colours nearest to %2 (%3), by CIEDE2000 difference (\u0394E)")
                                  .arg(model_->rowCount())
                                  .arg(nearestWhat_, CardColorHex(*nearestTo_)));
    } else {
        // Outside nearest mode, the list is the catalogue's search on the field's text.
        model_->showEntries(catalogue_.search(search_->text().toStdString()));
    }
    nearestBar_->setVisible(nearestTo_.has_value());
    removeButton_->setEnabled(false);
    view_->scrollToTop();
    updateStatus();
}

void ColourCardsWindow::updateStatus() {
    const size_t cardCount = catalogue_.cards().size();
    const int shown = model_->rowCount();
    // The empty label is rewritten only when it will be shown; otherwise it keeps its old text
    // behind the list.
    if (cardCount == 0) {
        emptyText_->setText(QStringLiteral("No colour cards yet.\n\nImport a paint maker's card (a .gpl or .ase file) "
                                           "to choose paints by name and code."));
    } else if (shown == 0) {
        emptyText_->setText(QStringLiteral("No card colour matches \u201C%1\u201D.").arg(search_->text().trimmed()));
    }
    // The cast gives both branches of the conditional the common type QWidget*.
    pages_->setCurrentWidget(shown > 0 ? static_cast<QWidget*>(view_) : emptyText_);
    // With no cards there is nothing to be near, so the button is off.
    nearestButton_->setEnabled(cardCount > 0);

    QString text = QStringLiteral("%1 colours on %2 %3")
                       .arg(catalogue_.size())
                       .arg(cardCount)
                       .arg(cardCount == 1 ? QStringLiteral("card") : QStringLiteral("cards"));
    // Only a filtered search adds the count shown, e.g. "12 of 300 colours on 4 cards".
    if (!nearestTo_ && static_cast<size_t>(shown) != catalogue_.size())
        text = QStringLiteral("%1 of %2").arg(shown).arg(text);
    status_->setToolTip({});
    if (!problems_.isEmpty()) {
        text += QStringLiteral(" \u2014 %1 file(s) could not be read").arg(problems_.size());
        status_->setToolTip(problems_.join(QLatin1Char('\n')));
    }
    // With no cards and no problems the status stays blank, since the empty page already explains.
    status_->setText(cardCount == 0 && problems_.isEmpty() ? QString() : text);
}

void ColourCardsWindow::showNearest(int32_t color, const QString& what) {
    // Only the low 24 bits (red, green, blue) are kept.
    nearestTo_ = color & 0xFFFFFF;
    nearestWhat_ = what;
    refill();
}

void ColourCardsWindow::showNearestToBox() {
    // No source set counts the same as a box without a colour.
    const std::optional<int32_t> color = boxColor_ ? boxColor_() : std::nullopt;
    if (!color) {
        tell(QString::fromUtf8(kTitle), QStringLiteral("The selected box has no colour yet."), platform::Buttons::Ok,
             platform::Icon::Information);
        return;
    }
    showNearest(*color, QStringLiteral("the selected box's colour"));
}

void ColourCardsWindow::showAll() {
    nearestTo_.reset();
    refill();
}

void ColourCardsWindow::choose(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The model may list a subset, so its row is mapped to a catalogue entry through entryAt.
    const size_t entry = model_->entryAt(index.row());
    emit colourChosen(catalogue_.colorOf(entry).color, catalogue_.paintOf(entry));
}

// Return or Enter on a swatch chooses it, as a click does.
bool ColourCardsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && view_->currentIndex().isValid()) {
            choose(view_->currentIndex());
            // Returning true consumes the key so the view does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ColourCardsWindow::importCard() {
    // A cancelled or failed import leaves the window unchanged.
    if (!cards::ImportCard(platform_, this, folder_)) return;
    reload();
    emit cardsChanged();
}

void ColourCardsWindow::removeCard() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) return;
    const cards::ColorCard& card = catalogue_.cardOf(model_->entryAt(current.row()));
    // The name is copied because `card` refers into catalogue_, which reload replaces.
    const std::string name = card.name;
    const QString question = QStringLiteral("Remove the colour card %1 with its %2 colours?\n\n"
                                            "Boxes already coloured from it keep their paints.")
                                 .arg(Quoted(name))
                                 .arg(card.colors.size());
    if (tell(QStringLiteral("Remove Colour Card"), question, platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return;
    std::string problem;
    // On failure the reason is shown, but the reload and cardsChanged still follow, so the list
    // matches the folder either way.
    if (!cards::RemoveCard(folder_.toStdString(), name, problem))
        tell(QStringLiteral("Remove Colour Card"),
             QStringLiteral("The colour card %1 could not be removed.\n\n%2").arg(Quoted(name), QString::fromStdString(problem)),
             platform::Buttons::Ok, platform::Icon::Exclamation);
    reload();
    emit cardsChanged();
}

platform::Answer ColourCardsWindow::tell(const QString& title, const QString& text, platform::Buttons buttons,
                                         platform::Icon icon) {
    // Every question and message of the window goes through the platform with the window as
    // parent.
    return platform_.message(this, {title, text, buttons, icon});
}
