// The fill: one roller stroke grown from a click over the whole surface under
// it, with the roller's colour test and running match colour.
#include <algorithm>
#include <cstdlib>

#include "paint/RollerWalk.h"

namespace {

constexpr int W = Workspace::kMaskWidth;
// The match colour starts from the (2 r + 1) x (2 r + 1) pixels around the
// click: 3 x 3 outvotes a speck of up to four pixels or the line of an edge
// beside the clicked pixel, and stays on a narrow surface.
constexpr int kMedianReach = 1;
// Holes of up to this many pixels that the new stroke encloses are painted
// with it: specks of texture, noise and compression, not a frame or a rail.
constexpr size_t kLargestHole = 9;

// The largest luminance step between two neighbouring pixels that the fill
// steps across; dry paint stops soonest, wet latest.
int32_t LumaStepLimit(PaintKind kind) {
    switch (kind) {
    case PaintKind::Dry: return 10;
    case PaintKind::Normal: return 12;
    case PaintKind::Wet: return 14;
    }
    return 12;
}

// The ring of a pixel: the square ring around the click it lies on, as the
// roller's rings. A neighbour's ring is at most one further out, so two
// rings are ever waiting.
int RingOf(int dx, int dy) { return std::max(std::abs(dx), std::abs(dy)); }

} // namespace

struct PaintEngine::Flood {
    PaintEngine& e;
    const Walk& walk;
    uint8_t* marks;
    uint8_t mark;
    int cx, cy;
    int32_t stepLimit;

    Flood(PaintEngine& engine, const Walk& w, int x, int y)
        : e(engine), walk(w), marks(nullptr), mark(NextMark()), cx(x), cy(y),
          stepLimit(LumaStepLimit(engine.ws_.Kind)) {
        marks = e.fillMarks_.data();
    }

    // A new mark that no cell holds yet. Marks are bytes, so that the cells
    // around a ring stay in the cache; they are cleared once in 255 marks.
    uint8_t NextMark() {
        if (e.fillMarks_.empty()) e.fillMarks_.assign(static_cast<size_t>(Workspace::kMaskPlane), uint8_t{0});
        if (++e.fillMark_ == 0) {
            std::fill(e.fillMarks_.begin(), e.fillMarks_.end(), uint8_t{0});
            e.fillMark_ = 1;
        }
        return e.fillMark_;
    }

    int32_t Luma(int x, int y) const { return walk.luma[x + Workspace::kPlaneWidth * y]; }
    bool Chalk(int at) const { return walk.stroke[at] > 0 && walk.color[at] < 0; }
    bool Own(int at) const { return walk.stroke[at] == walk.strokeNumber && walk.color[at] == walk.box; }

    // Queues a neighbour of a pixel of luma `from`, unless it is queued or
    // taken, chalk, or across a sharp luminance step.
    void Offer(int at, int x, int y, int32_t from, bool barrier, int ring) {
        if (marks[at] == mark || Chalk(at)) return;
        if (barrier && std::abs(Luma(x, y) - from) > stepLimit) return;
        marks[at] = mark;
        // Rings cross the rows of the planes: fetch the pixel's planes ahead of its test.
        __builtin_prefetch(walk.PlanesAt(x, y));
        (RingOf(x - cx, y - cy) <= ring ? e.fillRing_ : e.fillNextRing_).push_back(at);
    }
    void Spread(int at, int x, int y, bool barrier, int ring) {
        const int32_t l = Luma(x, y);
        if (x > 0) Offer(at - 1, x - 1, y, l, barrier, ring);
        if (x < walk.lastX) Offer(at + 1, x + 1, y, l, barrier, ring);
        if (y > 0) Offer(at - W, x, y - 1, l, barrier, ring);
        if (y < walk.lastY) Offer(at + W, x, y + 1, l, barrier, ring);
    }

