// How the work picture is looked at: its zoom, the photo compared with the
// painted picture, and picture files dropped on the window. None of this
// touches the workspace; the picture stays 400 x 300 work pixels.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "paint/qt/PictureView.h"
#include "shell/TintrollaForm.h"

namespace {
const QSize kPictureSize(Workspace::kWidth, Workspace::kHeight);
// The least the fitted picture's frame shrinks to: half size.
const QSize kSmallestPicture = PictureView::frameSizeFor(0.5, kPictureSize);
} // namespace

QSize TintrollaForm::WindowSizeAt(int factor, QSize chrome) {
    const QSize growth = PictureView::frameSizeFor(factor, kPictureSize) - PictureView::frameSizeFor(1, kPictureSize);
    return chrome + QSize(kClientWidth, kClientHeight) + growth;
}

bool TintrollaForm::zoomFits(int factor) const {
    const QScreen* screen = this->screen();
    if (!screen || factor <= 0) return true;
    // The window frame as the desktop draws it, and the menu bar around the client area.
    const QSize chrome = (isVisible() ? frameGeometry().size() - size() : QSize()) + (size() - client->size());
    const QSize want = WindowSizeAt(factor, chrome), room = screen->availableGeometry().size();
    return want.width() <= room.width() && want.height() <= room.height();
}

// A zoom the screen no longer holds (the window moved to a smaller one, or
// the first start on a small one) gives way to the largest that fits, or Fit.
void TintrollaForm::fitZoomToScreen() {
    if (zoomFactor_ <= 0 || zoomFits(zoomFactor_)) return;
    int factor = zoomFactor_;
    while (factor > 0 && !zoomFits(factor)) --factor;
    ZoomMenuItem_Click(factor);
}

void TintrollaForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QWindow* window = windowHandle(); window && !screenWatched_) {
        screenWatched_ = true;
        connect(window, &QWindow::screenChanged, this, [this] { fitZoomToScreen(); });
    }
    fitZoomToScreen();
}

