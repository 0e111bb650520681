// Recolouring: painted pixels keep the photo's light and shade relative to
// the box's reference luminance; the edge pass blends or un-blends borders.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "imaging/HSLcolor.h"
#include "paint/DrawColor.h"
#include "paint/PaintEngine.h"
#include "paint/Recolor.h"

namespace {

// Used only when the photo pixel is brighter than the reference; darker pixels keep their offset
// unchanged.
constexpr float kBrighten = 1.15f;  // exponent for pixels brighter than the reference

// Pixel colour for a photo luma under a drawing colour. Each step is a float
// formed once from a double expression, as the colour model expects.
int32_t ComputeRecolor(int32_t lum, float hue, float sat, float paintLum, float refLum) {
    // The photo's offset from the reference luminance; it is added to the paint's luminance. With
    // lum 110, ref 100 and paint 120, d is 10, 10^1.15 ≈ 14.13, and l ≈ 134.1; with lum 90, d is
    // -10 and l is 110.
    const float d = static_cast<float>(lum - static_cast<double>(refLum));
    const double e = d > 0.0f ? static_cast<double>(kBrighten) : 1.0;
    const double sign = d > 0.0f ? 1.0 : (d < 0.0f ? -1.0 : 0.0);
    float l = static_cast<float>(sign * std::pow(std::fabs(static_cast<double>(d)), e) + paintLum);
    if (l > 255.0f) l = 255.0f;
    if (l < 0.0f) l = 0.0f;

    // Saturation is scaled by the square of the luma-to-reference ratio, so shadows lose colour.
    // With lum 50, ref 99 and sat 200, the ratio is 0.5 and s is 0.25 × 200 = 50.
    const double ratio = lum / (static_cast<double>(refLum) + 1.0);
    const double s = std::nearbyint(std::pow(ratio, 2.0) * sat);
    int32_t si = 0;
    // The negated test also sends a NaN to 255, and a negative value stays 0.
    if (!(s <= 255.0))
        si = 255;
    else if (s > 0.0)
        si = static_cast<int32_t>(s);
    return HSLcolor::JoinColor(HSLcolor::HSLToRGB(hue, static_cast<float>(si), l));
}

// Per channel nearest((2 x own + other) / 3).
HSLcolor::RGB Mix(const HSLcolor::RGB& own, const HSLcolor::RGB& other) {
    // Example: own 90 and other 30 give (180 + 30) / 3 = 70.
    auto one = [](int32_t a, int32_t b) { return static_cast<int32_t>(std::nearbyint((2.0 * a + b) / 3.0)); };
    return {one(own.red, other.red), one(own.green, other.green), one(own.blue, other.blue)};
}

} // namespace

int32_t RecolorOf(int32_t lum, const DrawColor& c) { return ComputeRecolor(lum, c.hue, c.sat, c.lum, c.ref); }

int32_t PaintEngine::BoxColor(int i) const {
    // Out of range gives kButtonFace, the same value an empty box holds, so callers need only one
    // test for "no paint colour".
    return i >= 1 && i <= kColorBoxCount ? ws_.Boxes[static_cast<size_t>(i)].color : kButtonFace;
}

int32_t PaintEngine::BoxReference(int i) const {
    return i >= 1 && i <= kColorBoxCount ? ws_.Boxes[static_cast<size_t>(i)].reference : 0;
}

bool PaintEngine::Drawable(int i) const {
    i = std::abs(i);
    return BoxColor(i) != kButtonFace && BoxReference(i) != 0;
}

void PaintEngine::PrepareRecolor() {
    const std::array<float, 4> key{ws_.PaintHue, ws_.PaintSat, ws_.PaintLum, ws_.RefLum};
    // Compares bit patterns, so any change to one of the four floats, even 0.0 to -0.0, starts a
    // new generation. Old entries then stop matching their stamp without the table being cleared.
    if (std::memcmp(key.data(), cache_.key.data(), sizeof key) != 0) {
        cache_.key = key;
        ++cache_.generation;
    }
}

