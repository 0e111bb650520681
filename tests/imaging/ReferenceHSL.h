#pragma once
// The plain painting steps in tests/paint convert colours under these names.
// The engine's own conversions serve: HSLcolor_test pins them, bit for bit,
// to checksums of the earlier step-by-step arithmetic.
#include "imaging/HSLcolor.h"

namespace reference {

using HSLcolor::HSLToRGB;
using HSLcolor::RGBToHSL;
inline HSLcolor::RGB Split(int32_t v) { return HSLcolor::SplitColor(v); }
inline int32_t Join(const HSLcolor::RGB& c) { return HSLcolor::JoinColor(c); }

} // namespace reference
