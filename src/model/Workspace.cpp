/*
 * Builds the workspace with zeroed mask and analysis buffers, and gives the twelve boxes their
 * starting names.
 */
#include "model/Workspace.h"

#include <algorithm>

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
    // Box numbers run 1 to 12, so name i-1 goes to box i; element 0 keeps an empty name.
    for (int i = 1; i <= kColorBoxCount; ++i) boxes[i].name = names[i - 1];
    return boxes;
}
