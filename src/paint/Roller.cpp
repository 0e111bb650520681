// The roller: square rings around the mouse, walked from the inside out; a
// pixel takes paint only next to paint of the same box and close to the
// running match colour.
#include <cmath>
#include <cstring>

#include "paint/PaintEngine.h"

namespace {

constexpr int kWideRings = 20;
constexpr int kNarrowRings = 5;
constexpr int kMismatchesAllowed = 1;
constexpr size_t P = Workspace::kPlaneSize;

// Lanes of plain IEEE arithmetic: each lane is rounded exactly as the same
// operation on one value would be, so the results are the scalar ones.
using Float4 = float __attribute__((vector_size(16)));
using Double4 = double __attribute__((vector_size(32)));
using Int4 = int32_t __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));
using Double2 = double __attribute__((vector_size(16)));
using Int2 = int32_t __attribute__((vector_size(8)));

// float(n / divisor) per lane, the quotient rounded to double first. Each
// accepted pixel waits for the one before, so the quotient is taken as the
// product by the reciprocal, which lies within two units in the last place
// of the true double quotient; when the products a little below and a little
// above it round to the same float, so does the true quotient (rounding
// never goes backwards). Otherwise the lanes are divided.
template <typename F, typename D>
[[gnu::noinline]] F DividedLanes(const D& n, double divisor) {
    return __builtin_convertvector(n / divisor, F);
}

template <typename F, typename D>
inline F QuotientLanes(const D& n, double divisor, double reciprocal) {
    const D q = n * reciprocal;
    const F below = __builtin_convertvector(q * (1.0 - 0x1p-50), F);
    const F above = __builtin_convertvector(q * (1.0 + 0x1p-50), F);
    const F result = __builtin_convertvector(q, F);
    uint64_t a[sizeof(F) / 8], b[sizeof(F) / 8];
    std::memcpy(a, &below, sizeof a);
    std::memcpy(b, &above, sizeof b);
    bool same = true;
    for (size_t i = 0; i < sizeof(F) / 8; ++i) same = same && a[i] == b[i];
    if (!same) [[unlikely]] return DividedLanes<F>(n, divisor);
    return result;
}

// The window [low, high] around each lane's match value taken to the nearest
// whole number (ties to even; see imaging/Nearest.h), clipped to 0..255.
template <typename F, typename I>
inline void WindowLanes(F match, I tolerance, I& low, I& high) {
    const I m = __builtin_convertvector((match + 12582912.0f) - 12582912.0f, I);
    low = m > tolerance ? m - tolerance : 0;
    high = m < 255 - tolerance ? m + tolerance : 255;
}

} // namespace

// One roller application's working state: the match colour and its
// tolerance windows as lanes kept at hand, written back to the workspace
// when the walk ends.
struct PaintEngine::Walk {
    PaintEngine& e;
    Workspace& ws;
    int16_t* stroke;
    int16_t* color;
    const int32_t* planes;
    int lastX, lastY;
    int16_t box;
    int32_t strokeNumber;
    bool protect;
    double weight, divisor, reciprocal;
    Float4 m4;
    Float2 m2;
    Int4 t4, low4, high4;
    Int2 t2, low2, high2;

    explicit Walk(PaintEngine& engine)
        : e(engine), ws(engine.ws_), stroke(ws.PaintMask.data()), color(stroke + Workspace::kMaskPlane),
          planes(ws.PixelPlanes.data()), lastX(engine.maxX()), lastY(engine.maxY()), box(ws.CurrentColor),
          strokeNumber(ws.StrokeNumber), protect(ws.ProtectPaint), weight(ws.MatchWeight), divisor(weight + 1.0),
          reciprocal(1.0 / divisor) {
        std::memcpy(&m4, ws.MatchColor.data(), sizeof m4);
        std::memcpy(&m2, ws.MatchColor.data() + 4, sizeof m2);
        std::memcpy(&t4, ws.PlaneTolerance.data(), sizeof t4);
        std::memcpy(&t2, ws.PlaneTolerance.data() + 4, sizeof t2);
        WindowLanes(m4, t4, low4, high4);
        WindowLanes(m2, t2, low2, high2);
        e.PrepareRecolor();
    }
    ~Walk() {
        std::memcpy(ws.MatchColor.data(), &m4, sizeof m4);
        std::memcpy(ws.MatchColor.data() + 4, &m2, sizeof m2);
    }

