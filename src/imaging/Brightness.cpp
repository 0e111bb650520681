#include "imaging/Brightness.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "imaging/HSLcolor.h"
#include "model/Workspace.h"

namespace BrightnessContrast {

namespace {

// One source column (or row) and how much of it falls inside a preview pixel.
struct Span {
    int index;
    int64_t weight;
};

// Source pixel s covers [s * small, (s + 1) * small) and preview pixel p covers
// [p * large, (p + 1) * large), both in units of 1 / small of a source pixel;
// the weights of one preview pixel add up to `large`.
std::vector<std::vector<Span>> Spans(int large, int small) {
    std::vector<std::vector<Span>> spans(static_cast<size_t>(small));
    for (int p = 0; p < small; ++p) {
        const int64_t begin = int64_t{p} * large, end = begin + large;
        for (int s = static_cast<int>(begin / small); s < large && int64_t{s} * small < end; ++s) {
            const int64_t overlap = std::min(end, int64_t{s + 1} * small) - std::max(begin, int64_t{s} * small);
            if (overlap > 0) spans[static_cast<size_t>(p)].push_back({s, overlap});
        }
    }
    return spans;
}

// sum / total to the nearest whole number, ties to the even one (sum >= 0).
int32_t DivideNearestEven(int64_t sum, int64_t total) {
    int64_t q = sum / total;
    const int64_t twice = 2 * (sum % total);
    if (twice > total || (twice == total && (q & 1) != 0)) ++q;
    return static_cast<int32_t>(q);
}

} // namespace

void ScaleInto(const Picture& source, Picture& preview) {
    const int sw = source.width(), sh = source.height();
    const int pw = preview.width(), ph = preview.height();
    if (sw <= 0 || sh <= 0 || pw <= 0 || ph <= 0) return;
    const auto across = Spans(sw, pw);
    const auto down = Spans(sh, ph);

    // Rows first: each source row reduced to the preview's width, per channel.
    std::vector<int64_t> rows(static_cast<size_t>(sh) * pw * 3, 0);
    for (int y = 0; y < sh; ++y)
        for (int p = 0; p < pw; ++p) {
            int64_t* out = &rows[(static_cast<size_t>(y) * pw + p) * 3];
            for (const Span& s : across[static_cast<size_t>(p)]) {
                const HSLcolor::RGB c = HSLcolor::SplitColor(source.pixel(s.index, y));
                out[0] += c.red * s.weight;
                out[1] += c.green * s.weight;
                out[2] += c.blue * s.weight;
            }
        }
    const int64_t total = int64_t{sw} * sh;
    for (int q = 0; q < ph; ++q)
        for (int p = 0; p < pw; ++p) {
            int64_t sum[3] = {0, 0, 0};
            for (const Span& s : down[static_cast<size_t>(q)]) {
                const int64_t* in = &rows[(static_cast<size_t>(s.index) * pw + p) * 3];
                for (int k = 0; k < 3; ++k) sum[k] += in[k] * s.weight;
            }
            preview.setPixel(p, q, HSLcolor::JoinColor(DivideNearestEven(sum[0], total), DivideNearestEven(sum[1], total),
                                                       DivideNearestEven(sum[2], total)));
        }
}

Measurement Measure(const Picture& preview) {
    Measurement m;
    const int count = preview.width() * preview.height();
    if (count == 0) return m;
    int32_t sum = 0;
    for (int x = 0; x < preview.width(); ++x)
        for (int y = 0; y < preview.height(); ++y) {
            const float lum = HSLcolor::RGBToHSL(HSLcolor::SplitColor(preview.pixel(x, y))).lum;
            sum += static_cast<int32_t>(lum);
            if (static_cast<float>(m.lmax) < lum) m.lmax += 0.1;
            if (static_cast<float>(m.lmin) > lum) m.lmin -= 0.1;
        }
    m.mean = static_cast<int32_t>(std::nearbyint(static_cast<double>(sum) / count));
    m.brightnessBase = static_cast<int32_t>(std::nearbyint(m.mean / 25.5));
    // A very dark picture would give b0 = 0 and a division by zero; it is the
    // kind people most want to brighten, so its base is the first step up.
    if (m.brightnessBase == 0) {
        m.brightnessBase = 1;
        m.darkPicture = true;
    }
    m.contrastBase = static_cast<int32_t>(std::nearbyint((m.lmax - m.lmin) / 25.5));
    return m;
}

Transform::Transform(const Measurement& m, int brightness, int contrast) : mean_(m.mean) {
    active_ = m.contrastBase != 0 && m.brightnessBase != 0;
    if (!active_) return;
    b_ = static_cast<float>(std::pow(static_cast<double>(brightness) / m.brightnessBase, 0.7));
    c_ = static_cast<float>(std::pow(static_cast<double>(contrast) / m.contrastBase, 1.5));
}

namespace {
double Stretched(int32_t mean, float b, float c, float lum) {
    return (mean + static_cast<double>(c) * (static_cast<double>(lum) - mean)) * static_cast<double>(b);
}
} // namespace

float Transform::Luminance(float lum) const {
    float out = static_cast<float>(Stretched(mean_, b_, c_, lum));
    if (!(out >= 0.0f)) out = 0.0f;  // also catches a NaN
    if (out > 255.0f) out = 255.0f;
    return out;
}

int32_t Transform::UnclampedLuminance(float lum) const {
    return static_cast<int32_t>(std::nearbyint(Stretched(mean_, b_, c_, lum)));
}

int32_t Transform::AdjustColor(int32_t color) const {
    const HSLcolor::HSL hsl = HSLcolor::RGBToHSL(HSLcolor::SplitColor(color));
    return HSLcolor::JoinColor(HSLcolor::HSLToRGB(hsl.hue, hsl.sat, Luminance(hsl.lum)));
}

int32_t Transform::AdjustReference(int32_t reference) const {
    const HSLcolor::HSL hsl = HSLcolor::RGBToHSL(HSLcolor::SplitColor(reference));
    const auto lum = static_cast<int32_t>(hsl.lum);
    // Luminance 0 would make the reference black, colour value 0, which
    // reads as no reference at all: the box's painted areas would no longer
    // be drawn. The darkest reference kept is therefore luminance 1.
    const int32_t moved = std::clamp(2 * lum - UnclampedLuminance(hsl.lum), 1, 255);
    return HSLcolor::JoinColor(HSLcolor::HSLToRGB(hsl.hue, hsl.sat, static_cast<float>(moved)));
}

Preview::Preview() : scaled_(kPreviewWidth, kPreviewHeight), picture_(kPreviewWidth, kPreviewHeight) {}

void Preview::Open(const Picture& work) {
    ScaleInto(work, scaled_);
    picture_ = scaled_;
    measurement_ = Measure(scaled_);
    const size_t count = static_cast<size_t>(scaled_.width()) * scaled_.height();
    hue_.resize(count);
    sat_.resize(count);
    lum_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const HSLcolor::HSL hsl = HSLcolor::RGBToHSL(HSLcolor::SplitColor(scaled_.data()[i]));
        hue_[i] = hsl.hue;
        sat_[i] = hsl.sat;
        lum_[i] = hsl.lum;
    }
}