    // Ring by ring from the click; each pixel is tried when it is queued, and
    // again when a further neighbour takes paint (the match colour has moved).
    void Grow(rollerlanes::Match& m, rollerlanes::Box& b) {
        std::vector<int32_t>& ring = e.fillRing_;
        std::vector<int32_t>& next = e.fillNextRing_;
        ring.clear();
        next.clear();
        const int seed = cx + W * cy;
        marks[seed] = mark;
        // Every pixel queued touches paint of the box but, perhaps, the
        // clicked pixel's neighbours.
        const bool seedPainted = walk.PaintedWithBox(seed);
        // The clicked pixel may itself be a speck or an edge: no step test from it.
        Spread(seed, cx, cy, false, 0);
        for (int r = 0;; ++r) {
            for (size_t i = 0; i < ring.size(); ++i) {
                const int at = ring[i];
                const int y = at / W, x = at - W * y;
                const bool known = seedPainted || r > 1;
                if (known ? walk.Try<false, true>(m, b, x, y) : walk.Try<false>(m, b, x, y)) {
                    b.Column(x);
                    b.Row(y);
                    b.painted = true;
                    Spread(at, x, y, true, r);
                } else if (walk.protect && walk.PaintedWithBox(at)) {
                    // Kept paint of the same box passes paint on, as it does for the roller.
                    Spread(at, x, y, true, r);
                } else {
                    marks[at] = 0;
                }
            }
            if (next.empty()) break;
            ring.swap(next);
            next.clear();
        }
    }

    // Every pixel that passes the test against the match colour as it
    // stands, sparing kept paint and chalk.
    void Similar(const rollerlanes::Match& m, rollerlanes::Box& b) {
        for (int y = 0; y <= walk.lastY; ++y) {
            for (int x = 0; x <= walk.lastX; ++x) {
                const int at = x + W * y;
                if (Kept(at) || Own(at)) continue;
                const int32_t* p = walk.PlanesAt(x, y);
                if (!walk.Matches(m, rollerlanes::Load(p), p)) continue;
                walk.Paint(b, at, x, y);
                b.Column(x);
                b.Row(y);
                b.painted = true;
            }
        }
    }

    // Kept paint and chalk: never repainted, and a side of a hole like the stroke.
    bool Kept(int at) const { return walk.stroke[at] > 0 && (walk.protect || walk.color[at] < 0); }

    // Paints each group of at most kLargestHole pixels (4-connected) inside
    // the stroke box that the new stroke, kept paint and chalk surround on
    // every side.
    void FillHoles(rollerlanes::Box& b) {
        mark = NextMark();
        std::vector<int32_t>& hole = e.fillHole_;
        const int left = b.left, right = b.right, top = b.top, bottom = b.bottom;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const int start = x + W * y;
                if (Own(start) || Kept(start) || marks[start] == mark) continue;
                hole.clear();
                hole.push_back(start);
                marks[start] = mark;
                bool enclosed = true;
                for (size_t i = 0; i < hole.size(); ++i) {
                    const int at = hole[i];
                    const int hy = at / W, hx = at - W * hy;
                    // Beyond the stroke box lies no paint of this stroke.
                    if (hx == left || hx == right || hy == top || hy == bottom) enclosed = false;
                    for (const int n : {at - 1, at + 1, at - W, at + W}) {
                        const int ny = n / W, nx = n - W * ny;
                        if (nx < left || nx > right || ny < top || ny > bottom) continue;
                        if (Own(n) || Kept(n) || marks[n] == mark) continue;
                        marks[n] = mark;
                        hole.push_back(n);
                    }
                }
                if (!enclosed || hole.size() > kLargestHole) continue;
                for (const int at : hole) {
                    const int hy = at / W;
                    walk.Paint(b, at, at - W * hy, hy);
                }
            }
        }
    }
};

void PaintEngine::StartFillMatch(int x, int y) {
    std::array<int32_t, (2 * kMedianReach + 1) * (2 * kMedianReach + 1)> values{};
    for (int p = 0; p < Workspace::kPlaneCount; ++p) {
        size_t n = 0;
        for (int j = y - kMedianReach; j <= y + kMedianReach; ++j)
            for (int i = x - kMedianReach; i <= x + kMedianReach; ++i)
                if (Inside(i, j)) values[n++] = ws_.Plane(i, j, p);
        if (n == 0) return;
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n / 2), values.begin() + static_cast<std::ptrdiff_t>(n));
        ws_.MatchColor[static_cast<size_t>(p)] = static_cast<float>(values[n / 2]);
    }
}

void PaintEngine::FillAt(int x, int y, bool similarEverywhere) {
    if (!Inside(x, y)) return;
    const Walk walk(*this);
    Flood flood(*this, walk, x, y);
    rollerlanes::Match m = walk.Start();
    rollerlanes::Box b = walk.StartBox();
    if (similarEverywhere)
        flood.Similar(m, b);
    else
        flood.Grow(m, b);
    flood.FillHoles(b);
    walk.Finish(m);
    walk.Finish(b);
    host_.RefreshPicture();
}
