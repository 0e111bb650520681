/*
 * Keeps the workspace's tool flags, the modal pickup and set-reference tools and the picture
 * cursor in step. Picking a paint kind sets the match weight and the plane tolerances, ends both
 * modal tools and then works the cursor out again from the flags. Pickup and set-reference set
 * their own cursor. Any change to CurrentColor, ChalkLineMode, FillRoller or WideRoller needs
 * UpdatePictureCursor afterwards, because the cursor is stored and is not read from the flags.
 */
#include "paint/Tools.h"

#include "paint/DrawColor.h"

// The checks run in order of precedence: a box without colour shows no-drop even in chalk line
// mode, and chalk line wins over fill, which wins over the roller size.
void UpdatePictureCursor(Workspace& ws) {
    if (!ws.Boxes[ws.CurrentColor].hasColor())
        ws.Cursor = PictureCursor::NoDrop;
    else if (ws.ChalkLineMode)
        ws.Cursor = PictureCursor::ChalkLine;
    else if (ws.FillRoller)
        ws.Cursor = PictureCursor::Fill;
    else if (!ws.WideRoller)
        ws.Cursor = PictureCursor::NarrowRoller;
    else
        ws.Cursor = PictureCursor::WideRoller;
}

void StartPickup(Workspace& ws) {
    ws.Cursor = PictureCursor::Pickup;
    ws.PickupIndex = ws.CurrentColor;
    ws.PickupLabelVisible = true;
    ws.PickupLabelColor = ws.Boxes[ws.PickupIndex].color;
    ws.SetReferenceMode = false;
}

void ToggleSetReference(Workspace& ws) {
    // Turning the tool off works the cursor out again from the flags, because the cursor it
    // replaced is not kept.
    if (!ws.SetReferenceMode) {
        // Only the icon of a custom pointer changes: the no-drop pointer of a
        // box without colour, and the plain default pointer, stay as they are.
        if (ws.Cursor != PictureCursor::NoDrop && ws.Cursor != PictureCursor::Default)
            ws.Cursor = PictureCursor::SetReference;
        ws.SetReferenceMode = true;
        ws.PickupLabelVisible = false;
    } else {
        ws.SetReferenceMode = false;
        UpdatePictureCursor(ws);
    }
}

void EndModalTools(Workspace& ws) {
    ws.PickupLabelVisible = false;
    ws.SetReferenceMode = false;
}

namespace {
void SelectPaint(Workspace& ws, PaintKind kind, int weight, int tolerance) {
    ws.MatchWeight = weight;
    SetTolerance(ws, tolerance);
    EndModalTools(ws);
    // The cursor is updated last, so it replaces any pickup or set-reference cursor left by the
    // tools just ended.
    ws.Kind = kind;  // the paint-kind button down
    UpdatePictureCursor(ws);
}
} // namespace

// Weight 1 moves the match colour halfway to each accepted pixel, which makes it follow fastest.
// SetTolerance(4) gives the planes tolerances 6, 6, 6, 4, 4, 4.
void SelectDryPaint(Workspace& ws) { SelectPaint(ws, PaintKind::Dry, 1, 4); }
void SelectNormalPaint(Workspace& ws) { SelectPaint(ws, PaintKind::Normal, 50, 12); }
void SelectWetPaint(Workspace& ws) { SelectPaint(ws, PaintKind::Wet, 5, 30); }

SizeTool CurrentSizeTool(const Workspace& ws) {
    if (ws.ChalkLineMode) return SizeTool::ChalkLine;
    if (ws.FillRoller) return SizeTool::Fill;
    return ws.WideRoller ? SizeTool::Wide : SizeTool::Narrow;
}

// Narrow clears all three flags, which is why CurrentSizeTool falls back to narrow.
void SetSizeTool(Workspace& ws, SizeTool tool) {
    ws.ChalkLineMode = tool == SizeTool::ChalkLine;
    ws.FillRoller = tool == SizeTool::Fill;
    ws.WideRoller = tool == SizeTool::Wide;
}
