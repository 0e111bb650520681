/*
 * Both functions work on the box numbered ws.CurrentColor. TakeChosenColor sets the box through
 * SetCardColor, then repaints, ends modal tools, updates the cursor and notifies the host, in that
 * order.
 */
#include "scheme/ChosenColor.h"

#include "paint/PaintEngine.h"
#include "paint/Tools.h"
#include "scheme/ColorScheme.h"

void TakeChosenColor(Workspace& ws, PaintEngine& engine, PaintHost& host, int32_t rgb, const CardPaint& paint) {
    const int i = ws.CurrentColor;
    // SetCardColor with no paint is SetNewColor: the box forgets its card.
    SetCardColor(ws, rgb & 0xFFFFFF, paint, i);
    engine.RepaintColor(i);
    EndModalTools(ws);
    UpdatePictureCursor(ws);
    host.ToolStateChanged();
}

std::optional<int32_t> SelectedBoxColor(const Workspace& ws) {
    const int i = ws.CurrentColor;
    // An index outside 1 to kColorBoxCount, or a box without a colour, gives nullopt.
    if (i < 1 || i > kColorBoxCount || !ws.Boxes[static_cast<size_t>(i)].hasColor()) return std::nullopt;
    return ws.Boxes[static_cast<size_t>(i)].color;
}
