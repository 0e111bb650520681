/*
 * Turns a colour box's paint and reference colours into the workspace's drawing hue, saturation,
 * luminance and reference luminance, and sets the six roller tolerances.
 */
#include "paint/DrawColor.h"

#include <cmath>
#include <cstdlib>

#include "imaging/HSLcolor.h"
#include "paint/Recolor.h"

namespace {
// Box number from an index that may carry a sign; 0 when out of range.
int BoxNumber(int index) {
    // A negative index names the same box: -3 gives 3, while 0 or 13 give 0.
    const long i = std::labs(static_cast<long>(index));
    return (i >= 1 && i <= kColorBoxCount) ? static_cast<int>(i) : 0;
}
} // namespace

DrawColor BoxDrawColor(const ColorBox& box, float refWithout) {
    const HSLcolor::HSL paint = HSLcolor::RGBToHSL(HSLcolor::SplitColor(box.color));
    // A box without a reference keeps the luminance passed in, which LoadDrawColor takes from the
    // current RefLum.
    const float ref = box.reference != 0 ? HSLcolor::RGBToHSL(HSLcolor::SplitColor(box.reference)).lum : refWithout;
    return {paint.hue, paint.sat, paint.lum, ref};
}

void LoadDrawColor(Workspace& ws, int i) {
    i = std::abs(i);
    if (i < 1 || i > kColorBoxCount) return;
    const DrawColor c = BoxDrawColor(ws.Boxes[i], ws.RefLum);
    ws.PaintHue = c.hue;
    ws.PaintSat = c.sat;
    ws.PaintLum = c.lum;
    ws.RefLum = c.ref;
}

void SetTolerance(Workspace& ws, int n) {
    // For n = 12, lrint(18.0) gives 18 for planes 0 to 2.
    const auto wide = static_cast<int32_t>(std::lrint(1.5 * n));
    ws.PlaneTolerance = {wide, wide, wide, n, n, n};
}

void SetNewColor(Workspace& ws, int32_t rgb, int index) {
    const int i = BoxNumber(index);
    if (i == 0) return;
    const HSLcolor::HSL paint = HSLcolor::RGBToHSL(HSLcolor::SplitColor(rgb));
    ws.PaintHue = paint.hue;
    ws.PaintSat = paint.sat;
    ws.PaintLum = paint.lum;
    ws.Boxes[i].color = rgb;
    // An empty paint marks the colour as not taken from a card.
    ws.Boxes[i].paint = {};
}
