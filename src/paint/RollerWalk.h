#pragma once
// One roller application's working state, shared by the roller and the fill:
// the match colour, its tolerance windows, the colour test and the stroke box.
#include <cmath>

#include "paint/PaintEngine.h"
#include "paint/RollerLanes.h"

namespace rollerlanes {

inline constexpr int kMismatchesAllowed = 1;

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

} // namespace rollerlanes

// One roller application: what stays fixed while it walks, and the walk.
struct PaintEngine::Walk {
    using Double2 = rollerlanes::Double2;
    using Match = rollerlanes::Match;
    using Box = rollerlanes::Box;
    using Pixel = rollerlanes::Pixel;
    using Int4 = rollerlanes::Int4;
    using Long2 = rollerlanes::Long2;
    static constexpr int W = Workspace::kMaskWidth;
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
    rollerlanes::Quotient quotient;

    explicit Walk(PaintEngine& engine) : Walk(engine, engine.ws_.MatchWeight) {}
    // followWeight: how slowly the match colour follows the pixels that pass.
    Walk(PaintEngine& engine, int32_t followWeight)
        : e(engine), ws(engine.ws_), stroke(ws.PaintMask.data()), color(stroke + Workspace::kMaskPlane),
          planes(ws.PixelPlanes.data()), luma(ws.PixelLuma.data()), picture(ws.Picture1.data()),
          pictureWidth(ws.Picture1.width()), lastX(engine.maxX()), lastY(engine.maxY()), box(ws.CurrentColor),
          strokeNumber(ws.StrokeNumber), protect(ws.ProtectPaint),
          onPicture(lastX < ws.Picture1.width() && lastY < ws.Picture1.height()) {
        const double w = followWeight;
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
        using rollerlanes::Float2;
        Match m;
        m.m01 = rollerlanes::Single(Float2{c[0], c[1]});
        m.m23 = rollerlanes::Single(Float2{c[2], c[3]});
        m.m45 = rollerlanes::Single(Float2{c[4], c[5]});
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
        const Long2 anyNear = rollerlanes::Bits<Long2>(near);
        if ((anyNear[0] | anyNear[1]) != 0) [[unlikely]] {
            m.m01 = rollerlanes::Single(rollerlanes::Divided(s01, divisor));
            m.m23 = rollerlanes::Single(rollerlanes::Divided(s23, divisor));
            m.m45 = rollerlanes::Single(rollerlanes::Divided(s45, divisor));
        } else {
            m.m01 = rollerlanes::Single(__builtin_convertvector(q01, rollerlanes::Float2));
            m.m23 = rollerlanes::Single(__builtin_convertvector(q23, rollerlanes::Float2));
            m.m45 = rollerlanes::Single(__builtin_convertvector(q45, rollerlanes::Float2));
        }
        Windows(m);
    }

    bool PaintedWithBox(int n) const { return color[n] == box && stroke[n] > 0; }

    // PaintPixel for a pixel on the picture, but for the stroke box, which
    // the caller extends; Clear: its four neighbours are on the picture too;
    // Adjacent: the caller knows that one of them is paint of the box.
    template <bool Clear, bool Adjacent = false>
    [[gnu::always_inline]] bool Try(Match& m, Box& b, int x, int y) const {
        const int at = x + W * y;
        const int16_t own = stroke[at];
        const int32_t* p = PlanesAt(x, y);
        const Pixel v = rollerlanes::Load(p);
        if (own > 0 && protect) {
            // Paint of this very stroke still steers the match colour.
            if (own == strokeNumber) Pull(m, v);
            return false;
        }
        // Chalk pixels hold the negative box index and so never pass on paint.
        const bool touches = Adjacent || ((Clear || x > 0) && PaintedWithBox(at - 1)) ||
                             ((Clear || x < lastX) && PaintedWithBox(at + 1)) ||
                             ((Clear || y > 0) && PaintedWithBox(at - W)) ||
                             ((Clear || y < lastY) && PaintedWithBox(at + W));
        if (!touches) return false;

        if (!Matches(m, v, p)) return false;
        stroke[at] = static_cast<int16_t>(strokeNumber);
        color[at] = box;
        Pull(m, v);
        Draw(b, x, y);
        return true;
    }

    // The colour test: at most one of the six planes outside its window.
    [[gnu::always_inline]] bool Matches(const Match& m, const Pixel& v, const int32_t* p) const {
        if (v.bytes) [[likely]] {
            const Int4 out = rollerlanes::Outside(v.p01, m.n01, t01) + rollerlanes::Outside(v.p23, m.n23, t23) +
                            rollerlanes::Outside(v.p45, m.n45, t45);
            // Lane 0 of the sum counts the low lanes of the pairs, lane 2 the high ones.
            return -(out + __builtin_shufflevector(out, out, 2, 3, 0, 1))[0] <= rollerlanes::kMismatchesAllowed;
        }
        return Mismatches(p, ws.PlaneTolerance, m.n01, m.n23, m.n45) <= rollerlanes::kMismatchesAllowed;
    }
    // The planes of pixel (x, y), as the colour test and the match colour read them.
    const int32_t* PlanesAt(int x, int y) const {
        return planes + (x + Workspace::kPlaneWidth * y) * Workspace::kPlaneCount;
    }

    // Marks the pixel at mask offset `at` as paint of this stroke and box, and draws it.
    [[gnu::always_inline]] void Paint(Box& b, int at, int x, int y) const {
        stroke[at] = static_cast<int16_t>(strokeNumber);
        color[at] = box;
        Draw(b, x, y);
    }
    [[gnu::always_inline]] void Draw(Box& b, int x, int y) const {
        if (onPicture) {
            Recolor(x, y);
        } else if (ws.Picture1.contains(x, y)) {
            Recolor(x, y);
            b.recolored = true;
        }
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

