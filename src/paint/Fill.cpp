// The fill: one roller stroke grown from a click over the whole surface under
// it, with the roller's colour test. Each pixel carries the match colour of
// the neighbour it grew from, moved toward its own planes as the roller moves
// it along a drag, so the fill follows a wall that shades slowly across its
// width but stops where the colour steps.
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
// Wet paint's match colour follows the fill no faster than normal paint's:
// with wet's wide tolerance, the roller's quick drift would carry a fill up a
// lit wall into a pale ceiling, one soft step after another. Dry paint's
// narrow tolerance keeps its quick drift on the surface.
constexpr int32_t kWetFollow = 50;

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
    using Candidate = FillCandidate;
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

    // Queues a neighbour of a pixel of luma `from` and match colour `m`,
    // unless it is queued or taken, chalk, or across a sharp luminance step.
    void Offer(int at, int x, int y, int32_t from, const Candidate& m, bool barrier, int ring) {
        if (marks[at] == mark || Chalk(at)) return;
        if (barrier && std::abs(Luma(x, y) - from) > stepLimit) return;
        marks[at] = mark;
        // Rings cross the rows of the planes: fetch the pixel's planes ahead of its test.
        __builtin_prefetch(walk.PlanesAt(x, y));
        Candidate& c = (RingOf(x - cx, y - cy) <= ring ? e.fillRing_ : e.fillNextRing_).emplace_back(m);
        c.at = at;
    }
    void Spread(int at, int x, int y, const rollerlanes::Match& m, bool barrier, int ring) {
        const int32_t l = Luma(x, y);
        const Candidate c = Pack(m);
        if (x > 0) Offer(at - 1, x - 1, y, l, c, barrier, ring);
        if (x < walk.lastX) Offer(at + 1, x + 1, y, l, c, barrier, ring);
        if (y > 0) Offer(at - W, x, y - 1, l, c, barrier, ring);
        if (y < walk.lastY) Offer(at + W, x, y + 1, l, c, barrier, ring);
    }

    // The match colour is a float per plane, so floats hold it exactly.
    static Candidate Pack(const rollerlanes::Match& m) {
        using rollerlanes::Float2;
        const Float2 m01 = __builtin_convertvector(m.m01, Float2), m23 = __builtin_convertvector(m.m23, Float2);
        return {__builtin_shufflevector(m01, m23, 0, 1, 2, 3), __builtin_convertvector(m.m45, Float2), 0};
    }
    static rollerlanes::Match Unpack(const Candidate& c) {
        const auto m0123 = __builtin_convertvector(c.m0123, rollerlanes::Double4);
        rollerlanes::Match m;
        m.m01 = __builtin_shufflevector(m0123, m0123, 0, 1);
        m.m23 = __builtin_shufflevector(m0123, m0123, 2, 3);
        m.m45 = rollerlanes::Single(c.m45);
        Walk::Windows(m);
        return m;
    }

    // Ring by ring from the click; each pixel is tried against the match
    // colour of the neighbour that offered it, and again when another
    // neighbour takes paint (its match colour may differ).
    void Grow(const rollerlanes::Match& start, rollerlanes::Box& b) {
        std::vector<Candidate>& ring = e.fillRing_;
        std::vector<Candidate>& next = e.fillNextRing_;
        ring.clear();
        next.clear();
        const int seed = cx + W * cy;
        marks[seed] = mark;
        // Every pixel queued touches paint of the box but, perhaps, the
        // clicked pixel's neighbours.
        const bool seedPainted = walk.PaintedWithBox(seed);
        // The clicked pixel may itself be a speck or an edge: no step test from it.
        Spread(seed, cx, cy, start, false, 0);
        for (int r = 0;; ++r) {
            for (size_t i = 0; i < ring.size(); ++i) {
                const int at = ring[i].at;
                const int y = at / W, x = at - W * y;
                rollerlanes::Match m = Unpack(ring[i]);
                const bool known = seedPainted || r > 1;
                if (known ? walk.Try<false, true>(m, b, x, y) : walk.Try<false>(m, b, x, y)) {
                    b.Column(x);
                    b.Row(y);
                    b.painted = true;
                    Spread(at, x, y, m, true, r);
                } else if (walk.protect && walk.PaintedWithBox(at)) {
                    // Kept paint of the same box passes paint on, as it does for the roller.
                    Spread(at, x, y, m, true, r);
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
    const Walk walk(*this, ws_.Kind == PaintKind::Wet ? std::max(ws_.MatchWeight, kWetFollow) : ws_.MatchWeight);
    Flood flood(*this, walk, x, y);
    // The match colour left for what follows is the click's.
    const rollerlanes::Match m = walk.Start();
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