void TintrollaForm::buildView() {
    for (QObject* child : client->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            baseGeometry_.append({widget, widget->geometry()});
    basePicture_ = Picture1->geometry();
    Picture1->setPhoto(&ws_->Picture2, [this] { return ws_->PictureLoaded && !ws_->LoadingPicture; });
    // The split view brings its own pointer; the tool's comes back after it.
    connect(Picture1, &PictureView::splitShownChanged, this, [this] { applyPictureCursor(); });
    client->installEventFilter(this);
    setAcceptDrops(true);
    // A file dropped on the name being typed opens it too, rather than typing its address.
    boxes_->nameEditor().setAcceptDrops(false);
}

void TintrollaForm::layoutPicture() {
    const QSize fixedParts = QSize(kClientWidth, kClientHeight) - basePicture_.size();
    double scale = zoomFactor_;
    QSize area = PictureView::frameSizeFor(scale, kPictureSize);
    int widen = 0;
    if (zoomFactor_ <= 0) {
        // On a screen too small for 1x the picture may be smaller still.
        area = (client->size() - fixedParts).expandedTo(kSmallestPicture);
        const QSize inside = area - QSize(2 * PictureView::kBorder, 2 * PictureView::kBorder);
        scale = std::min(inside.width() / double(kPictureSize.width()), inside.height() / double(kPictureSize.height()));
        // Room the picture leaves beside it widens the browser, up to twice its width.
        widen = std::clamp(area.width() - PictureView::frameSizeFor(scale, kPictureSize).width(), 0, basePicture_.left());
        area.setWidth(area.width() - widen);
    }
    const int dx = area.width() - basePicture_.width();
    const int dy = area.height() - basePicture_.height();
    for (const auto& [widget, base] : baseGeometry_) {
        if (widget == Picture1) continue;
        QRect g = base;
        if (base.width() == kClientWidth) {
            g.setWidth(base.width() + dx + widen);  // the toolbar spans the window
        } else {
            if (base.right() < basePicture_.left()) g.setWidth(base.width() + widen);
            if (base.left() > basePicture_.right()) g.translate(dx + widen, 0);
            if (base.top() > basePicture_.bottom()) g.translate(0, dy);
        }
        widget->setGeometry(g);
    }
    // A picture narrower or lower than its room sits in the middle of it.
    const QSize frame = PictureView::frameSizeFor(scale, kPictureSize);
    Picture1->setScale(scale);
    Picture1->setGeometry(QRect(basePicture_.topLeft() + QPoint(widen + (area.width() - frame.width()) / 2,
                                                                (area.height() - frame.height()) / 2), frame));
    if (zoomFactor_ > 0) client->setFixedSize(kClientWidth + dx, kClientHeight + dy);
}

void TintrollaForm::ZoomMenuItem_Click(int factor) {
    factor = std::clamp(factor, 0, 3);
    if (!zoomFits(factor)) factor = 0;
    zoomFactor_ = factor;
    if (factor > 0) {
        layoutPicture();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        adjustSize();
        setFixedSize(sizeHint());
    } else {
        // The window keeps its size and may now be resized, down to its 1x size.
        QSize now = size();
        const QSize smallest = QSize(kClientWidth, kClientHeight) - basePicture_.size() + kSmallestPicture;
        client->setMinimumSize(zoomFits(1) ? QSize(kClientWidth, kClientHeight) : smallest);
        client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(layout()->totalMinimumSize());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Fit fits the screen's free area, frame and all.
        if (const QScreen* screen = this->screen()) {
            const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize();
            now = now.boundedTo(screen->availableGeometry().size() - frame).expandedTo(minimumSize());
        }
        resize(now);
        layoutPicture();
    }
    keepOnScreen();
}

void TintrollaForm::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (!isVisible() || !screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (area.contains(frame)) return;
    // The top left stays on the screen when the window is larger than it.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    move(x, y);
}

void TintrollaForm::CompareMenuItem_Click() {
    Picture1->setComparing(!Picture1->comparing());
    applyPictureCursor();
}

void TintrollaForm::ShowPhotoMenuItem_Click() {
    Picture1->setPhotoPinned(!Picture1->photoPinned());
    applyPictureCursor();
}

bool TintrollaForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize && zoomFactor_ <= 0) layoutPicture();
    return QMainWindow::eventFilter(watched, event);
}

// --- Dropped files -------------------------------------------------------------

QString TintrollaForm::DroppedPictureFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return QString();
    // The kinds the file list shows, and only files.
    const QFileInfo info(urls.first().toLocalFile());
    const QString kind = info.suffix().toLower();
    if (!info.isFile() || (kind != QLatin1String("bmp") && kind != QLatin1String("jpg") && kind != QLatin1String("gif")))
        return QString();
    return info.absoluteFilePath();
}

// While a question or a dialog is open the window takes no drop: opening
// would run inside it. Nor while a picture loads: the gate would refuse it.
bool TintrollaForm::Busy() const { return QApplication::activeModalWidget() != nullptr || gate_.loadRunning(); }

// Anything refused here gets the no-drop pointer from the desktop.
void TintrollaForm::dragEnterEvent(QDragEnterEvent* event) {
    if (Busy() || DroppedPictureFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TintrollaForm::dragMoveEvent(QDragMoveEvent* event) {
    if (Busy() || DroppedPictureFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TintrollaForm::dropEvent(QDropEvent* event) {
    const QString path = Busy() ? QString() : DroppedPictureFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drop is finished with the desktop first: opening may ask about unsaved work.
    QTimer::singleShot(0, this, [this, path] {
        if (!Busy()) gate_.run(QStringLiteral("Open"), CommandGate::Effect::Changes, [this, path] { browser_->OpenPictureFile(path); });
    });
}
