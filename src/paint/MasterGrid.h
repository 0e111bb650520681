#pragma once
// The work-picture side of a full-size render: where each photo pixel falls
// among the work pixels, the box label of each work pixel, and the joint
// bilateral vote that labels photo pixels near a border.
#include <array>
#include <cstdint>
#include <vector>

#include "paint/MasterRender.h"

namespace master {

// Sizes and scales of one render.
struct Geometry {
    int W = 0, H = 0;         // the photo rendered
    int w = 0, h = 0;         // the work picture
    double fx = 1, fy = 1;    // work pixels per photo pixel
    double scale = 1;         // photo pixels per work pixel: the blended border's width
    int reach = 0;            // how far a pixel looks for a border to blend with
    int nearCells = 0;        // how many work pixels that reach can span

    // For a photo of width x height pixels.
    Geometry(int width, int height, const Workspace& ws);
    int CellX(int x) const { return Cell((x + 0.5) * fx, w); }
    int CellY(int y) const { return Cell((y + 0.5) * fy, h); }
    // The photo pixels whose centres fall in work columns [c0, c1), a pixel
    // wider on each side (likewise for rows).
    int FirstX(int c0) const;
    int EndX(int c1) const;
    int FirstY(int c0) const;
    int EndY(int c1) const;

private:
    static int Cell(double u, int n);
};

// Labels of the work pixels (0 unpainted, 1..12 the box painted) and two
// flags: `mixed` when a 3 x 3 neighbour has another label, `near` when a
// mixed pixel lies within nearCells.
class WorkGrid {
public:
    // Fills the cells of `cells` (work pixels) and what their flags read.
    WorkGrid(const Workspace& ws, const Geometry& geo, PixelRect cells);

    uint8_t Label(int cx, int cy) const { return label_[At(cx, cy)]; }
    bool Mixed(int cx, int cy) const { return (flags_[At(cx, cy)] & kMixed) != 0; }
    bool Near(int cx, int cy) const { return (flags_[At(cx, cy)] & kNear) != 0; }
    int32_t PhotoColor(int cx, int cy) const { return photo_[cx + photoWidth_ * cy]; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    static constexpr uint8_t kMixed = 1, kNear = 2;
    size_t At(int cx, int cy) const { return static_cast<size_t>(cx + w_ * cy); }
    int w_, h_;
    const int32_t* photo_;
    int photoWidth_;
    std::vector<uint8_t> label_, flags_;
};

// Spatial weights of the three work columns (or rows) around a photo pixel's
// own, for the vote.
using Weights3 = std::array<float, 3>;
Weights3 SpatialWeights(double offset);

// How alike two photo colours are for the vote and the blend: 1 for the
// same colour, falling toward 0 as they part.
float Likeness(int32_t a, int32_t b);

// The vote for a photo pixel of colour `color` in mixed work pixel
// (cx, cy), with the spatial weights of its column and row.
uint8_t Vote(const WorkGrid& grid, int cx, int cy, const Weights3& wx, const Weights3& wy, int32_t color);

} // namespace master
