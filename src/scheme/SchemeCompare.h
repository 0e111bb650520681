#pragma once
#include <vector>

#include "model/ColorBox.h"
#include "model/Picture.h"
#include "model/Workspace.h"

// Schemes side by side: the current work painted with other colour boxes,
// drawn without changing the work. Each tile is what the view would show at
// that size once the scheme is loaded.
namespace schemes {

// How `count` tiles sit in an area: columns and rows, and each tile's size.
struct CompareLayout {
    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
};

// The grid that gives the largest tiles of a photo's shape (photoWidth x
// photoHeight) for `count` tiles in a width x height area, each tile with
// `captionHeight` pixels under it and `gap` pixels between neighbours. Tile
// sides are whole pixels, rounded down; empty when nothing fits.
CompareLayout LayoutCompare(int count, int photoWidth, int photoHeight, int width, int height, int captionHeight,
                            int gap);

// The photo the work shows at full resolution: `master` itself when there is
// one, else the work's own fitted photo, or the part of it the work picture
// covers made in `cut`. Its size gives the tiles their shape. Nothing large
// is copied: a 12 MP master is 48 MB.
const Picture& ComparePhoto(const Picture& master, const Workspace& ws, Picture& cut);

// The work's paint over `photo` (a picture of the same cut at any size) with
// `boxes` as the colour boxes: exactly what master::RenderWhole draws after
// the scheme is loaded. The workspace is only read.
Picture RenderWithScheme(const Picture& photo, const Workspace& ws, const ColorBoxes& boxes);

// One tile per scheme at width x height, from one scaling of the photo.
std::vector<Picture> RenderCompare(const Picture& photo, const Workspace& ws, const std::vector<ColorBoxes>& schemes,
                                   int width, int height);

} // namespace schemes
