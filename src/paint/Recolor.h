#pragma once
#include <cstdint>

#include "model/ColorBox.h"

// The lighting-preserving recolour rule on plain values: one drawing colour
// (paint hue, saturation and luminance, and the reference luminance the
// photo's luma is measured against) and one luma give one pixel colour.
// The work picture and the full-size render both draw painted pixels here.
struct DrawColor {
    float hue = 0.0f;
    float sat = 0.0f;
    float lum = 0.0f;
    float ref = 0.0f;
};

// The colour a pixel of luma `lum` takes under drawing colour `c`.
int32_t RecolorOf(int32_t lum, const DrawColor& c);

// Box `box`'s plain drawing colour: its paint colour's hue, saturation and
// luminance, and the luminance of its reference (`refWithout` when it has none).
DrawColor BoxDrawColor(const ColorBox& box, float refWithout);
