// The whole-picture edge pass: blends the borders between colours and between
// paint and photo (mode 2), or draws them plain again (mode 1). A border pixel
// that touches a box without a colour or a reference is put back to the
// photo, as the box's own pixels show it.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "paint/DrawColor.h"
#include "paint/PaintEngine.h"

namespace {

constexpr int W = Workspace::kMaskWidth;

// Outside colour of an unpainted pixel: the first neighbour (left, right, up,
// down) with a colour box above 0 decides; it counts only while painted.
int OutsideBox(const int16_t* stroke, const int16_t* color, int at) {
    for (const int n : {at - 1, at + 1, at - W, at + W}) {
        if (color[n] > 0) return stroke[n] < 1 ? 0 : color[n];
    }
    return 0;
}

// Other colour next to a painted pixel: the first neighbour whose colour plane
// differs from its own (an unpainted neighbour gives 0).
int BoundaryBox(const int16_t* color, int at) {
    const int16_t own = color[at];
    for (const int n : {at - 1, at + 1, at - W, at + W}) {
        if (color[n] != own) return std::abs(color[n]);
    }
    return 0;
}

// Eight mask cells side by side.
using Cells = int16_t __attribute__((vector_size(16)));
constexpr int kLanes = 8;

Cells Load(const int16_t* p) {
    Cells v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Which of the eight pixels from `at` on the pass leaves alone for certain:
// all four neighbours carry its own colour plane, and it is painted (no other
// colour beside it), or its colour is not above 0 (no outside colour), or its
// left neighbour, which then decides, is not painted. Every other pixel gets
// the full neighbour test.
Cells Untouched(const int16_t* stroke, const int16_t* color, int at) {
    const Cells c = Load(color + at);
    const Cells same = (c == Load(color + at - 1)) & (c == Load(color + at + 1)) & (c == Load(color + at - W)) &
                       (c == Load(color + at + W));
    return same & ((Load(stroke + at) >= 1) | (c <= 0) | (Load(stroke + at - 1) < 1));
}

bool AllSet(Cells v) {
    uint64_t half[2];
    std::memcpy(half, &v, sizeof half);
    return (half[0] & half[1]) == ~uint64_t{0};
}

} // namespace

void PaintEngine::RenderEdges(int mode) {
    if (mode == 0) mode = ws_.BlendEdges ? 2 : 1;
    const int lastX = innerMaxX();
    const int lastY = innerMaxY();
    const int16_t* stroke = ws_.PaintMask.data();
    const int16_t* color = stroke + Workspace::kMaskPlane;

    // A pixel's colour depends on the mask, the photo and the boxes alone,
    // so the rows are walked in memory order, eight quiet pixels at a time.
    // The drawing colour a pixel leaves behind is the only thing that the
    // column-by-column order would show: the last pixel in that order that
    // set it sets it again at the end.
    struct Step {
        int x = -1, y = -1, k = 0, own = 0;
        bool outside = false;
    } last;
    auto later = [&](int x, int y) { return x > last.x || (x == last.x && y > last.y); };
    edgeStates_.Begin();

    for (int y = 1; y <= lastY; ++y) {
        for (int x0 = 1; x0 <= lastX; x0 += kLanes) {
            const int row = W * y;
            if (x0 + kLanes - 1 <= lastX && AllSet(Untouched(stroke, color, row + x0))) continue;
            const int x1 = x0 + kLanes - 1 < lastX ? x0 + kLanes - 1 : lastX;
            for (int x = x0; x <= x1; ++x) {
                const int at = row + x;
                if (stroke[at] < 1) {
                    const int k = OutsideBox(stroke, color, at);
                    if (k == 0) continue;
                    if (mode == 1 || !Drawable(k)) {
                        ws_.Picture1.setPixel(x, y, ws_.Picture2.pixel(x, y));
                    } else {
                        BlendOutsidePixel(x, y, k);
                        RecolorPixel(x, y);
                        if (later(x, y)) last = {x, y, k, 0, true};
                    }
                } else {
                    const int k = BoundaryBox(color, at);
                    if (k == 0) continue;
                    const int own = color[at];
                    // A box that cannot be drawn shows the photo; blending with
                    // it would mix in the button face and a black reference.
                    if (mode == 2 && Drawable(own) && Drawable(k)) {
                        edgeStates_.Boundary(*this, own, k);
                        RecolorPixel(x, y);
                        if (later(x, y)) last = {x, y, k, own, false};
                    } else if (mode == 1 && Drawable(own)) {
                        edgeStates_.Plain(*this, own);
                        RecolorPixel(x, y);
                        if (later(x, y)) last = {x, y, 0, own, false};
                    } else {
                        ws_.Picture1.setPixel(x, y, ws_.Picture2.pixel(x, y));
                    }
                }
            }
        }
    }
    if (last.x >= 0) {
        if (last.outside)
            BlendOutsidePixel(last.x, last.y, last.k);
        else if (last.k != 0)
            edgeStates_.Boundary(*this, last.own, last.k);
        else
            edgeStates_.Plain(*this, last.own);
    }
    host_.RefreshPicture();
    LoadDrawColor(ws_, ws_.CurrentColor);
}

// The drawing colours of one pass that depend on boxes alone, formed once
// per pass: the boundary blend of each pair and each box's plain colour.
void PaintEngine::EdgeStates::Begin() {
    for (auto& s : boundary) s.known = false;
    for (auto& s : plain) s.known = false;
}

void PaintEngine::EdgeStates::Apply(Workspace& ws, const State& s) {
    ws.PaintHue = s.hue;
    ws.PaintSat = s.sat;
    ws.PaintLum = s.lum;
    ws.RefLum = s.ref;
}

void PaintEngine::EdgeStates::Boundary(PaintEngine& engine, int own, int other) {
    State& s = boundary[static_cast<size_t>(std::abs(own) * 13 + other)];
    if (!s.known) {
        int a = own, b = other;
        engine.BlendBoundaryPixel(a, b);
        const Workspace& ws = engine.ws_;
        s = {ws.PaintHue, ws.PaintSat, ws.PaintLum, ws.RefLum, true};
    }
    Apply(engine.ws_, s);
}

void PaintEngine::EdgeStates::Plain(PaintEngine& engine, int own) {
    State& s = plain[static_cast<size_t>(std::abs(own))];
    if (!s.known) {
        LoadDrawColor(engine.ws_, std::abs(own));
        const Workspace& ws = engine.ws_;
        s = {ws.PaintHue, ws.PaintSat, ws.PaintLum, ws.RefLum, true};
    }
    Apply(engine.ws_, s);
}
