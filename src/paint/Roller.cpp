// The roller: square rings around the mouse, walked from the inside out; a
// pixel takes paint only next to paint of the same box and close to the
// running match colour.
#include <cmath>
#include <cstring>

#include "paint/PaintEngine.h"
#include "paint/RollerLanes.h"

namespace {

constexpr int kWideRings = 20;
constexpr int kNarrowRings = 5;
constexpr int kMismatchesAllowed = 1;
constexpr int W = Workspace::kMaskWidth;

using namespace rollerlanes;

// What moves while the roller walks: the match colour (floats held as
// doubles) and each value taken to the nearest whole number (ties to even,
// see imaging/Nearest.h). Kept small so that it lives in registers.
struct Match {
    Double2 m01, m23, m45;
    Double2 n01, n23, n45;
};
struct Box {
    int left, top, right, bottom;
    bool painted, recolored;
    void Column(int x) {
        left = x < left ? x : left;
        right = x > right ? x : right;
    }
    void Row(int y) {
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
};

} // namespace

// One roller application: what stays fixed while it walks, and the walk.
struct PaintEngine::Walk {
    PaintEngine& e;
    Workspace& ws;
    int16_t* stroke;
    int16_t* color;
    const int32_t* planes;
    const int32_t* luma;
    int32_t* picture;
    int pictureWidth;
    int lastX, lastY;
    int16_t box;
    int32_t strokeNumber;
    bool protect;
    // Every pixel of the walk lies on Picture1.
    bool onPicture;
    Double2 weight, divisor, reciprocal;
    Double2 t01, t23, t45;  // tolerances
    Quotient quotient;

    explicit Walk(PaintEngine& engine)
        : e(engine), ws(engine.ws_), stroke(ws.PaintMask.data()), color(stroke + Workspace::kMaskPlane),
          planes(ws.PixelPlanes.data()), luma(ws.PixelLuma.data()), picture(ws.Picture1.data()),
          pictureWidth(ws.Picture1.width()), lastX(engine.maxX()), lastY(engine.maxY()), box(ws.CurrentColor),
          strokeNumber(ws.StrokeNumber), protect(ws.ProtectPaint),
          onPicture(lastX < ws.Picture1.width() && lastY < ws.Picture1.height()) {
        const double w = ws.MatchWeight;
        weight = Double2{w, w};
        divisor = weight + 1.0;
        reciprocal = 1.0 / divisor;
        if (!(std::fabs(divisor[0]) >= 1.0)) quotient.AlwaysDivide();
        const auto& t = ws.PlaneTolerance;
        t01 = Double2{static_cast<double>(t[0]), static_cast<double>(t[1])};
        t23 = Double2{static_cast<double>(t[2]), static_cast<double>(t[3])};
        t45 = Double2{static_cast<double>(t[4]), static_cast<double>(t[5])};
        e.PrepareRecolor();
    }

    static Double2 Nearest(Double2 m) {
        constexpr double kShift = 6755399441055744.0;  // 1.5 x 2^52
        return (m + kShift) - kShift;
    }
    [[gnu::always_inline]] static void Windows(Match& m) {
        m.n01 = Nearest(m.m01);
        m.n23 = Nearest(m.m23);
        m.n45 = Nearest(m.m45);
    }

    // A plane misses when it lies outside the window around the nearest
    // whole match value n: from n > t ? n - t : 0 up to n < 255 - t ? n + t : 255.
    // For a byte that is |v - n| > t.
    [[gnu::noinline]] static int Mismatches(const int32_t* v, const std::array<int32_t, 6>& tolerance, Double2 n01,
                                            Double2 n23, Double2 n45) {
        const double n[6] = {n01[0], n01[1], n23[0], n23[1], n45[0], n45[1]};
        int mismatches = 0;
        for (int i = 0; i < 6; ++i) {
            const auto m = static_cast<int32_t>(n[i]);
            const int32_t t = tolerance[static_cast<size_t>(i)];
            const int32_t low = m > t ? m - t : 0;
            const int32_t high = m < 255 - t ? m + t : 255;
            if (v[i] < low || v[i] > high) ++mismatches;
        }
        return mismatches;
    }

    Match Start() const {
        const auto& c = ws.MatchColor;
        Match m;
        m.m01 = Single(Float2{c[0], c[1]});
        m.m23 = Single(Float2{c[2], c[3]});
        m.m45 = Single(Float2{c[4], c[5]});
        Windows(m);
        return m;
    }
    void Finish(const Match& m) const {
        ws.MatchColor = {static_cast<float>(m.m01[0]), static_cast<float>(m.m01[1]), static_cast<float>(m.m23[0]),
                         static_cast<float>(m.m23[1]), static_cast<float>(m.m45[0]), static_cast<float>(m.m45[1])};
    }

    // m = float((m x weight + plane) / (weight + 1)) per plane, in double.
    [[gnu::always_inline]] void Pull(Match& m, const Pixel& v) const {
        const Double2 s01 = m.m01 * weight + v.p01;
        const Double2 s23 = m.m23 * weight + v.p23;
        const Double2 s45 = m.m45 * weight + v.p45;
        const Double2 q01 = s01 * reciprocal, q23 = s23 * reciprocal, q45 = s45 * reciprocal;
        const Int4 near = quotient.Near(q01) | quotient.Near(q23) | quotient.Near(q45);
        const Long2 anyNear = Bits<Long2>(near);
        if ((anyNear[0] | anyNear[1]) != 0) [[unlikely]] {
            m.m01 = Single(Divided(s01, divisor));
            m.m23 = Single(Divided(s23, divisor));
            m.m45 = Single(Divided(s45, divisor));
        } else {
            m.m01 = Single(__builtin_convertvector(q01, Float2));
            m.m23 = Single(__builtin_convertvector(q23, Float2));
            m.m45 = Single(__builtin_convertvector(q45, Float2));
        }
        Windows(m);
    }

