// Schemes side by side: the tiles, their grid at the largest size the screen
// allows, and the command that asks for the schemes and shows the form.
#include "scheme/qt/SchemeCompareDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/Workspace.h"
#include "paint/qt/PictureView.h"
#include "platform/Platform.h"
#include "scheme/ColorScheme.h"
#include "scheme/SchemeFile.h"
#include "store/Fit.h"
#include "store/qt/QtPaths.h"

namespace {

// Spacing in pixels between tiles in the grid. relayout also adds each tile's own extra width to
// it when telling the layout how far apart the pictures stand.
constexpr int kGap = 8;
// Room for the window's title bar and frame, which the form does not draw.
constexpr int kFrameWidth = 16;
// Both frame sizes are taken off the available area before sizing and added back when centring, so
// the two steps must use the same values.
constexpr int kFrameHeight = 40;

// Decodes a local 8-bit path with QFile's file-name codec. Shown paths and the duplicate check in
// readScheme use this decoded form.
QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

} // namespace

SchemeCompareDialog::SchemeCompareDialog(const Workspace& ws, const Picture& master, platform::Platform& platform,
                                         QRect available, const QStringList& files, QWidget* parent)
    : QDialog(parent), ws_(ws), photo_(schemes::ComparePhoto(master, ws, cut_)), platform_(platform), available_(available) {
    setObjectName(QStringLiteral("SchemeCompareDialog"));
    setWindowTitle(QStringLiteral("Compare Schemes"));
    auto* outer = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setSpacing(kGap);
    // The grid takes stretch 1, so any spare height goes to the tiles and not to the button row.
    outer->addLayout(grid_, 1);
    auto* buttons = new QHBoxLayout;
    addButton_ = new QPushButton(QStringLiteral("&Add Scheme…"), this);
    addButton_->setObjectName(QStringLiteral("AddSchemeButton"));
    exportButton_ = new QPushButton(QStringLiteral("&Export…"), this);
    exportButton_->setObjectName(QStringLiteral("ExportButton"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(addButton_);
    buttons->addWidget(exportButton_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(addButton_, &QPushButton::clicked, this, [this] { pickScheme(); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportGrid(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Tile 0 always holds a copy of the work's current boxes with an empty path, and chosenPath
    // relies on both. The files follow in order, any unreadable or duplicate one is dropped, and
    // the grid is built only once, at the end.
    schemes_.push_back({kCurrentLabel, QString(), ws.Boxes});
    for (const QString& f : files) readScheme(f);
    relayout();
}

bool SchemeCompareDialog::addSchemeFile(const QString& path) {
    if (!readScheme(path)) return false;
    relayout();
    return true;
}

bool SchemeCompareDialog::readScheme(const QString& path) {
    // The limit counts the current scheme, so at most three files can join it.
    if (tileCount() >= kMaxSchemes) return false;
    const std::string schemePath = SchemeFile::SchemePath(store::LocalPath(path));
    const QString shownPath = FromLocalPath(schemePath);
    // Paths are compared after SchemePath has mapped them, so two names for the same scheme file
    // count as one. The current scheme's empty path never matches a file.
    for (const Scheme& s : schemes_)
        if (s.path == shownPath) return false;
    std::vector<uint8_t> bytes;
    std::string reason;
    ColorBoxes boxes;
    // Either step can fail with a reason. The same message as a failed Load Colour Scheme is then
    // shown over the form, and nothing is added.
    if (!SchemeFile::Read(schemePath, bytes, reason) || !SchemeBoxes(bytes, boxes, reason)) {
        platform_.message(this, {QStringLiteral("Error - Load Colour Scheme"),
                                 QStringLiteral("The colour scheme could not be loaded from\n%1\n\n%2\n\nThe colour boxes "
                                                "have not been changed.")
                                     .arg(shownPath, QString::fromStdString(reason)),
                                 platform::Buttons::Ok, platform::Icon::Critical});
        return false;
    }
    // The caption drops the folder and only the last suffix, so "Kitchen.v2.CSC" is captioned
    // "Kitchen.v2".
    schemes_.push_back({QFileInfo(shownPath).completeBaseName(), shownPath, boxes});
    return true;
}

platform::FileRequest SchemeCompareDialog::schemeRequest(const QString& folder) {
    platform::FileRequest request;
    request.title = QStringLiteral("Select Colour Scheme to Compare");
    request.filter = QStringLiteral("Colour Schemes (*.CSC)| *.CSC|All files (*.*)|*.*");
    request.initialFolder = folder;
    request.defaultExtension = QStringLiteral("*");
    request.flags = 4;
    return request;
}

bool SchemeCompareDialog::pickScheme() {
    // This is checked before the dialog opens, so a full grid never asks for a file.
    if (tileCount() >= kMaxSchemes) return false;
    const platform::FileChoice choice = platform_.openFile(this, schemeRequest(folder_));
    if (choice.cancelled || choice.fileName.isEmpty()) return false;
    // The next pick starts in this file's folder, even if reading the file then fails.
    folder_ = QFileInfo(choice.fileName).absolutePath();
    return addSchemeFile(choice.fileName);
}

QString SchemeCompareDialog::chosenPath() const {
    // Both index 0 and the initial -1 give an empty path, so the caller loads nothing when the
    // current scheme was clicked or the form was closed.
    return chosen_ > 0 ? schemes_[static_cast<size_t>(chosen_)].path : QString();
}

void SchemeCompareDialog::choose(int i) {
    // chosen_ is set before accept, so it can still be read after the dialog's exec returns.
    chosen_ = i;
    accept();
}

void SchemeCompareDialog::relayout() {
    // What a tile adds around its picture (caption, padding) and what the
    // form adds around the grid (margins, buttons, the window frame).
    QToolButton probe;
    probe.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    probe.setIconSize(QSize(100, 100));
    QPixmap dot(1, 1);
    dot.fill(Qt::white);
    probe.setIcon(QIcon(dot));  // without an icon the hint leaves its room out
    probe.setText(QStringLiteral("Xg"));
    // For example, a size hint of 108 by 131 around the 100 by 100 icon gives extra = 8 by 31: the
    // caption and padding that each tile adds to its picture.
    const QSize extra = probe.sizeHint() - QSize(100, 100);
    const QMargins m = layout()->contentsMargins();
    // This leaves the room for the grid: the available area less the frame and layout margins, and
    // for the height also the button row and the spacing above it.
    const int width = available_.width() - kFrameWidth - m.left() - m.right();
    const int height = available_.height() - kFrameHeight - m.top() - m.bottom() - layout()->spacing() -
                       addButton_->sizeHint().height();
    // The layout is asked for pictures sized so that the tiles still fit once each tile's extra is
    // added back.
    layout_ = schemes::LayoutCompare(tileCount(), photo_.width(), photo_.height(), width - extra.width(), height,
                                     extra.height(), kGap + extra.width());

    // Every tile is rebuilt from scratch. Deleting a child widget also takes it out of grid_.
    for (QToolButton* t : tiles_) delete t;
    tiles_.clear();
    images_.clear();
    // Drawn at the screen's own pixels, so a HiDPI screen shows them sharp.
    const double ratio = devicePixelRatioF();
    // For example, 300 by 200 tiles at a ratio of 1.5 are rendered at 450 by 300 pixels.
    const int w = static_cast<int>(std::lrint(layout_.tileWidth * ratio));
    const int h = static_cast<int>(std::lrint(layout_.tileHeight * ratio));
    std::vector<ColorBoxes> boxes;
    for (const Scheme& s : schemes_) boxes.push_back(s.boxes);
    // One scaling of the photo serves every scheme, and later grids of the same size.
    if (scaled_.width() != w || scaled_.height() != h) scaled_ = store::ScalePicture(photo_, w, h);
    // RenderCompare is given one box set per scheme in order, and images_[i] is read as
    // schemes_[i]'s picture below.
    for (const Picture& p : schemes::RenderCompare(scaled_, ws_, boxes, w, h)) images_.push_back(ToQImage(p));

    for (int i = 0; i < static_cast<int>(images_.size()); ++i) {
        const Scheme& s = schemes_[static_cast<size_t>(i)];
        auto* t = new QToolButton(this);
        t->setObjectName(QStringLiteral("SchemeTile%1").arg(i + 1));
        t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        t->setAutoRaise(true);
        t->setIconSize(QSize(layout_.tileWidth, layout_.tileHeight));
        QPixmap pixmap = QPixmap::fromImage(images_[static_cast<size_t>(i)]);
        // With this ratio the pixmap shows at the logical tile size while keeping all of its
        // pixels.
        pixmap.setDevicePixelRatio(ratio);
        t->setIcon(QIcon(pixmap));
        t->setText(fontMetrics().elidedText(s.label, Qt::ElideMiddle, layout_.tileWidth));
        t->setToolTip(s.path.isEmpty() ? s.label : s.path);
        // i is captured by value, so each tile reports its own index.
        connect(t, &QToolButton::clicked, this, [this, i] { choose(i); });
        // Tiles are placed row by row: with 2 columns, the third tile (i = 2) goes to row 1,
        // column 0.
        grid_->addWidget(t, i / layout_.columns, i % layout_.columns);
        tiles_.append(t);
    }
    addButton_->setEnabled(tileCount() < kMaxSchemes);
    // The form shrinks or grows to the new grid before its framed size is measured for centring.
    adjustSize();
    // Centred on the screen it was measured for, where the whole grid fits.
    const QSize framed = size() + QSize(kFrameWidth, kFrameHeight);
    // std::max keeps the top left corner inside the area. For example, with the area's left at 0,
    // its centre at 960 and a framed width of 2000, 960 - 1000 = -40 becomes 0.
    move(std::max(available_.left(), available_.center().x() - framed.width() / 2),
         std::max(available_.top(), available_.center().y() - framed.height() / 2));
}

QString CompareSchemes(QWidget* parent, const Workspace& ws, const Picture& master, platform::Platform& platform,
                       const QString& folder) {
    // Nothing to set beside the current scheme: nothing to show.
    const platform::FileChoice first = platform.openFile(parent, SchemeCompareDialog::schemeRequest(folder));
    // Cancelling this first dialog ends the command before any form is built.
    if (first.cancelled || first.fileName.isEmpty()) return QString();
    // The parent's screen is used if there is one, then the primary screen; with no screen at all,
    // a 1024 by 768 area is used.
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    SchemeCompareDialog dialog(ws, master, platform, area, {first.fileName}, parent);
    // Fewer than two tiles means the one file could not be read. Its error has already been shown
    // by the constructor, so the form is not opened.
    if (dialog.tileCount() < 2) return QString();
    // The folder is set after construction, so Add Scheme starts where the first file was found.
    dialog.setFolder(QFileInfo(first.fileName).absolutePath());
    // A form closed without clicking a tile gives an empty result.
    if (platform.execDialog(dialog) != QDialog::Accepted) return QString();
    return dialog.chosenPath();
}
