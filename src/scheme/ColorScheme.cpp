/*
 * Edits the colour boxes of Workspace::Boxes, numbered 1 to kColorBoxCount. BoxNumber turns a
 * possibly signed index into a box number, or 0 when none fits, and each function does nothing to
 * boxes for 0. LoadScheme decodes fully through SchemeBoxes before touching any box.
 */
#include "scheme/ColorScheme.h"

#include <cstdlib>
#include <utility>

#include "imaging/HSLcolor.h"
#include "paint/Tools.h"
#include "scheme/SchemeFile.h"

namespace {
// Box number from an index that may carry a sign; 0 when out of range.
int BoxNumber(int index) {
    // The sign is dropped after widening to long: -3 gives box 3, while 0 or 13 give 0.
    const long i = std::labs(static_cast<long>(index));
    return (i >= 1 && i <= kColorBoxCount) ? static_cast<int>(i) : 0;
}
} // namespace

void SetCardColor(Workspace& ws, int32_t rgb, const CardPaint& paint, int index) {
    // SetNewColor gets the index as passed; the paint is stored only when it names a real box.
    SetNewColor(ws, rgb, index);
    const int i = BoxNumber(index);
    if (i != 0) ws.Boxes[i].paint = paint;
}

void SelectBox(Workspace& ws, int i) {
    i = BoxNumber(i);
    if (i == 0) return;
    LoadDrawColor(ws, i);
    ws.CurrentColor = static_cast<int16_t>(i);
    EndModalTools(ws);
    UpdatePictureCursor(ws);
}

void ClearAllColors(Workspace& ws) {
    for (int i = 1; i <= kColorBoxCount; ++i) {
        // kButtonFace is the colour an empty box holds.
        ws.Boxes[i].color = kButtonFace;
        ws.Boxes[i].reference = 0;
        ws.Boxes[i].paint = {};
    }
}

bool SchemeBoxes(const std::vector<uint8_t>& bytes, ColorBoxes& boxes, std::string& problem) {
    SchemeFile::Decoded decoded = SchemeFile::Decode(bytes);
    if (!decoded.ok) {
        problem = decoded.problem;
        return false;
    }
    boxes = std::move(decoded.boxes);
    return true;
}

bool LoadScheme(Workspace& ws, const std::vector<uint8_t>& bytes, std::string& problem) {
    ColorBoxes boxes;
    if (!SchemeBoxes(bytes, boxes, problem)) return false;
    // The workspace is changed only after the whole file has decoded.
    for (int i = 1; i <= kColorBoxCount; ++i) {
        ws.Boxes[i].name = boxes[i].name;
        ws.Boxes[i].reference = boxes[i].reference;
        // SetCardColor comes last, so the file's paint is what the box keeps.
        SetCardColor(ws, boxes[i].color, boxes[i].paint, i);
    }
    return true;
}
