// The roller: square rings around the mouse, walked from the inside out; a
// pixel takes paint only next to paint of the same box and close to the
// running match colour.
#include <cmath>
#include <cstring>

#include "imaging/Nearest.h"
#include "paint/PaintEngine.h"

namespace {
constexpr int kWideRings = 20;
constexpr int kNarrowRings = 5;
constexpr int kMismatchesAllowed = 1;
} // namespace

void PaintEngine::SetMatchWindow(size_t i, float match) {
    const int32_t m = nearest::Int(match);
    const int32_t t = ws_.PlaneTolerance[i];
    window_.low[i] = m > t ? m - t : 0;
    window_.high[i] = m < 255 - t ? m + t : 255;
}

void PaintEngine::BeginMatching() {
    window_.divisor = ws_.MatchWeight + 1.0;
    window_.reciprocal = 1.0 / window_.divisor;
    for (size_t i = 0; i < Workspace::kPlaneCount; ++i) SetMatchWindow(i, ws_.MatchColor[i]);
    window_.lastX = maxX();
    window_.lastY = maxY();
}

void PaintEngine::RollerAt(int x, int y) {
    // The tolerance windows follow the match colour; they are formed here
    // once and again only when an accepted pixel moves it.
    BeginMatching();
    const int rings = ws_.WideRoller ? kWideRings : kNarrowRings;
    const int lastX = window_.lastX, lastY = window_.lastY;
    // With the centre on the picture every clamped ring lies on it.
    const bool inside = Inside(x, y);
    int left = x, right = x, top = y, bottom = y;
    for (int ring = 1; ring <= rings; ++ring) {
        left = left - 1 < 0 ? 0 : left - 1;
        right = right + 1 > lastX ? lastX : right + 1;
        top = top - 1 < 0 ? 0 : top - 1;
        bottom = bottom + 1 > lastY ? lastY : bottom + 1;
        // Clockwise from the top-left corner; corners come twice.
        if (inside) {
            for (int i = left; i <= right; ++i) TryPaint(i, top);
            for (int j = top; j <= bottom; ++j) TryPaint(right, j);
            for (int i = right; i >= left; --i) TryPaint(i, bottom);
            for (int j = bottom; j >= top; --j) TryPaint(left, j);
        } else {
            // Around a centre off the picture an edge may lie outside it.
            for (int i = left; i <= right; ++i) TryPaintInside(i, top);
            for (int j = top; j <= bottom; ++j) TryPaintInside(right, j);
            for (int i = right; i >= left; --i) TryPaintInside(i, bottom);
            for (int j = bottom; j >= top; --j) TryPaintInside(left, j);
        }
    }
    host_.RefreshPicture();
}

bool PaintEngine::PaintPixel(int x, int y) {
    if (!Inside(x, y)) return false;
    BeginMatching();
    return TryPaint(x, y);
}

// The quick refusals stay in line with the ring walk; the colour test and
// the painting are out of line.
inline bool PaintEngine::TryPaint(int x, int y) {
    const int at = x + Workspace::kMaskWidth * y;
    const int16_t* stroke = ws_.PaintMask.data();
    const int16_t* color = stroke + Workspace::kMaskPlane;
    const int16_t own = stroke[at];

    if (own > 0 && ws_.ProtectPaint) {
        // Paint of this very stroke still steers the match colour.
        if (own == ws_.StrokeNumber) UpdateMatchColor(x, y);
        return false;
    }

    // Chalk pixels hold the negative box index and so never pass on paint.
    const int16_t box = ws_.CurrentColor;
    auto paintedWithBox = [&](int n) { return color[n] == box && stroke[n] > 0; };
    const bool touches = (x > 0 && paintedWithBox(at - 1)) || (x < window_.lastX && paintedWithBox(at + 1)) ||
                         (y > 0 && paintedWithBox(at - Workspace::kMaskWidth)) ||
                         (y < window_.lastY && paintedWithBox(at + Workspace::kMaskWidth));
    return touches && TestAndPaint(x, y);
}

