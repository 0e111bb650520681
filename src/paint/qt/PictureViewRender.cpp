// The work picture on screen: what changed since the last refresh is found
// row by row, converted, scaled into the copy drawn at the screen's size and
// repainted; nothing else is touched.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/Workspace.h"
#include "paint/qt/PictureView.h"

namespace {
// Swaps the lowest and third bytes and forces alpha opaque, so a value whose low byte is red lands
// in QRgb's red field: 0x000000FF becomes 0xFFFF0000, and the middle byte stays in the green
// position.
inline QRgb ToRgb(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}
} // namespace

// Reads the buffer as tightly packed rows of width values, while scanLine gives each image row
// separately, so any padding the image adds to its lines is never written.
QImage ToQImage(const Picture& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int32_t* src = picture.data() + static_cast<size_t>(y) * picture.width();
        for (int x = 0; x < picture.width(); ++x) line[x] = ToRgb(src[x]);
    }
    return image;
}

QSize PictureView::displaySize(double scale, QSize picture) {
    // Fit scales come from divisions: a hair under a whole pixel still counts.
    auto side = [scale](int n) { return static_cast<int>(std::floor(n * scale + 1e-6)); };
    // Floor, not round: at scale 1.5 a 101-pixel side draws 151 pixels, not 152, so the drawn
    // image never exceeds the frame that frameSizeFor sizes.
    return QSize(side(picture.width()), side(picture.height()));
}

// At scale 2 a 100x80 picture draws at 200x160, so the frame needs 204x164 with kBorder on each
// side.
QSize PictureView::frameSizeFor(double scale, QSize picture) {
    return displaySize(scale, picture) + QSize(2 * kBorder, 2 * kBorder);
}

// Copies the changed pixels of each row into shown_ and image_ while growing one bounding box,
// then either rebuilds the whole scaled copy or rescales just that box and repaints its part of
// the view.
QRect PictureView::refresh() {
    // Clearing every buffer means the next picture differs in size from shown_, so it goes down
    // the whole-rebuild path.
    if (!picture_ || picture_->width() <= 0 || picture_->height() <= 0) {
        drawingMaster_ = false;
        shown_ = Picture();
        image_ = QImage();
        scaled_ = QImage();
        update();
        return rect();
    }
    const int w = picture_->width(), h = picture_->height();
    // On a size change nothing in shown_ can be compared, so every pixel is copied and the scaled
    // copy is rebuilt below.
    const bool whole = shown_.width() != w || shown_.height() != h;
    if (whole) {
        shown_ = Picture(w, h);
        image_ = QImage(w, h, QImage::Format_RGB32);
        // An unset divider, or one beyond a narrower picture, goes to the middle: a width of 640
        // puts it at column 320.
        if (divider_ < 0 || divider_ > w) divider_ = w / 2;
    }
    // The photo's rows are indexed with the picture's width w, so while split is above zero the
    // photo must be at least as large as the painted picture.
    const int split = photoColumns();
    // Emits only on a transition, so listeners get one signal each time the split view appears or
    // goes away.
    if (const bool splitShown = comparing_ && photoAvailable(); splitShown != splitShown_) {
        splitShown_ = splitShown;
        emit splitShownChanged();
    }
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        int32_t* row = shown_.data() + static_cast<size_t>(y) * w;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        // One run of columns from one source; only the changed stretch is copied.
        auto take = [&](const Picture* source, int x0, int x1) {
            if (x0 >= x1) return;
            const int32_t* src = source->data() + static_cast<size_t>(y) * w;
            // The memcmp skips an unchanged run at once; when it finds a difference, the two scans
            // below must stop inside the run, so they need no bounds checks.
            if (!whole && std::memcmp(row + x0, src + x0, sizeof(int32_t) * static_cast<size_t>(x1 - x0)) == 0) return;
            int a = x0, b = x1 - 1;
            if (!whole) {
                while (row[a] == src[a]) ++a;
                while (row[b] == src[b]) --b;
            }
            for (int x = a; x <= b; ++x) {
                row[x] = src[x];
                line[x] = ToRgb(src[x]);
            }
            left = std::min(left, a);
            right = std::max(right, b);
            top = std::min(top, y);
            bottom = y;
        };
        // With split at 0 the first take returns before touching photo_, so a null photo is never
        // read.
        take(photo_, 0, split);
        take(picture_, split, w);
    }
    // The master draws from the mask as well: a change of box under the same
    // colours, a border's blend, another photo.
    const bool master = wantsMaster();
    // A full rebuild happens on a size change, a switch to or from the master, a stale or replaced
    // master, a toggled Blend Edges, or a new device pixel ratio; each of these reports the whole
    // view.
    if (whole || master != drawingMaster_ ||
        (master && (masterStale_ || masterSeen_ != ws_->Master.data() || blendDrawn_ != ws_->BlendEdges)) ||
        scaledRatio_ != devicePixelRatioF()) {
        rebuildScaled();
        update();
        return rect();
    }
    QRect work = right < 0 ? QRect() : QRect(left, top, right - left + 1, bottom - top + 1);
    // A mask label can change under identical work colours, and the master render shows it, so
    // those pixels are added to the repaint.
    if (master) work |= changedLabels();
    if (work.isEmpty()) return QRect();
    const QRect device = scaleRect(work);
    // The master's reach, as AffectedRect gives it, can exceed the work box, so the view is mapped
    // from the device pixels actually drawn.
    const QRect area = master ? viewRectOfDevice(device) : viewRect(work);
    update(area);
    return area;
}

