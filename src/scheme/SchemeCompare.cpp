// Schemes side by side: one scaling of the photo to the tile size, then the
// full-size render once per scheme with that scheme's boxes in place of the
// work's own.
#include "scheme/SchemeCompare.h"

#include <algorithm>
#include <cmath>

#include "paint/MasterRender.h"
#include "store/Fit.h"

namespace schemes {

CompareLayout LayoutCompare(int count, int photoWidth, int photoHeight, int width, int height, int captionHeight,
                            int gap) {
    CompareLayout best;
    if (count <= 0 || photoWidth <= 0 || photoHeight <= 0) return best;
    // Every column count from one to `count` is tried, and rows follow as count over columns
    // rounded up: with 5 tiles and 3 columns, rows = (5 + 2) / 3 = 2.
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double cellWidth = (width - gap * (columns - 1)) / static_cast<double>(columns);
        // Gaps fall only between neighbours, and each row's share also loses the caption strip. A
        // cell that ends up under one pixel in either direction rules out that column count.
        const double cellHeight = (height - gap * (rows - 1)) / static_cast<double>(rows) - captionHeight;
        if (cellWidth < 1 || cellHeight < 1) continue;
        // The photo's shape at the largest size the cell holds.
        const double scale = std::min(cellWidth / photoWidth, cellHeight / photoHeight);
        // The 1e-9 stops a product that should be whole, such as 99.9999999 from a floating-point
        // scale, from being floored to 99 instead of 100.
        const int w = static_cast<int>(std::floor(photoWidth * scale + 1e-9));
        const int h = static_cast<int>(std::floor(photoHeight * scale + 1e-9));
        if (w < 1 || h < 1) continue;
        // Only a strictly larger tile area replaces the best, so on a tie the fewer columns win.
        // The first layout that fits always beats the zero-sized starting value.
        if (static_cast<long>(w) * h > static_cast<long>(best.tileWidth) * best.tileHeight)
            best = {columns, rows, w, h};
    }
    return best;
}

const Picture& ComparePhoto(const Picture& master, const Workspace& ws, Picture& cut) {
    // A master with a real size is handed back by reference, with nothing copied.
    if (master.width() > 0 && master.height() > 0) return master;
    // The part the work covers runs from 0 to WholeMaxX and WholeMaxY inclusive, hence the +1,
    // clamped to the fitted photo's own size.
    const int w = std::min(ws.Picture2.width(), ws.WholeMaxX() + 1);
    const int h = std::min(ws.Picture2.height(), ws.WholeMaxY() + 1);
    // When nothing is clamped, the fitted photo itself is returned and `cut` is left alone.
    if (w == ws.Picture2.width() && h == ws.Picture2.height()) return ws.Picture2;
    cut = Picture(std::max(w, 0), std::max(h, 0));
    // Copied row by row, because the source rows are Picture2.width() pixels apart while the cut's
    // rows are narrower.
    for (int y = 0; y < cut.height(); ++y)
        std::copy_n(ws.Picture2.data() + static_cast<size_t>(y) * ws.Picture2.width(), cut.width(),
                    cut.data() + static_cast<size_t>(y) * cut.width());
    return cut;
}

Picture RenderWithScheme(const Picture& photo, const Workspace& ws, const ColorBoxes& boxes) {
    Picture out(photo.width(), photo.height());
    // Renders the whole rectangle straight into `out`'s pixels, read as 32-bit ColorValue pixels,
    // one row every photo.width() pixels.
    master::Render(photo, ws, boxes, {0, 0, photo.width(), photo.height()},
                   {reinterpret_cast<uint32_t*>(out.data()), photo.width(), master::PixelFormat::ColorValue});
    return out;
}

std::vector<Picture> RenderCompare(const Picture& photo, const Workspace& ws, const std::vector<ColorBoxes>& schemes,
                                   int width, int height) {
    std::vector<Picture> tiles;
    if (width <= 0 || height <= 0 || photo.width() <= 0 || photo.height() <= 0) return tiles;
    // The photo is scaled once and every scheme renders over that one picture; a photo already at
    // the tile size skips the scaling.
    const Picture scaled = photo.width() == width && photo.height() == height
                               ? photo
                               : store::ScalePicture(photo, width, height);
    tiles.reserve(schemes.size());
    for (const ColorBoxes& boxes : schemes) tiles.push_back(RenderWithScheme(scaled, ws, boxes));
    return tiles;
}

} // namespace schemes
