#include "paint/DrawColor.h"

#include <cmath>
#include <cstdlib>

#include "imaging/HSLcolor.h"

namespace {
// Box number from an index that may carry a sign; 0 when out of range.
int BoxNumber(int index) {
    const long i = std::labs(static_cast<long>(index));
    return (i >= 1 && i <= kColorBoxCount) ? static_cast<int>(i) : 0;
}
} // namespace

void LoadDrawColor(Workspace& ws, int i) {
    i = std::abs(i);
    if (i < 1 || i > kColorBoxCount) return;
    const ColorBox& box = ws.Boxes[i];
    const HSLcolor::HSL paint = HSLcolor::RGBToHSL(HSLcolor::SplitColor(box.color));
    ws.PaintHue = paint.hue;
    ws.PaintSat = paint.sat;
    ws.PaintLum = paint.lum;
    if (box.reference != 0) ws.RefLum = HSLcolor::RGBToHSL(HSLcolor::SplitColor(box.reference)).lum;
}

void SetTolerance(Workspace& ws, int n) {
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
}
