#include "store/Analysis.h"

#include <array>
#include <cmath>

#include "imaging/HSLcolor.h"
#include "imaging/Luma.h"
#include "imaging/Nearest.h"

namespace store {

namespace {

// The hue wave's two factors: the sine part of a hue and the luminance
// factor close to 1, each formed exactly as HueWave forms it.
double WaveOfHue(double hue) { return std::sin(hue / 256 * 360 * 3.14159 / 180) * 127 + 128; }
double WaveFactor(double lum) { return 1 - (1 / (lum + 1)) / 1000; }

// Everything per pixel that depends on one small number, formed once: the
// means of the smoothing (a sum of three or two bytes, rounded half to even),
// the three luma products, and the hue wave's factors.
struct AnalysisTables {
    std::array<int32_t, 3 * 255 + 1> mean3{};
    std::array<int32_t, 2 * 255 + 1> mean2{};
    std::array<double, 256> lumaRed{}, lumaGreen{}, lumaBlue{};
    std::array<double, 256> waveHue{}, waveLum{};
    AnalysisTables() {
        for (int s = 0; s <= 3 * 255; ++s) mean3[static_cast<size_t>(s)] = nearest::Int(s / 3.0);
        for (int s = 0; s <= 2 * 255; ++s) mean2[static_cast<size_t>(s)] = nearest::Int(s / 2.0);
        for (int v = 0; v < 256; ++v) {
            const auto i = static_cast<size_t>(v);
            lumaGreen[i] = v * imaging::kLumaGreen;
            lumaRed[i] = v * imaging::kLumaRed;
            lumaBlue[i] = v * imaging::kLumaBlue;
            waveHue[i] = WaveOfHue(v);
            waveLum[i] = WaveFactor(v);
        }
    }
};

const AnalysisTables& Tables() {
    static const AnalysisTables tables;
    return tables;
}

// Flat views of the workspace arrays the passes read and write.
struct Planes {
    int32_t* planes;
    int32_t* luma;
    int16_t* stroke;
    int16_t* color;
    const int32_t* photo;
    int photoWidth;
    explicit Planes(Workspace& ws) {
        planes = ws.PixelPlanes.data();
        luma = ws.PixelLuma.data();
        stroke = ws.PaintMask.data();
        color = stroke + Workspace::kMaskPlane;
        photo = ws.Picture2.data();
        photoWidth = ws.Picture2.width();
    }
    // Plane k of the pixel at x + kPlaneWidth * y.
    int32_t& p(int k, int at) const { return planes[at * Workspace::kPlaneCount + k]; }
};

// Sums that every visited pixel adds to; RefLum is summed in single precision,
// in visiting order.
struct Sums {
    float refLum = 0.0f;
    int32_t count = 0;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
};

// The per-pixel bookkeeping shared by the three passes: the mask cleared,
// the luma of the raw pixel, the sums.
inline HSLcolor::RGB Visit(const Planes& w, const AnalysisTables& t, Sums& sums, int x, int y) {
    const HSLcolor::RGB c = HSLcolor::SplitColor(w.photo[x + w.photoWidth * y]);
    const int mask = x + Workspace::kMaskWidth * y;
    w.stroke[mask] = 0;
    w.color[mask] = 0;
    const int32_t luma = nearest::Int(t.lumaGreen[static_cast<size_t>(c.green)] + t.lumaRed[static_cast<size_t>(c.red)] +
                                      t.lumaBlue[static_cast<size_t>(c.blue)]);
    w.luma[x + Workspace::kPlaneWidth * y] = luma;
    sums.refLum = static_cast<float>(static_cast<double>(sums.refLum) + luma);
    sums.count += 1;
    sums.red += c.red;
    sums.green += c.green;
    sums.blue += c.blue;
    return c;
}

// Planes 0..2 of one pixel, and planes 3..5 from that smoothed colour.
inline void SetSmoothed(const Planes& w, const AnalysisTables& t, int at, int32_t r, int32_t g, int32_t b) {
    w.p(0, at) = r;
    w.p(1, at) = g;
    w.p(2, at) = b;
    const HSLcolor::HSL hsl = HSLcolor::RGBToHSL(r, g, b);
    const auto hue = static_cast<size_t>(hsl.hue);
    const auto lum = static_cast<size_t>(hsl.lum);
    w.p(3, at) = static_cast<int32_t>(hsl.lum);
    w.p(5, at) = static_cast<int32_t>(hsl.sat);
    w.p(4, at) = nearest::Int(t.waveHue[hue] * t.waveLum[lum]);
}

// An edge pixel: the mean of its own raw colour and its smoothed inner
// neighbour (nx, ny).
void SmoothEdge(const Planes& w, const AnalysisTables& t, Sums& sums, int x, int y, int nx, int ny) {
    const HSLcolor::RGB c = Visit(w, t, sums, x, y);
    const int n = nx + Workspace::kPlaneWidth * ny;
    auto mean2 = [&](int k, int32_t own) { return t.mean2[static_cast<size_t>(w.p(k, n) + own)]; };
    SetSmoothed(w, t, x + Workspace::kPlaneWidth * y, mean2(0, c.red), mean2(1, c.green), mean2(2, c.blue));
}

// The contrast step: for x and y from 1 up, planes 0..2 become
// (2 v - a + 256) mod 256 around the averages; row 0 and column 0 stay, and
// planes 3..5 keep the values taken before this step.
bool ApplyContrastStep(Workspace& ws, const PhotoAverages& averages, const std::function<bool()>& yieldAndContinue) {
    const Planes w(ws);
    const int maxX = ws.WholeMaxX(), maxY = ws.WholeMaxY();
    const int32_t a0 = averages.red, a1 = averages.green, a2 = averages.blue;
    // Plane values and averages are bytes, so 2 v - a + 256 is never
    // negative and the modulo is the low byte; anything else takes the
    // modulo itself.
    auto step = [](int32_t& v, int32_t a) {
        const int32_t s = 2 * v - a + 256;
        v = s >= 0 ? (s & 255) : s % 256;
    };
    for (int x = 1; x <= maxX; ++x) {
        if (yieldAndContinue && !yieldAndContinue()) return false;
        for (int y = 1; y <= maxY; ++y) {
            const int at = x + Workspace::kPlaneWidth * y;
            step(w.p(0, at), a0);
            step(w.p(1, at), a1);
            step(w.p(2, at), a2);
        }
    }
    return true;
}

} // namespace

int32_t HueWave(float hue, float lum) {
    return nearest::Int(WaveOfHue(static_cast<double>(hue)) * WaveFactor(static_cast<double>(lum)));
}

bool AnalysePhoto(Workspace& ws, const std::function<bool()>& yieldAndContinue, PhotoAverages* averages) {
    const int maxX = ws.WholeMaxX();
    const int maxY = ws.WholeMaxY();
    const AnalysisTables& t = Tables();
    const Planes w(ws);
    constexpr int W = Workspace::kPlaneWidth;
    Sums sums;

    // The interior pass reads row 0 and column 0 before they are rebuilt:
    // start them from 0 so the result depends on this photo alone.
    for (int k = 0; k < 3; ++k) {
        for (int x = 0; x <= maxX; ++x) w.p(k, x) = 0;
        for (int y = 0; y <= maxY; ++y) w.p(k, W * y) = 0;
    }

    // Pass A, the interior: each colour is the mean of its left and upper
    // smoothed neighbours and its own raw value.
    for (int x = 1; x <= maxX; ++x) {
        if (yieldAndContinue && !yieldAndContinue()) return false;
        for (int y = 1; y <= maxY; ++y) {
            const HSLcolor::RGB c = Visit(w, t, sums, x, y);
            const int at = x + W * y;
            auto mean3 = [&](int k, int32_t own) { return t.mean3[static_cast<size_t>(w.p(k, at - 1) + own + w.p(k, at - W))]; };
            SetSmoothed(w, t, at, mean3(0, c.red), mean3(1, c.green), mean3(2, c.blue));
        }
    }
    // Pass B, the top row, from the row below; pass C, the left column, from
    // the column to its right: (0, 0) is visited a second time and counted twice.
    for (int x = 0; x <= maxX; ++x) SmoothEdge(w, t, sums, x, 0, x, 1);
    for (int y = 0; y <= maxY; ++y) SmoothEdge(w, t, sums, 0, y, 1, y);

    const double count = sums.count;
    ws.RefLum = static_cast<float>(std::floor(static_cast<double>(sums.refLum) / count));
    const PhotoAverages result{sums.count, nearest::Int(sums.red / count), nearest::Int(sums.green / count), nearest::Int(sums.blue / count)};
    ws.StrokeNumber = 0;
    ws.UndoEnabled = false;
    ws.RedoEnabled = false;
    if (averages) *averages = result;
    return ApplyContrastStep(ws, result, yieldAndContinue);
}

} // namespace store
