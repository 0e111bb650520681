#include "store/Fit.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace store {

namespace {
// The crop of one side: c = Int(((size / r + 0.5 - target) / 2) * r + 0.5).
int CropOf(int size, float r, int target) {
    const double c = std::floor(((size / static_cast<double>(r) + 0.5 - target) / 2) * r + 0.5);
    const int most = (size - 1) / 2;  // keep at least one pixel
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(most)));
}

// For each target cell along one axis: the source pixels it covers and how much.
struct Tap {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Tap> Taps(double start, double length, int limit, int count) {
    std::vector<Tap> taps(static_cast<size_t>(count));
    const double step = length / count;
    for (int i = 0; i < count; ++i) {
        double a = start + i * step;
        double b = a + step;
        a = std::clamp(a, 0.0, static_cast<double>(limit));
        b = std::clamp(b, 0.0, static_cast<double>(limit));
        int first = static_cast<int>(std::floor(a));
        int last = static_cast<int>(std::ceil(b)) - 1;
        first = std::clamp(first, 0, limit - 1);
        last = std::clamp(last, first, limit - 1);
        Tap& t = taps[static_cast<size_t>(i)];
        t.first = first;
        double total = 0;
        for (int s = first; s <= last; ++s) {
            const double cover = std::min(b, s + 1.0) - std::max(a, static_cast<double>(s));
            t.weights.push_back(std::max(cover, 0.0));
            total += t.weights.back();
        }
        if (total <= 0) {
            // A cell narrower than rounding: take the nearest source pixel.
            t.weights.assign(t.weights.size(), 0.0);
            t.weights[0] = 1.0;
            total = 1.0;
        }
        for (double& w : t.weights) w /= total;
    }
    return taps;
}
} // namespace

SourceRect FitSource(int W, int H, int Dw, int Dh, bool autoCrop) {
    if (!autoCrop || W <= 0 || H <= 0) return SourceRect{0, 0, W, H};
    const auto rW = static_cast<float>(static_cast<double>(W) / Dw);
    const auto rH = static_cast<float>(static_cast<double>(H) / Dh);
    if (rW >= rH) {
        const int c = CropOf(W, rH, Dw);
        return SourceRect{c, 0, W - 2 * c, H};
    }
    const int c = CropOf(H, rW, Dh);
    return SourceRect{0, c, W, H - 2 * c};
}

Picture ResampleArea(const PixelBuffer& source, double x0, double y0, double w, double h, int dw, int dh) {
    Picture out(dw, dh);
    if (source.width <= 0 || source.height <= 0 || w <= 0 || h <= 0) return out;
    const std::vector<Tap> xs = Taps(x0, w, source.width, dw);
    const std::vector<Tap> ys = Taps(y0, h, source.height, dh);

    // Horizontal pass of a source row into a float row of the target width.
    const size_t rowLength = static_cast<size_t>(dw) * 3;
    auto horizontal = [&](int sy, float* dst) {
        const uint32_t* line = source.pixels + static_cast<size_t>(sy) * source.stride;
        for (int i = 0; i < dw; ++i) {
            const Tap& t = xs[static_cast<size_t>(i)];
            double r = 0, g = 0, b = 0;
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const uint32_t p = line[t.first + static_cast<int>(k)];
                r += t.weights[k] * ((p >> 16) & 0xFFu);
                g += t.weights[k] * ((p >> 8) & 0xFFu);
                b += t.weights[k] * (p & 0xFFu);
            }
            dst[3 * i] = static_cast<float>(r);
            dst[3 * i + 1] = static_cast<float>(g);
            dst[3 * i + 2] = static_cast<float>(b);
        }
    };

    // Then the vertical pass, target row by target row. Only the source rows
    // of the current target row are kept (the taps move down monotonically),
    // so a tall photo costs a few rows of memory, not a copy of itself.
    std::vector<float> window;
    int windowFirst = 0;
    int windowCount = 0;
    for (int j = 0; j < dh; ++j) {
        const Tap& t = ys[static_cast<size_t>(j)];
        const int first = t.first;
        const int count = static_cast<int>(t.weights.size());
        if (first >= windowFirst && first < windowFirst + windowCount) {
            const int drop = first - windowFirst;
            std::copy(window.begin() + static_cast<std::ptrdiff_t>(drop * rowLength),
                      window.begin() + static_cast<std::ptrdiff_t>(windowCount * rowLength), window.begin());
            windowCount -= drop;
        } else {
            windowCount = 0;
        }
        windowFirst = first;
        if (window.size() < static_cast<size_t>(count) * rowLength) window.resize(static_cast<size_t>(count) * rowLength);
        for (; windowCount < count; ++windowCount)
            horizontal(windowFirst + windowCount, window.data() + static_cast<size_t>(windowCount) * rowLength);

        for (int i = 0; i < dw; ++i) {
            double c[3] = {0, 0, 0};
            for (int k = 0; k < count; ++k) {
                const float* src = window.data() + static_cast<size_t>(k) * rowLength + static_cast<size_t>(i) * 3;
                for (int ch = 0; ch < 3; ++ch) c[ch] += t.weights[static_cast<size_t>(k)] * src[ch];
            }
            auto byte = [](double v) { return static_cast<int32_t>(std::clamp(std::nearbyint(v), 0.0, 255.0)); };
            out.setPixel(i, j, byte(c[0]) + 256 * byte(c[1]) + 65536 * byte(c[2]));
        }
    }
    return out;
}

