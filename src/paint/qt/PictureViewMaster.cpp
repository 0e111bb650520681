// The zoomed view drawn from the photo at its own resolution: the master is
// scaled once to the device pixels shown (per zoom, window size or photo),
// and each change of the work is rendered from that copy for the part of it
// the change can reach, never from the full-size photo.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Workspace.h"
#include "paint/MasterRender.h"
#include "paint/qt/PictureView.h"
#include "store/Fit.h"

void PictureView::setWorkspace(const Workspace* ws) {
    ws_ = ws;
    masterStale_ = true;
    refresh();
}

void PictureView::masterChanged() {
    masterStale_ = true;
    refresh();
}

bool PictureView::wantsMaster() const {
    // While a photo loads the work picture shows its preview, which the
    // master of the photo before does not belong to.
    if (!ws_ || ws_->Master.width() <= 0 || ws_->Master.height() <= 0 || !ws_->PictureLoaded || ws_->LoadingPicture)
        return false;
    if (picture_ != &ws_->Picture1 || image_.isNull()) return false;
    // One device pixel per work pixel shows the work picture exactly.
    return deviceSize() != image_.size();
}

QSize PictureView::masterSize() const {
    // The master is the cut of the photo that fills the work picture up to MaxX, MaxY.
    const int w = std::min(image_.width(), ws_->WholeMaxX() + 1), h = std::min(image_.height(), ws_->WholeMaxY() + 1);
    const double fx = static_cast<double>(scaled_.width()) / image_.width();
    const double fy = static_cast<double>(scaled_.height()) / image_.height();
    return QSize(std::max(1, static_cast<int>(std::lrint(w * fx))), std::max(1, static_cast<int>(std::lrint(h * fy))));
}

QRect PictureView::changedLabels() {
    const int w = std::min(image_.width(), Workspace::kMaskWidth), h = std::min(image_.height(), Workspace::kMaskHeight);
    const bool all = labels_.size() != static_cast<size_t>(w) * h;
    if (all) labels_.assign(static_cast<size_t>(w) * h, 0);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = labels_.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            // As the render reads them: erased and undone pixels are unpainted.
            const int c = std::abs(static_cast<int>(ws_->ColorPlane(x, y)));
            const auto label = static_cast<uint8_t>(ws_->Stroke(x, y) > 0 && c <= kColorBoxCount ? c : 0);
            if (row[x] == label && !all) continue;
            row[x] = label;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(left, top, right - left + 1, bottom - top + 1);
}

QRect PictureView::renderMaster(const QRect& work) {
    if (scaled_.isNull() || image_.isNull() || !ws_) return QRect();
    const QSize part = masterSize();
    if (masterStale_ || masterSeen_ != ws_->Master.data() || masterShown_.width() != part.width() ||
        masterShown_.height() != part.height()) {
        masterShown_ = store::ScalePicture(ws_->Master, part.width(), part.height());
        masterStale_ = false;
        masterSeen_ = ws_->Master.data();
    }
    const int w = std::min(image_.width(), ws_->WholeMaxX() + 1), h = std::min(image_.height(), ws_->WholeMaxY() + 1);
    const master::PixelRect cells{std::max(work.left(), 0), std::max(work.top(), 0), std::min(work.right() + 1, w),
                                  std::min(work.bottom() + 1, h)};
    if (cells.empty()) return QRect();
    const master::PixelRect r = master::AffectedRect(cells, part.width(), part.height(), *ws_);
    if (r.empty()) return QRect();
    // Columns left of the divider show the photo, as the work picture's do.
    const double fx = static_cast<double>(scaled_.width()) / image_.width();
    const int split = std::clamp(static_cast<int>(std::lrint(photoColumns() * fx)), r.left, r.right);
    const int stride = static_cast<int>(scaled_.bytesPerLine() / sizeof(uint32_t));
    uint32_t* base = reinterpret_cast<uint32_t*>(scaled_.bits()) + static_cast<size_t>(r.top) * stride;
    if (split < r.right)
        master::Render(masterShown_, *ws_, {split, r.top, r.right, r.bottom},
                       {base + split, stride, master::PixelFormat::Argb32});
    for (int y = r.top; y < r.bottom && r.left < split; ++y) {
        const int32_t* in = masterShown_.data() + static_cast<size_t>(y) * part.width();
        uint32_t* out = base + static_cast<size_t>(y - r.top) * stride;
        for (int x = r.left; x < split; ++x) {
            const auto v = static_cast<uint32_t>(in[x]);
            out[x] = 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
        }
    }
    return QRect(r.left, r.top, r.width(), r.height());
}

QRect PictureView::viewRectOfDevice(const QRect& device) const {
    if (device.isEmpty() || scaled_.isNull()) return QRect();
    const QSize shown = displaySize(scale_, image_.size());
    const double sx = static_cast<double>(shown.width()) / scaled_.width();
    const double sy = static_cast<double>(shown.height()) / scaled_.height();
    // A pixel more for the rounding of the drawn image to the screen.
    const QPoint topLeft(kBorder + static_cast<int>(std::floor(device.left() * sx)) - 1,
                         kBorder + static_cast<int>(std::floor(device.top() * sy)) - 1);
    const QPoint end(kBorder + static_cast<int>(std::ceil((device.right() + 1) * sx)) + 1,
                     kBorder + static_cast<int>(std::ceil((device.bottom() + 1) * sy)) + 1);
    return QRect(topLeft, end - QPoint(1, 1)) & rect();
}
