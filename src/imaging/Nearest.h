#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>

// Nearest whole number, ties to even, without a library call: adding and
// taking away 1.5 x 2^52 (2^23 for floats) leaves exactly the value that the
// default rounding mode rounds to. Valid for |v| below 2^51 (floats: 2^22),
// far beyond any colour, luma or plane value.
namespace nearest {

#if FLT_EVAL_METHOD == 0
inline double Even(double v) {
    constexpr double kShift = 6755399441055744.0;  // 1.5 x 2^52
    return (v + kShift) - kShift;
}
inline float Even(float v) {
    constexpr float kShift = 12582912.0f;  // 1.5 x 2^23
    return (v + kShift) - kShift;
}
#else
inline double Even(double v) { return std::nearbyint(v); }
inline float Even(float v) { return std::nearbyint(v); }
#endif

inline int32_t Int(double v) { return static_cast<int32_t>(Even(v)); }
inline int32_t Int(float v) { return static_cast<int32_t>(Even(v)); }

// Floor toward minus infinity for values well inside the int32 range.
inline int32_t Floor(double v) {
    const auto t = static_cast<int32_t>(v);
    return v < static_cast<double>(t) ? t - 1 : t;
}

} // namespace nearest
