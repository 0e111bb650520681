#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Workspace.h"
#include "paint/DrawColor.h"

// The twelve colour boxes as the engine sees them: Workspace::Boxes holds each
// box's name, paint colour and reference; the window only shows them.

// SetNewColor with a colour from a colour card: the box also remembers the
// paint's name, code and card until its colour is next set another way.
void SetCardColor(Workspace& ws, int32_t rgb, const CardPaint& paint, int index);

// Makes box i the selected one: drawing colour from its paint colour, RefLum
// from its reference only when it has one, pickup and set-reference ended,
// cursor brought up to date. The window ends a running rename first.
void SelectBox(Workspace& ws, int i);

// Empties every box's colour, card paint and reference. Names, the selected box and the
// drawing colour stay as they are.
void ClearAllColors(Workspace& ws);

// Decodes a scheme file's bytes and takes them over only when the whole file
// is sound: box 1 to 12 in order, name, reference, then SetNewColor (so the
// drawing colour ends up as box 12's), and the card paints the file keeps. On failure the boxes are untouched and
// `problem` says why.
bool LoadScheme(Workspace& ws, const std::vector<uint8_t>& bytes, std::string& problem);

// The boxes a sound scheme file gives: boxes 1 to 12 exactly as LoadScheme
// leaves them, without touching any workspace. False with `problem` as
// LoadScheme says it.
bool SchemeBoxes(const std::vector<uint8_t>& bytes, ColorBoxes& boxes, std::string& problem);
