/*
 * Builds the workspace's buffers and its named colour boxes. It also turns a box into the hue,
 * saturation, lightness and reference lightness that painting reads.
 */
#include "paint/Workspace.h"

#include <cmath>
#include <cstdlib>

#include "imaging/HSLcolor.h"
#include "paint/Recolor.h"

// PaintMask holds two planes of kMaskPlane entries: the stroke numbers first, then the box
// indices. Every buffer starts at zero.
Workspace::Workspace()
    : PaintMask(static_cast<size_t>(kMaskPlane) * 2, 0),
      PixelPlanes(static_cast<size_t>(kPlaneSize) * kPlaneCount, 0),
      PixelLuma(static_cast<size_t>(kPlaneSize), 0),
      Boxes(StartupColorBoxes()) {}

void Workspace::ClearMask() { std::fill(PaintMask.begin(), PaintMask.end(), int16_t{0}); }

ColorBoxes StartupColorBoxes() {
    static const char* const names[kColorBoxCount] = {
        "Ceiling", "Cornice", "Upper Wall", "Picture Rail", "Lower Wall", "Skirting Board",
        "Door Frames", "Floor", "Extra 1", "Extra 2", "Extra 3", "Extra 4"};
    ColorBoxes boxes;
    // Boxes are indexed from 1, so slot 0 gets no name.
    for (int i = 1; i <= kColorBoxCount; ++i) boxes[i].name = names[i - 1];
    return boxes;
}

DrawColor BoxDrawColor(const ColorBox& box, float refWithout) {
    const HSLcolor::HSL paint = HSLcolor::RGBToHSL(HSLcolor::SplitColor(box.color));
    // A box whose reference is zero takes refWithout, so the reference lightness carries over from
    // the box loaded before.
    const float ref = box.reference != 0 ? HSLcolor::RGBToHSL(HSLcolor::SplitColor(box.reference)).lum : refWithout;
    return {paint.hue, paint.sat, paint.lum, ref};
}

void LoadDrawColor(Workspace& ws, int i) {
    // A negated index names the same box. An index outside 1..kColorBoxCount leaves the paint
    // colour as it was.
    i = std::abs(i);
    if (i < 1 || i > kColorBoxCount) return;
    const DrawColor c = BoxDrawColor(ws.Boxes[i], ws.RefLum);
    ws.PaintHue = c.hue;
    ws.PaintSat = c.sat;
    ws.PaintLum = c.lum;
    ws.RefLum = c.ref;
}

void SetTolerance(Workspace& ws, int n) {
    // The first three planes get 1.5 times the tolerance, rounded by the current rounding mode
    // (normally to nearest, ties to even). n = 5 gives 7.5, which rounds to 8; n = 12 gives 18.
    const auto wide = static_cast<int32_t>(std::lrint(1.5 * n));
    ws.PlaneTolerance = {wide, wide, wide, n, n, n};
}