// At scale 1.5 a 101-pixel side is shown at 151 pixels; at a ratio of 2 that is 302 device pixels.
QSize PictureView::deviceSize() const {
    const QSize shown = displaySize(scale_, image_.size());
    const double ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::lrint(shown.width() * ratio)), static_cast<int>(std::lrint(shown.height() * ratio)));
}

// The ratio is recorded first so that neither refresh nor paintEvent rebuilds again, and
// drawingMaster_ starts false so that scaleRect takes the plain path unless the master is chosen.
void PictureView::rebuildScaled() {
    scaledRatio_ = devicePixelRatioF();
    drawingMaster_ = false;
    if (image_.isNull()) return;
    const QSize device = deviceSize();
    if (device.isEmpty()) {
        scaled_ = QImage();
        return;
    }
    if (scaled_.size() != device) scaled_ = QImage(device, QImage::Format_RGB32);
    if (wantsMaster()) {
        drawingMaster_ = true;
        blendDrawn_ = ws_->BlendEdges;
        labels_.clear();
        // Records the present labels as a baseline, so the next refresh reports only the labels
        // that change after this rebuild.
        changedLabels();
    }
    scaleRect(image_.rect());
}

// A 100x80 image at 300x240 gives 3 on both axes and counts as whole; at 300x241 the height does
// not divide, and the copy is filtered.
bool PictureView::wholeScale() const {
    const int w = image_.width(), h = image_.height();
    return w > 0 && h > 0 && scaled_.width() % w == 0 && scaled_.height() % h == 0 &&
           scaled_.width() / w == scaled_.height() / h;
}

QRect PictureView::scaleRect(const QRect& work) {
    if (!drawingMaster_) return scaleWork(work);
    // Beside a photo narrower than the work picture lies the work picture's own margin.
    const QRect margin = masterSize() == scaled_.size() ? QRect() : scaleWork(work);
    return margin | renderMaster(work);
}