    // m = float((m x weight + plane) / (weight + 1)) per plane, in double.
    void Pull(const Int4& v4, const Int2& v2) {
        m4 = QuotientLanes<Float4>(__builtin_convertvector(m4, Double4) * weight + __builtin_convertvector(v4, Double4),
                                   divisor, reciprocal);
        m2 = QuotientLanes<Float2>(__builtin_convertvector(m2, Double2) * weight + __builtin_convertvector(v2, Double2),
                                   divisor, reciprocal);
        WindowLanes(m4, t4, low4, high4);
        WindowLanes(m2, t2, low2, high2);
    }

    bool PaintedWithBox(int n) const { return color[n] == box && stroke[n] > 0; }

    // PaintPixel for a pixel on the picture.
    [[gnu::always_inline]] bool Try(int x, int y) {
        const int at = x + Workspace::kMaskWidth * y;
        const int16_t own = stroke[at];
        const int32_t* plane = planes + x + Workspace::kPlaneWidth * y;
        if (own > 0 && protect) {
            // Paint of this very stroke still steers the match colour.
            if (own == strokeNumber) Pull(Int4{plane[0], plane[P], plane[2 * P], plane[3 * P]}, Int2{plane[4 * P], plane[5 * P]});
            return false;
        }
        // Chalk pixels hold the negative box index and so never pass on paint.
        const bool touches = (x > 0 && PaintedWithBox(at - 1)) || (x < lastX && PaintedWithBox(at + 1)) ||
                             (y > 0 && PaintedWithBox(at - Workspace::kMaskWidth)) ||
                             (y < lastY && PaintedWithBox(at + Workspace::kMaskWidth));
        if (!touches) return false;

        const Int4 v4{plane[0], plane[P], plane[2 * P], plane[3 * P]};
        const Int2 v2{plane[4 * P], plane[5 * P]};
        const Int4 out4 = (v4 < low4) | (v4 > high4);
        const Int2 out2 = (v2 < low2) | (v2 > high2);
        const int mismatches = -(out4[0] + out4[1] + out4[2] + out4[3] + out2[0] + out2[1]);
        if (mismatches > kMismatchesAllowed) return false;

        stroke[at] = static_cast<int16_t>(strokeNumber);
        color[at] = box;
        Pull(v4, v2);
        e.RecolorPrepared(x, y);
        if (x < ws.StrokeLeft) ws.StrokeLeft = static_cast<int16_t>(x);
        if (x > ws.StrokeRight) ws.StrokeRight = static_cast<int16_t>(x);
        if (y < ws.StrokeTop) ws.StrokeTop = static_cast<int16_t>(y);
        if (y > ws.StrokeBottom) ws.StrokeBottom = static_cast<int16_t>(y);
        return true;
    }
    void TryInside(int x, int y) {
        if (x >= 0 && y >= 0 && x <= lastX && y <= lastY) Try(x, y);
    }
};

void PaintEngine::RollerAt(int x, int y) {
    {
        Walk walk(*this);
        const int rings = ws_.WideRoller ? kWideRings : kNarrowRings;
        const int lastX = walk.lastX, lastY = walk.lastY;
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
                for (int i = left; i <= right; ++i) walk.Try(i, top);
                for (int j = top; j <= bottom; ++j) walk.Try(right, j);
                for (int i = right; i >= left; --i) walk.Try(i, bottom);
                for (int j = bottom; j >= top; --j) walk.Try(left, j);
            } else {
                // Around a centre off the picture an edge may lie outside it.
                for (int i = left; i <= right; ++i) walk.TryInside(i, top);
                for (int j = top; j <= bottom; ++j) walk.TryInside(right, j);
                for (int i = right; i >= left; --i) walk.TryInside(i, bottom);
                for (int j = bottom; j >= top; --j) walk.TryInside(left, j);
            }
        }
    }
    host_.RefreshPicture();
}

bool PaintEngine::PaintPixel(int x, int y) {
    if (!Inside(x, y)) return false;
    Walk walk(*this);
    return walk.Try(x, y);
}