    bool PaintedWithBox(int n) const { return color[n] == box && stroke[n] > 0; }

    // PaintPixel for a pixel on the picture, but for the stroke box, which
    // the caller extends; Clear: its four neighbours are on the picture too.
    template <bool Clear>
    [[gnu::always_inline]] bool Try(Match& m, Box& b, int x, int y) const {
        const int at = x + W * y;
        const int16_t own = stroke[at];
        const int32_t* p = planes + (x + Workspace::kPlaneWidth * y) * Workspace::kPlaneCount;
        const Pixel v = Load(p);
        if (own > 0 && protect) {
            // Paint of this very stroke still steers the match colour.
            if (own == strokeNumber) Pull(m, v);
            return false;
        }
        // Chalk pixels hold the negative box index and so never pass on paint.
        const bool touches = ((Clear || x > 0) && PaintedWithBox(at - 1)) ||
                             ((Clear || x < lastX) && PaintedWithBox(at + 1)) ||
                             ((Clear || y > 0) && PaintedWithBox(at - W)) ||
                             ((Clear || y < lastY) && PaintedWithBox(at + W));
        if (!touches) return false;

        if (v.bytes) [[likely]] {
            const Int4 out = Outside(v.p01, m.n01, t01) + Outside(v.p23, m.n23, t23) + Outside(v.p45, m.n45, t45);
            // Lane 0 of the sum counts the low lanes of the pairs, lane 2 the high ones.
            if (-(out + __builtin_shufflevector(out, out, 2, 3, 0, 1))[0] > kMismatchesAllowed) return false;
        } else if (Mismatches(p, ws.PlaneTolerance, m.n01, m.n23, m.n45) > kMismatchesAllowed) {
            return false;
        }

        stroke[at] = static_cast<int16_t>(strokeNumber);
        color[at] = box;
        Pull(m, v);
        if (onPicture) {
            Recolor(x, y);
        } else if (ws.Picture1.contains(x, y)) {
            Recolor(x, y);
            b.recolored = true;
        }
        return true;
    }

    [[gnu::always_inline]] void Recolor(int x, int y) const {
        const int32_t lum = luma[x + Workspace::kPlaneWidth * y];
        const auto idx = static_cast<size_t>(lum);
        const PaintEngine::RecolorCache& cache = e.cache_;
        int32_t value;
        if (idx < 256 && cache.stamp[idx] == cache.generation) [[likely]]
            value = cache.color[idx];
        else
            value = e.RecolorValue(lum);
        picture[x + pictureWidth * y] = value;
    }

    // One edge of a ring, along a row or down a column from `from` to `to`;
    // the fixed coordinate joins the stroke box once, if anything was painted.
    // Clip: around a centre off the picture the edge may lie outside it.
    template <bool Clear, bool Clip, bool Along, int Step>
    [[gnu::always_inline]] void Edge(Match& m, Box& b, int fixed, int from, int to) const {
        bool any = false;
        for (int k = from; Step > 0 ? k <= to : k >= to; k += Step) {
            const int x = Along ? k : fixed, y = Along ? fixed : k;
            if (Clip && !(x >= 0 && y >= 0 && x <= lastX && y <= lastY)) continue;
            if (Try<Clear>(m, b, x, y)) {
                Along ? b.Column(k) : b.Row(k);
                any = true;
            }
        }
        if (any) {
            Along ? b.Row(fixed) : b.Column(fixed);
            b.painted = true;
        }
    }
    // One ring, clockwise from the top-left corner; corners come twice.
    template <bool Clear, bool Clip>
    [[gnu::always_inline]] void Ring(Match& m, Box& b, int l, int t, int r, int bottom) const {
        Edge<Clear, Clip, true, 1>(m, b, t, l, r);
        Edge<Clear, Clip, false, 1>(m, b, r, t, bottom);
        Edge<Clear, Clip, true, -1>(m, b, bottom, r, l);
        Edge<Clear, Clip, false, -1>(m, b, l, bottom, t);
    }

    Box StartBox() const { return {ws.StrokeLeft, ws.StrokeTop, ws.StrokeRight, ws.StrokeBottom, false, false}; }
    void Finish(const Box& b) const {
        ws.StrokeLeft = static_cast<int16_t>(b.left);
        ws.StrokeTop = static_cast<int16_t>(b.top);
        ws.StrokeRight = static_cast<int16_t>(b.right);
        ws.StrokeBottom = static_cast<int16_t>(b.bottom);
        if (b.recolored || (onPicture && b.painted)) ws.PictureModified = true;
    }
};

void PaintEngine::RollerAt(int x, int y) {
    const Walk walk(*this);
    Match m = walk.Start();
    Box b = walk.StartBox();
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
        if (inside && left > 0 && top > 0 && right < lastX && bottom < lastY)
            walk.Ring<true, false>(m, b, left, top, right, bottom);
        else if (inside)
            walk.Ring<false, false>(m, b, left, top, right, bottom);
        else
            walk.Ring<false, true>(m, b, left, top, right, bottom);
    }
    walk.Finish(m);
    walk.Finish(b);
    host_.RefreshPicture();
}

bool PaintEngine::PaintPixel(int x, int y) {
    if (!Inside(x, y)) return false;
    const Walk walk(*this);
    Match m = walk.Start();
    Box b = walk.StartBox();
    const bool painted = walk.Try<false>(m, b, x, y);
    if (painted) {
        b.Column(x);
        b.Row(y);
        b.painted = true;
    }
    walk.Finish(m);
    walk.Finish(b);
    return painted;
}