bool Preview::Redraw(int brightness, int contrast) {
    const Transform t(measurement_, brightness, contrast);
    if (!t.active()) return false;
    int32_t* out = picture_.data();
    for (size_t i = 0; i < hue_.size(); ++i)
        out[i] = HSLcolor::JoinColor(HSLcolor::HSLToRGB(hue_[i], sat_[i], t.Luminance(lum_[i])));
    return true;
}

void AdjustReferences(ColorBoxes& boxes, const Transform& t) {
    for (int i = 1; i <= kColorBoxCount; ++i) {
        ColorBox& box = boxes[static_cast<size_t>(i)];
        // No reference yet: the box's first stroke still takes it from the photo.
        if (box.reference != 0) box.reference = t.AdjustReference(box.reference);
    }
}

bool ApplyToPicture(Picture& picture, const Transform& t, const std::function<void()>& rowsDone) {
    if (!t.active()) return false;
    constexpr int kRowsPerStep = 64;
    int32_t* pixels = picture.data();
    const size_t width = static_cast<size_t>(picture.width());
    for (int y = 0; y < picture.height(); ++y) {
        int32_t* row = pixels + width * static_cast<size_t>(y);
        // Neighbours often share a colour: the colour model runs once for a run.
        int32_t last = -1;
        int32_t adjusted = 0;
        for (size_t x = 0; x < width; ++x) {
            if (row[x] != last) {
                last = row[x];
                adjusted = t.AdjustColor(last);
            }
            row[x] = adjusted;
        }
        if (rowsDone && (y + 1) % kRowsPerStep == 0) rowsDone();
    }
    return true;
}

bool Apply(Workspace& ws, const Transform& t, bool adjustReferences, const std::function<void()>& rowDone) {
    if (!t.active()) return false;
    Picture& photo = ws.Picture2;
    const int lastX = std::min(ws.WholeMaxX(), photo.width() - 1);
    const int lastY = std::min(ws.WholeMaxY(), photo.height() - 1);
    for (int y = 0; y <= lastY; ++y) {
        for (int x = 0; x <= lastX; ++x) photo.setPixel(x, y, t.AdjustColor(photo.pixel(x, y)));
        // Picture1 takes the whole photo; below this row it already holds it.
        if (y == 0 || ws.Picture1.width() != photo.width() || ws.Picture1.height() != photo.height())
            ws.Picture1 = photo;
        else
            std::memcpy(ws.Picture1.data() + static_cast<size_t>(y) * photo.width(),
                        photo.data() + static_cast<size_t>(y) * photo.width(), sizeof(int32_t) * photo.width());
        if (rowDone) rowDone();
    }
    if (adjustReferences) AdjustReferences(ws.Boxes, t);
    // The photo itself changed: it is saved with the work, so closing asks.
    ws.PictureModified = true;
    return true;
}

} // namespace BrightnessContrast