bool PaintEngine::TestAndPaint(int x, int y) {
    // Plane by plane with an early way out: the windows were just stored one
    // by one, and one wide read of them would wait for those stores.
    const int32_t* plane = ws_.PixelPlanes.data() + x + Workspace::kPlaneWidth * y;
    int mismatches = 0;
    for (size_t i = 0; i < Workspace::kPlaneCount; ++i) {
        const int32_t v = plane[Workspace::kPlaneSize * i];
        if ((v < window_.low[i] || v > window_.high[i]) && ++mismatches > kMismatchesAllowed) return false;
    }

    const int at = x + Workspace::kMaskWidth * y;
    ws_.PaintMask[static_cast<size_t>(at)] = static_cast<int16_t>(ws_.StrokeNumber);
    ws_.PaintMask[static_cast<size_t>(at + Workspace::kMaskPlane)] = ws_.CurrentColor;
    UpdateMatchColor(x, y);
    RecolorPixel(x, y);
    if (x < ws_.StrokeLeft) ws_.StrokeLeft = static_cast<int16_t>(x);
    if (x > ws_.StrokeRight) ws_.StrokeRight = static_cast<int16_t>(x);
    if (y < ws_.StrokeTop) ws_.StrokeTop = static_cast<int16_t>(y);
    if (y > ws_.StrokeBottom) ws_.StrokeBottom = static_cast<int16_t>(y);
    return true;
}

namespace {
// Lanes of plain IEEE arithmetic: each lane is rounded exactly as the same
// operation on one value would be, so the results are the scalar ones.
using Float4 = float __attribute__((vector_size(16)));
using Double4 = double __attribute__((vector_size(32)));
using Int4 = int32_t __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));
using Double2 = double __attribute__((vector_size(16)));
using Int2 = int32_t __attribute__((vector_size(8)));

template <typename Lanes, typename Wide>
inline Lanes Pulled(Lanes m, Wide v, double weight, double divisor) {
    return __builtin_convertvector((__builtin_convertvector(m, Wide) * weight + v) / divisor, Lanes);
}

template <typename F, typename I>
inline void WindowLanes(F match, I tolerance, I& low, I& high) {
    // Nearest whole number, ties to even: see imaging/Nearest.h.
    const I m = __builtin_convertvector((match + 12582912.0f) - 12582912.0f, I);
    low = m > tolerance ? m - tolerance : 0;
    high = m < 255 - tolerance ? m + tolerance : 255;
}
} // namespace

void PaintEngine::UpdateMatchColor(int x, int y) {
    // The six planes as lanes, each m = float((m x weight + plane) / (weight + 1))
    // in double, as one plane at a time would give; the windows follow.
    const double weight = ws_.MatchWeight;
    const int32_t* plane = ws_.PixelPlanes.data() + x + Workspace::kPlaneWidth * y;
    constexpr size_t P = Workspace::kPlaneSize;
    float* match = ws_.MatchColor.data();

    Float4 m4;
    Float2 m2;
    std::memcpy(&m4, match, sizeof m4);
    std::memcpy(&m2, match + 4, sizeof m2);
    m4 = Pulled(m4, Double4{double(plane[0]), double(plane[P]), double(plane[2 * P]), double(plane[3 * P])}, weight,
                window_.divisor);
    m2 = Pulled(m2, Double2{double(plane[4 * P]), double(plane[5 * P])}, weight, window_.divisor);
    std::memcpy(match, &m4, sizeof m4);
    std::memcpy(match + 4, &m2, sizeof m2);

    Int4 t4, low4, high4;
    Int2 t2, low2, high2;
    std::memcpy(&t4, ws_.PlaneTolerance.data(), sizeof t4);
    std::memcpy(&t2, ws_.PlaneTolerance.data() + 4, sizeof t2);
    WindowLanes(m4, t4, low4, high4);
    WindowLanes(m2, t2, low2, high2);
    std::memcpy(window_.low.data(), &low4, sizeof low4);
    std::memcpy(window_.low.data() + 4, &low2, sizeof low2);
    std::memcpy(window_.high.data(), &high4, sizeof high4);
    std::memcpy(window_.high.data() + 4, &high2, sizeof high2);
}
