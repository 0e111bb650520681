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
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "paint/qt/PictureView.h"
#include "shell/TintrollaForm.h"

namespace {
const QSize kPictureSize(Workspace::kWidth, Workspace::kHeight);
} // namespace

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
    if (zoomFactor_ <= 0) {
        area = (client->size() - fixedParts).expandedTo(basePicture_.size());
        const QSize inside = area - QSize(2 * PictureView::kBorder, 2 * PictureView::kBorder);
        scale = std::min(inside.width() / double(kPictureSize.width()), inside.height() / double(kPictureSize.height()));
    }
    const int dx = area.width() - basePicture_.width();
    const int dy = area.height() - basePicture_.height();
    for (const auto& [widget, base] : baseGeometry_) {
        if (widget == Picture1) continue;
        QRect g = base;
        if (base.width() == kClientWidth) {
            g.setWidth(base.width() + dx);  // the toolbar spans the window
        } else {
            if (base.left() > basePicture_.right()) g.translate(dx, 0);
            if (base.top() > basePicture_.bottom()) g.translate(0, dy);
        }
        widget->setGeometry(g);
    }
    // A picture narrower or lower than its room sits in the middle of it.
    const QSize frame = PictureView::frameSizeFor(scale, kPictureSize);
    Picture1->setScale(scale);
    Picture1->setGeometry(QRect(basePicture_.topLeft() + QPoint((area.width() - frame.width()) / 2,
                                                                (area.height() - frame.height()) / 2), frame));
    if (zoomFactor_ > 0) client->setFixedSize(kClientWidth + dx, kClientHeight + dy);
}

void TintrollaForm::ZoomMenuItem_Click(int factor) {
    factor = std::clamp(factor, 0, 3);
    zoomFactor_ = factor;
    if (factor > 0) {
        layoutPicture();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        adjustSize();
        setFixedSize(sizeHint());
    } else {
        // The window keeps its size and may now be resized, down to its 1x size.
        const QSize now = size();
        client->setMinimumSize(kClientWidth, kClientHeight);
        client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(layout()->totalMinimumSize());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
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