int32_t PaintEngine::RecolorValue(int32_t lum) {
    // A luma outside 0..255 would index past the 256-entry table, so it is computed directly.
    if (lum < 0 || lum > 255) return ComputeRecolor(lum, ws_.PaintHue, ws_.PaintSat, ws_.PaintLum, ws_.RefLum);
    PrepareRecolor();
    const std::array<float, 4>& key = cache_.key;
    const auto idx = static_cast<size_t>(lum);
    // The first use always computes, because stamps start at 0 and the generation starts at 1.
    if (cache_.stamp[idx] != cache_.generation) {
        cache_.color[idx] = ComputeRecolor(lum, key[0], key[1], key[2], key[3]);
        cache_.stamp[idx] = cache_.generation;
    }
    return cache_.color[idx];
}

void PaintEngine::RecolorPixel(int x, int y) {
    if (!ws_.Picture1.contains(x, y)) return;
    ws_.Picture1.setPixel(x, y, RecolorValue(ws_.Luma(x, y)));
    ws_.PictureModified = true;
}

void PaintEngine::RepaintColor(int i) {
    if (i == 0) return;
    // A negative mask entry names the same box as its absolute value.
    i = std::abs(i);
    if (i > kColorBoxCount || BoxReference(i) == 0) return;
    LoadDrawColor(ws_, i);
    // Each pixel's colour depends on nothing but its own luma, so the rows
    // can be walked in memory order.
    const int16_t* stroke = ws_.PaintMask.data();
    // The colour plane follows the stroke plane in the mask; each row is kMaskWidth cells.
    const int16_t* color = stroke + Workspace::kMaskPlane;
    for (int y = 0; y <= maxY(); ++y) {
        const int row = Workspace::kMaskWidth * y;
        for (int x = 0; x <= maxX(); ++x)
            if (stroke[row + x] > 0 && std::abs(color[row + x]) == i) RecolorPixel(x, y);
    }
    host_.RefreshPicture();
    // Restores the current box's drawing colour, which later roller pixels need.
    LoadDrawColor(ws_, ws_.CurrentColor);
    ws_.PictureModified = true;
}

void PaintEngine::BlendOutsidePixel(int x, int y, int i) {
    const HSLcolor::RGB m = Mix(HSLcolor::SplitColor(ws_.Picture2.pixel(x, y)), HSLcolor::SplitColor(BoxColor(i)));
    const HSLcolor::HSL paint = HSLcolor::RGBToHSL(m);
    ws_.PaintHue = paint.hue;
    ws_.PaintSat = paint.sat;
    ws_.PaintLum = paint.lum;
    const int32_t reference = BoxReference(i);
    // With no reference, RefLum keeps its earlier value.
    if (reference == 0) return;
    ws_.RefLum = HSLcolor::RGBToHSL(Mix(m, HSLcolor::SplitColor(reference))).lum;
}

void PaintEngine::BlendBoundaryPixel(int& a, int& b) {
    a = std::abs(a);
    b = std::abs(b);
    const HSLcolor::HSL paint =
        HSLcolor::RGBToHSL(Mix(HSLcolor::SplitColor(BoxColor(a)), HSLcolor::SplitColor(BoxColor(b))));
    ws_.PaintHue = paint.hue;
    ws_.PaintSat = paint.sat;
    ws_.PaintLum = paint.lum;
    // Box a takes two thirds of both the paint and the reference; a and b are written back as
    // positive values for the caller.
    ws_.RefLum = HSLcolor::RGBToHSL(
                     Mix(HSLcolor::SplitColor(BoxReference(a)), HSLcolor::SplitColor(BoxReference(b))))
                     .lum;
}

void PaintEngine::RefreshAll() {
    if (!ws_.PictureLoaded) return;
    // Unpainted pixels go back to the photo before every box is drawn again over it.
    ws_.Picture1 = ws_.Picture2;
    host_.RefreshPicture();
    for (int i = 1; i <= kColorBoxCount; ++i) {
        host_.PumpEvents();
        RepaintColor(i);
    }
    RenderEdges(0);
    host_.RefreshPicture();
}