QRect PictureView::scaleWork(const QRect& work) {
    if (scaled_.isNull() || image_.isNull()) return QRect();
    if (wholeScale()) {
        // Each work pixel becomes a k x k block: one row built, then copied.
        const int k = scaled_.width() / image_.width();
        const size_t bytes = sizeof(QRgb) * static_cast<size_t>(work.width()) * k;
        for (int y = work.top(); y <= work.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(scaled_.scanLine(y * k)) + static_cast<size_t>(work.left()) * k;
            QRgb* p = out;
            for (int x = work.left(); x <= work.right(); ++x)
                for (int i = 0; i < k; ++i) *p++ = in[x];
            for (int r = 1; r < k; ++r)
                std::memcpy(reinterpret_cast<QRgb*>(scaled_.scanLine(y * k + r)) + static_cast<size_t>(work.left()) * k, out, bytes);
        }
        return QRect(work.left() * k, work.top() * k, work.width() * k, work.height() * k);
    }
    // The filter reads the neighbours of each pixel as well.
    const QRect around = work.adjusted(-1, -1, 1, 1) & image_.rect();
    const double fx = static_cast<double>(scaled_.width()) / image_.width();
    const double fy = static_cast<double>(scaled_.height()) / image_.height();
    const QRect device(QPoint(static_cast<int>(std::floor(around.left() * fx)), static_cast<int>(std::floor(around.top() * fy))),
                       QPoint(static_cast<int>(std::ceil((around.right() + 1) * fx)) - 1,
                              static_cast<int>(std::ceil((around.bottom() + 1) * fy)) - 1));
    // The whole image is drawn but clipped to the device box, and Source mode replaces those
    // pixels instead of blending onto the old ones.
    QPainter painter(&scaled_);
    painter.setClipRect(device & scaled_.rect());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(scaled_.rect()), image_);
    return device & scaled_.rect();
}

QRect PictureView::viewRect(const QRect& work) const {
    if (image_.isNull()) return rect();
    const QSize shown = displaySize(scale_, image_.size());
    const double sx = static_cast<double>(shown.width()) / image_.width();
    const double sy = static_cast<double>(shown.height()) / image_.height();
    // Whole blocks, a whole pixel ratio and a whole screen scale put every work edge on a screen
    // pixel, so no padding is needed.
    const bool exact = wholeScale() && scaledRatio_ == std::floor(scaledRatio_) && sx == std::floor(sx);
    // Filtering spreads a change by a pixel; rounding by another.
    const QRect around = exact ? work : work.adjusted(-1, -1, 1, 1);
    const int margin = exact ? 0 : 1;
    const QPoint topLeft(kBorder + static_cast<int>(std::floor(around.left() * sx)) - margin,
                         kBorder + static_cast<int>(std::floor(around.top() * sy)) - margin);
    const QPoint end(kBorder + static_cast<int>(std::ceil((around.right() + 1) * sx)) + margin,
                     kBorder + static_cast<int>(std::ceil((around.bottom() + 1) * sy)) + margin);
    return QRect(topLeft, end - QPoint(1, 1)) & rect();
}

void PictureView::paintEvent(QPaintEvent* event) {
    // The pixel ratio can change without a refresh, for instance when the window moves to another
    // screen, so the copy is rebuilt before it is drawn.
    if (!image_.isNull() && scaledRatio_ != devicePixelRatioF()) rebuildScaled();
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        if (image_.isNull() || scaled_.isNull()) {
            painter.fillRect(inside, palette().window());
        } else {
            const QRect target(QPoint(kBorder, kBorder), displaySize(scale_, image_.size()));
            // Only the contents that the image leaves uncovered, and only within the damaged
            // region, get the background, so no stale pixels stay beside a smaller picture.
            if (!target.contains(inside)) {
                painter.save();
                painter.setClipRegion(QRegion(inside).subtracted(target) & event->region());
                painter.fillRect(inside, palette().window());
                painter.restore();
            }
            painter.drawImage(target, scaled_);
            if (comparing_ && photoAvailable()) {
                // The divider: a light bar with a dark core and a grip halfway down.
                const double x = kBorder + divider_ * static_cast<double>(target.width()) / image_.width();
                painter.fillRect(QRectF(x - 1.5, target.top(), 3.0, target.height()), QColor(250, 250, 250));
                painter.fillRect(QRectF(x - 0.5, target.top(), 1.0, target.height()), QColor(40, 40, 40));
                const QRectF grip(x - 4.0, target.center().y() - 12.0, 8.0, 24.0);
                painter.setPen(QColor(40, 40, 40));
                painter.setBrush(QColor(250, 250, 250));
                painter.drawRect(grip);
            }
        }
    }
    // The border is drawn after the painter above has closed at the end of its scope, since a
    // widget takes only one active painter at a time.
    QFrame::paintEvent(event);
}
