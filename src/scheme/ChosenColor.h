#pragma once
#include <cstdint>
#include <optional>

#include "model/ColorBox.h"

class PaintEngine;
class PaintHost;
struct Workspace;

// Gives the selected box a colour the user chose, from the colour dialog
// (`paint` empty: the box forgets any card paint) or from a colour card (the
// box remembers the paint): the new colour, the repaint of the box's areas
// (only when it has a reference), the pickup and set-reference tools ended,
// the cursor and the window brought up to date through `host`.
void TakeChosenColor(Workspace& ws, PaintEngine& engine, PaintHost& host, int32_t rgb, const CardPaint& paint = {});

// The selected box's colour, for finding the card colours nearest to it;
// nullopt while the box has no colour.
std::optional<int32_t> SelectedBoxColor(const Workspace& ws);
