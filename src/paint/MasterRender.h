#pragma once
#include <cstdint>

#include "model/Picture.h"
#include "model/Workspace.h"

// The paint drawn at a photo's own resolution. `photo` is any picture that
// shows the same cut of the photo as the work picture (the master of up to
// 4000 pixels a side, or the master scaled to the size a view shows it);
// the paint comes from the workspace's mask, colour boxes and Blend Edges
// option, the colours by the same recolour rule as the work picture.
//
// Each photo pixel takes the colour box of the work pixel it falls in. Near
// a border between boxes, or between paint and no paint, it takes a joint
// bilateral vote instead: each of the 3 x 3 work pixels around votes for its
// box with a weight that falls with its distance and with how far its photo
// colour lies from this pixel's own colour, so the border follows the
// photo's edges at full resolution, and lies where the work picture's
// border lies on flat colour.
namespace master {

// A rectangle of pixels; right and bottom are one past the last.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

// How the render writes its words: colour values as Picture holds them
// (red + 256 green + 65536 blue), or 0xFFRRGGBB as a 32-bit screen image.
enum class PixelFormat { ColorValue, Argb32 };

// Rows of 32-bit words, `stride` words apart; (0, 0) takes the rendered
// rectangle's top-left pixel.
struct RenderTarget {
    uint32_t* pixels = nullptr;
    int stride = 0;
    PixelFormat format = PixelFormat::ColorValue;
};

// Draws `rect` (clipped to the photo) of the painted photo into `target`.
// Any rectangle gives the same pixels as the same part of a whole render.
void Render(const Picture& photo, const Workspace& ws, PixelRect rect, const RenderTarget& target);
// The same with `boxes` in place of the workspace's colour boxes: the work
// as another scheme paints it. Only the boxes' colours and references count.
void Render(const Picture& photo, const Workspace& ws, const ColorBoxes& boxes, PixelRect rect,
            const RenderTarget& target);

// The whole painted photo, as colour values.
Picture RenderWhole(const Picture& photo, const Workspace& ws);

// The photo pixels that a change to the work pixels in `cells` (mask or
// photo) can alter, for a photo of the given size: the cells' own area and
// the reach of the vote and of the blended border around it.
PixelRect AffectedRect(PixelRect cells, int photoWidth, int photoHeight, const Workspace& ws);

} // namespace master
