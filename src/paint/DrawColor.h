#pragma once
#include <cstdint>

#include "model/Workspace.h"

// The drawing colour and the roller's tolerances, set from the colour boxes.

// Makes box i the drawing colour: hue, saturation and luminance of its paint
// colour, and RefLum from its reference when it has one (else RefLum stays).
void LoadDrawColor(Workspace& ws, int i);

// Tolerances of the six planes: nearest(1.5 n) for the colour planes 0..2,
// n for luminance, hue wave and saturation.
void SetTolerance(Workspace& ws, int n);

// Gives box |index| the paint colour `rgb` and loads that colour's hue,
// saturation and luminance into the drawing colour, whichever box it is.
// The reference is not touched; the name's colour follows ForeColorFor().
// The box forgets the card paint it had: its colour came another way.
void SetNewColor(Workspace& ws, int32_t rgb, int index);
