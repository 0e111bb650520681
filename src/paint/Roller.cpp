// The roller: square rings around the mouse, walked from the inside out; a
// pixel takes paint only next to paint of the same box and close to the
// running match colour.
#include "paint/RollerWalk.h"

namespace {

constexpr int kWideRings = 20;
constexpr int kNarrowRings = 5;

} // namespace

void PaintEngine::RollerAt(int x, int y) {
    const Walk walk(*this);
    rollerlanes::Match m = walk.Start();
    rollerlanes::Box b = walk.StartBox();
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
    rollerlanes::Match m = walk.Start();
    rollerlanes::Box b = walk.StartBox();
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
