#include "paint/MasterGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "imaging/HSLcolor.h"

namespace master {

namespace {

// The vote's two falls: over distance, in work pixels (half a pixel, so a
// pixel's own work pixel leads on flat colour and the border stays where
// the work picture has it), and over colour distance in RGB levels (well
// below the step of a real edge, well above a photo's grain).
constexpr double kSpatialSigma = 0.5;
constexpr double kRangeSigma = 16.0;

// exp(-d2 / (2 sigma^2)) of the colour distance, squared, above the
// nearest candidate's, in steps of 4; beyond the table the weight is 0.
constexpr int kRangeStep = 4;
constexpr int kRangeEntries = 4096;

struct RangeTable {
    std::array<float, kRangeEntries> weight{};
    RangeTable() {
        for (int i = 0; i < kRangeEntries; ++i)
            weight[static_cast<size_t>(i)] =
                static_cast<float>(std::exp(-(i * kRangeStep) / (2.0 * kRangeSigma * kRangeSigma)));
    }
    float operator()(int32_t d2) const {
        const int32_t i = d2 / kRangeStep;
        return i < kRangeEntries ? weight[static_cast<size_t>(i)] : 0.0f;
    }
};

const RangeTable& Range() {
    static const RangeTable table;
    return table;
}

int32_t ColorDistance2(int32_t a, int32_t b) {
    const HSLcolor::RGB p = HSLcolor::SplitColor(a), q = HSLcolor::SplitColor(b);
    const int32_t dr = p.red - q.red, dg = p.green - q.green, db = p.blue - q.blue;
    return dr * dr + dg * dg + db * db;
}

PixelRect Grown(PixelRect r, int by, int w, int h) {
    return {std::max(r.left - by, 0), std::max(r.top - by, 0), std::min(r.right + by, w), std::min(r.bottom + by, h)};
}

} // namespace

Geometry::Geometry(int width, int height, const Workspace& ws) {
    W = width;
    H = height;
    w = std::min(ws.Picture2.width(), ws.WholeMaxX() + 1);
    h = std::min(ws.Picture2.height(), ws.WholeMaxY() + 1);
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return;
    fx = static_cast<double>(w) / W;
    fy = static_cast<double>(h) / H;
    const double sx = 1 / fx, sy = 1 / fy;
    scale = (sx + sy) / 2;
    // A border is blended over about one work pixel: pixels up to half that
    // far on either side take part. A diagonal border is looked for along
    // the row and the column, where it lies farther; beyond this reach the
    // blend it would give is a few hundredths.
    reach = ws.BlendEdges ? static_cast<int>(std::ceil(0.5 * scale)) + 1 : 0;
    nearCells = static_cast<int>(std::ceil(reach / std::min(sx, sy)));
}

int Geometry::Cell(double u, int n) {
    const int c = static_cast<int>(std::floor(u));
    return std::clamp(c, 0, n - 1);
}

int Geometry::FirstX(int c0) const { return std::clamp(static_cast<int>(std::floor(c0 / fx - 0.5)) - 1, 0, W); }
int Geometry::EndX(int c1) const { return std::clamp(static_cast<int>(std::ceil(c1 / fx - 0.5)) + 1, 0, W); }
int Geometry::FirstY(int c0) const { return std::clamp(static_cast<int>(std::floor(c0 / fy - 0.5)) - 1, 0, H); }
int Geometry::EndY(int c1) const { return std::clamp(static_cast<int>(std::ceil(c1 / fy - 0.5)) + 1, 0, H); }

WorkGrid::WorkGrid(const Workspace& ws, const Geometry& geo, PixelRect cells)
    : w_(geo.w), h_(geo.h), photo_(ws.Picture2.data()), photoWidth_(ws.Picture2.width()),
      label_(static_cast<size_t>(geo.w) * geo.h, 0), flags_(static_cast<size_t>(geo.w) * geo.h, 0) {
    const int k = geo.nearCells;
    const PixelRect near = Grown(cells, 0, w_, h_);
    const PixelRect mixed = Grown(near, k, w_, h_);
    const PixelRect labels = Grown(mixed, 1, w_, h_);
    // Erased and undone pixels (stroke below 1) are unpainted; a box number
    // beyond the twelve boxes (a damaged mask) shows the photo as well.
    for (int y = labels.top; y < labels.bottom; ++y)
        for (int x = labels.left; x < labels.right; ++x) {
            const int c = std::abs(static_cast<int>(ws.ColorPlane(x, y)));
            label_[At(x, y)] = static_cast<uint8_t>(ws.Stroke(x, y) > 0 && c <= kColorBoxCount ? c : 0);
        }
    for (int y = mixed.top; y < mixed.bottom; ++y)
        for (int x = mixed.left; x < mixed.right; ++x) {
            const uint8_t own = label_[At(x, y)];
            bool differs = false;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h_ - 1) && !differs; ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w_ - 1); ++nx)
                    if (label_[At(nx, ny)] != own) differs = true;
            if (differs) flags_[At(x, y)] |= kMixed;
        }
    // Near: a mixed pixel within k, found along rows of the mixed flags
    // first and then down the columns of that.
    std::vector<uint8_t> across(label_.size(), 0);
    for (int y = mixed.top; y < mixed.bottom; ++y)
        for (int x = near.left; x < near.right; ++x) {
            bool found = false;
            for (int nx = std::max(x - k, 0); nx <= std::min(x + k, w_ - 1) && !found; ++nx)
                found = (flags_[At(nx, y)] & kMixed) != 0;
            across[At(x, y)] = found;
        }
    for (int y = near.top; y < near.bottom; ++y)
        for (int x = near.left; x < near.right; ++x) {
            bool found = false;
            for (int ny = std::max(y - k, 0); ny <= std::min(y + k, h_ - 1) && !found; ++ny) found = across[At(x, ny)] != 0;
            if (found) flags_[At(x, y)] |= kNear;
        }
}