PictureSize MasterSize(int width, int height, int longest) {
    const int longer = std::max(width, height);
    if (width <= 0 || height <= 0 || longer <= longest) return {std::max(width, 0), std::max(height, 0)};
    const double k = static_cast<double>(longest) / longer;
    auto side = [k](int n) { return std::max(static_cast<int>(std::nearbyint(n * k)), 1); };
    return {side(width), side(height)};
}

Picture FitMaster(const PixelBuffer& decoded, int fullWidth, int fullHeight, bool autoCrop,
                  const std::function<bool()>& yieldAndContinue) {
    if (decoded.width <= 0 || decoded.height <= 0 || fullWidth <= 0 || fullHeight <= 0) return {};
    const SourceRect r = FitSource(fullWidth, fullHeight, 400, 300, autoCrop);
    const double sx = static_cast<double>(decoded.width) / fullWidth;
    const double sy = static_cast<double>(decoded.height) / fullHeight;
    const double x0 = r.x * sx, y0 = r.y * sy, w = r.width * sx, h = r.height * sy;
    const PictureSize size = MasterSize(static_cast<int>(std::nearbyint(w)), static_cast<int>(std::nearbyint(h)));
    if (size.width <= 0 || size.height <= 0) return {};
    Picture out(size.width, size.height);
    // Band by band, each band the same source strip a whole pass would
    // read, so the load can breathe (and be abandoned) in between.
    constexpr int kBand = 128;
    const double step = h / size.height;
    for (int j0 = 0; j0 < size.height; j0 += kBand) {
        if (yieldAndContinue && !yieldAndContinue()) return {};
        const int rows = std::min(kBand, size.height - j0);
        const Picture band = ResampleArea(decoded, x0, y0 + j0 * step, w, rows * step, size.width, rows);
        std::copy(band.data(), band.data() + static_cast<size_t>(size.width) * rows,
                  out.data() + static_cast<size_t>(size.width) * j0);
    }
    return out;
}

Picture FitMasterTurned(const PixelBuffer& unturned, int fullWidth, int fullHeight, bool autoCrop,
                        const std::function<bool()>& yieldAndContinue) {
    if (unturned.width <= 0 || unturned.height <= 0 || fullWidth <= 0 || fullHeight <= 0) return {};
    // Turned clockwise, an unturned pixel (x, y) lands at (H - 1 - y, x),
    // H the unturned height: upright columns are unturned rows, reversed.
    const SourceRect r = FitSource(fullWidth, fullHeight, 400, 300, autoCrop);
    const double sx = static_cast<double>(unturned.height) / fullWidth;
    const double sy = static_cast<double>(unturned.width) / fullHeight;
    const double uw = r.width * sx, uh = r.height * sy;
    const PictureSize size = MasterSize(static_cast<int>(std::nearbyint(uw)), static_cast<int>(std::nearbyint(uh)));
    if (size.width <= 0 || size.height <= 0) return {};
    const double x0 = r.y * sy, y0 = unturned.height - r.x * sx - uw;
    Picture out(size.width, size.height);
    constexpr int kBand = 128;  // unturned rows of the master: its columns
    const double step = uw / size.width;
    for (int t0 = 0; t0 < size.width; t0 += kBand) {
        if (yieldAndContinue && !yieldAndContinue()) return {};
        const int rows = std::min(kBand, size.width - t0);
        const Picture band = ResampleArea(unturned, x0, y0 + t0 * step, uh, rows * step, size.height, rows);
        for (int k = 0; k < rows; ++k)
            for (int v = 0; v < size.height; ++v) out.setPixel(size.width - 1 - (t0 + k), v, band.pixel(v, k));
    }
    return out;
}

Picture ScalePicture(const Picture& picture, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Colour values hold red in the low byte, where the resampler's words
    // hold blue: each channel is averaged on its own, and red and blue are
    // swapped back afterwards.
    const PixelBuffer buffer{reinterpret_cast<const uint32_t*>(picture.data()), picture.width(), picture.height(),
                             picture.width()};
    Picture out = ResampleArea(buffer, 0, 0, picture.width(), picture.height(), width, height);
    for (int32_t& v : std::span(out.data(), static_cast<size_t>(width) * height))
        v = (v & 0x00FF00) | ((v >> 16) & 0xFF) | ((v & 0xFF) << 16);
    return out;
}

} // namespace store