float Likeness(int32_t a, int32_t b) { return Range()(ColorDistance2(a, b)); }

Weights3 SpatialWeights(double offset) {
    Weights3 w{};
    for (int d = -1; d <= 1; ++d) {
        const double t = d - offset;
        w[static_cast<size_t>(d + 1)] = static_cast<float>(std::exp(-t * t / (2 * kSpatialSigma * kSpatialSigma)));
    }
    return w;
}

uint8_t Vote(const WorkGrid& grid, int cx, int cy, const Weights3& wx, const Weights3& wy, int32_t color) {
    struct Candidate {
        uint8_t label;
        float spatial;
        int32_t d2;
    };
    std::array<Candidate, 9> c{};
    int n = 0;
    int32_t nearest = INT32_MAX;
    for (int dy = -1; dy <= 1; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= grid.height()) continue;
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx;
            if (x < 0 || x >= grid.width()) continue;
            const int32_t d2 = ColorDistance2(color, grid.PhotoColor(x, y));
            nearest = std::min(nearest, d2);
            c[static_cast<size_t>(n++)] = {grid.Label(x, y), wx[static_cast<size_t>(dx + 1)] * wy[static_cast<size_t>(dy + 1)], d2};
        }
    }
    // Sums per label; the weights are relative to the nearest colour, so a
    // pixel unlike every candidate still goes with the likest.
    std::array<uint8_t, 9> labels{};
    std::array<float, 9> score{};
    int m = 0;
    const RangeTable& range = Range();
    for (int i = 0; i < n; ++i) {
        const Candidate& k = c[static_cast<size_t>(i)];
        const float weight = k.spatial * range(k.d2 - nearest);
        int j = 0;
        while (j < m && labels[static_cast<size_t>(j)] != k.label) ++j;
        if (j == m) labels[static_cast<size_t>(m++)] = k.label;
        score[static_cast<size_t>(j)] += weight;
    }
    // A tie goes to the pixel's own work pixel.
    const uint8_t own = grid.Label(cx, cy);
    uint8_t best = own;
    float bestScore = -1;
    for (int j = 0; j < m; ++j)
        if (labels[static_cast<size_t>(j)] == own) bestScore = score[static_cast<size_t>(j)];
    for (int j = 0; j < m; ++j)
        if (score[static_cast<size_t>(j)] > bestScore) {
            bestScore = score[static_cast<size_t>(j)];
            best = labels[static_cast<size_t>(j)];
        }
    return best;
}

} // namespace master
