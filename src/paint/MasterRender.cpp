// The painted photo at a photo's own resolution: labels from the work
// picture's mask refined by the vote, colours by the recolour rule on each
// pixel's own luma, and with Blend Edges a border blended over about one
// work pixel.
#include "paint/MasterRender.h"

#include <algorithm>
#include <cmath>

#include "imaging/HSLcolor.h"
#include "imaging/Luma.h"
#include "paint/MasterGrid.h"
#include "paint/Recolor.h"

namespace master {

namespace {

uint32_t Word(int32_t color, PixelFormat format) {
    if (format == PixelFormat::ColorValue) return static_cast<uint32_t>(color);
    const HSLcolor::RGB c = HSLcolor::SplitColor(color);
    return 0xFF000000u | static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.green) << 8 |
           static_cast<uint32_t>(c.blue);
}

int32_t LumaOf(int32_t photo) {
    const HSLcolor::RGB c = HSLcolor::SplitColor(photo);
    return imaging::PhotoLuma(c.red, c.green, c.blue);
}

// What each label draws: the photo, or for a box with a reference (as the
// box repaint has it) its recolour per luma, formed on first use.
class Palette {
public:
    Palette(const ColorBoxes& boxes, float refWithout, PixelFormat format)
        : boxes_(boxes), refWithout_(refWithout), format_(format) {}
    bool Paints(int label) {
        const auto i = static_cast<size_t>(label);
        if (label == 0) return false;
        if (!ready_[i]) Prepare(i);
        return paint_[i];
    }
    int32_t Color(int label, int32_t photo) {
        return Paints(label) ? table_[static_cast<size_t>(label)][static_cast<size_t>(LumaOf(photo))] : photo;
    }
    // A run of pixels of one label, written as words.
    void Run(int label, const int32_t* photo, uint32_t* out, int n) {
        if (Paints(label)) {
            const std::array<uint32_t, 256>& words = words_[static_cast<size_t>(label)];
            for (int i = 0; i < n; ++i) out[i] = words[static_cast<size_t>(LumaOf(photo[i]))];
        } else {
            for (int i = 0; i < n; ++i) out[i] = Word(photo[i], format_);
        }
    }

private:
    void Prepare(size_t i) {
        ready_[i] = true;
        const ColorBox& box = boxes_[i];
        paint_[i] = box.reference != 0;
        if (!paint_[i]) return;
        const DrawColor draw = BoxDrawColor(box, refWithout_);
        for (int32_t lum = 0; lum < 256; ++lum) {
            table_[i][static_cast<size_t>(lum)] = RecolorOf(lum, draw);
            words_[i][static_cast<size_t>(lum)] = Word(table_[i][static_cast<size_t>(lum)], format_);
        }
    }
    const ColorBoxes& boxes_;
    float refWithout_;
    PixelFormat format_;
    std::array<bool, kColorBoxCount + 1> ready_{}, paint_{};
    std::array<std::array<int32_t, 256>, kColorBoxCount + 1> table_{};
    std::array<std::array<uint32_t, 256>, kColorBoxCount + 1> words_{};
};

// (1 - t) a + t b per channel, to the nearest level.
int32_t Mix(int32_t a, int32_t b, double t) {
    const HSLcolor::RGB p = HSLcolor::SplitColor(a), q = HSLcolor::SplitColor(b);
    auto one = [t](int32_t u, int32_t v) { return static_cast<int32_t>(std::nearbyint((1 - t) * u + t * v)); };
    return HSLcolor::JoinColor(one(p.red, q.red), one(p.green, q.green), one(p.blue, q.blue));
}

// Labels of a block of photo pixels, and the border search of the blend.
struct LabelBlock {
    PixelRect r;
    std::vector<uint8_t> label;
    uint8_t At(int x, int y) const { return label[static_cast<size_t>((x - r.left) + r.width() * (y - r.top))]; }

    // The nearest pixel of another label straight left, right, up or down
    // within `reach`: the distance to the border (half a pixel short of
    // that pixel), its label and where it lies. False when there is none.
    struct Found {
        double distance = 0;
        uint8_t label = 0;
        int x = 0, y = 0;
    };
    bool Border(int x, int y, int reach, Found& out) const {
        const uint8_t own = At(x, y);
        Found axis[2];
        bool seen[2] = {false, false};
        const int steps[4][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}};
        for (const auto& s : steps) {
            for (int k = 1; k <= reach; ++k) {
                const int nx = x + s[0] * k, ny = y + s[1] * k;
                if (nx < r.left || nx >= r.right || ny < r.top || ny >= r.bottom) break;
                const uint8_t l = At(nx, ny);
                if (l == own) continue;
                Found& f = axis[s[2]];
                if (!seen[s[2]] || k - 0.5 < f.distance) f = {k - 0.5, l, nx, ny}, seen[s[2]] = true;
                break;
            }
        }
        if (!seen[0] && !seen[1]) return false;
        if (seen[0] && seen[1]) {
            // A straight border crossing the row and the column there lies
            // this far away.
            const double a = axis[0].distance, b = axis[1].distance;
            out = a <= b ? axis[0] : axis[1];
            out.distance = a * b / std::sqrt(a * a + b * b);
        } else {
            out = seen[0] ? axis[0] : axis[1];
        }
        return true;
    }
};

// Column tables: the vote's weights of each photo column, and the runs of
// columns that fall in one work column.
struct Columns {
    struct Run {
        int cell, from, to;
    };
    int first = 0;
    std::vector<Weights3> weights;
    std::vector<Run> runs;
    Columns(const Geometry& geo, int from, int to) : first(from) {
        for (int x = from; x < to; ++x) {
            const int c = geo.CellX(x);
            weights.push_back(SpatialWeights((x + 0.5) * geo.fx - (c + 0.5)));
            if (runs.empty() || runs.back().cell != c)
                runs.push_back({c, x, x + 1});
            else
                runs.back().to = x + 1;
        }
    }
};

// The labels of `r`: every pixel of a mixed work pixel by the vote, the
// rest its work pixel's.
void FillLabels(const Picture& photo, const Geometry& geo, const WorkGrid& grid, const Columns& cols, LabelBlock& block) {
    block.label.resize(static_cast<size_t>(block.r.width()) * block.r.height());
    uint8_t* out = block.label.data() - block.r.left;
    for (int y = block.r.top; y < block.r.bottom; ++y, out += block.r.width()) {
        const int cy = geo.CellY(y);
        const Weights3 wy = SpatialWeights((y + 0.5) * geo.fy - (cy + 0.5));
        const int32_t* row = photo.data() + static_cast<size_t>(photo.width()) * y;
        for (const Columns::Run& run : cols.runs) {
            const int from = std::max(run.from, block.r.left), to = std::min(run.to, block.r.right);
            if (from >= to) continue;
            if (!grid.Mixed(run.cell, cy)) {
                std::fill(out + from, out + to, grid.Label(run.cell, cy));
                continue;
            }
            for (int x = from; x < to; ++x)
                out[x] = Vote(grid, run.cell, cy, cols.weights[static_cast<size_t>(x - cols.first)], wy, row[x]);
        }
    }
}

constexpr int kBandRows = 64;

} // namespace

void Render(const Picture& photo, const Workspace& ws, PixelRect rect, const RenderTarget& target) {
    Render(photo, ws, ws.Boxes, rect, target);
}

void Render(const Picture& photo, const Workspace& ws, const ColorBoxes& boxes, PixelRect rect,
            const RenderTarget& target) {
    rect = {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, photo.width()),
            std::min(rect.bottom, photo.height())};
    if (rect.empty()) return;
    const Geometry geo(photo.width(), photo.height(), ws);
    if (geo.w <= 0 || geo.h <= 0) {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                target.pixels[static_cast<size_t>(y - rect.top) * target.stride + (x - rect.left)] =
                    Word(photo.pixel(x, y), target.format);
        return;
    }
    const int reach = geo.reach;
    const PixelRect outer{std::max(rect.left - reach, 0), std::max(rect.top - reach, 0),
                          std::min(rect.right + reach, geo.W), std::min(rect.bottom + reach, geo.H)};
    const PixelRect cells{geo.CellX(outer.left), geo.CellY(outer.top), geo.CellX(outer.right - 1) + 1,
                          geo.CellY(outer.bottom - 1) + 1};
    const WorkGrid grid(ws, geo, cells);
    const Columns cols(geo, outer.left, outer.right);
    Palette palette(boxes, ws.RefLum, target.format);
    LabelBlock block;

    for (int top = rect.top; top < rect.bottom; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, rect.bottom);
        block.r = {outer.left, std::max(top - reach, 0), outer.right, std::min(bottom + reach, geo.H)};
        FillLabels(photo, geo, grid, cols, block);
        for (int y = top; y < bottom; ++y) {
            const int cy = geo.CellY(y);
            const int32_t* row = photo.data() + static_cast<size_t>(photo.width()) * y;
            uint32_t* out = target.pixels + static_cast<size_t>(y - rect.top) * target.stride - rect.left;
            for (const Columns::Run& run : cols.runs) {
                const int from = std::max(run.from, rect.left), to = std::min(run.to, rect.right);
                if (from >= to) continue;
                // A work pixel away from every border draws its own box.
                if (!grid.Near(run.cell, cy)) {
                    palette.Run(grid.Label(run.cell, cy), row + from, out + from, to - from);
                    continue;
                }
                for (int x = from; x < to; ++x) {
                    int32_t color = palette.Color(block.At(x, y), row[x]);
                    LabelBlock::Found border;
                    if (reach > 0 && block.Border(x, y, reach, border)) {
                        // Blended over about one work pixel where paint ends on
                        // flat colour; where it ends on an edge of the photo,
                        // the edge is the border and stays sharp.
                        const int32_t across = photo.pixel(border.x, border.y);
                        const double t = (0.5 - border.distance / geo.scale) * Likeness(row[x], across);
                        if (t > 0) color = Mix(color, palette.Color(border.label, row[x]), t);
                    }
                    out[x] = Word(color, target.format);
                }
            }
        }
    }
}

Picture RenderWhole(const Picture& photo, const Workspace& ws) {
    Picture out(photo.width(), photo.height());
    Render(photo, ws, {0, 0, photo.width(), photo.height()},
           {reinterpret_cast<uint32_t*>(out.data()), photo.width(), PixelFormat::ColorValue});
    return out;
}

PixelRect AffectedRect(PixelRect cells, int photoWidth, int photoHeight, const Workspace& ws) {
    const Geometry geo(photoWidth, photoHeight, ws);
    if (cells.empty() || geo.w <= 0 || geo.h <= 0) return {};
    // A work pixel's label and colour take part in the votes of its eight
    // neighbours; the blend reaches `reach` photo pixels beyond those.
    const int r = geo.reach;
    return {std::max(geo.FirstX(cells.left - 1) - r, 0), std::max(geo.FirstY(cells.top - 1) - r, 0),
            std::min(geo.EndX(cells.right + 1) + r, photoWidth), std::min(geo.EndY(cells.bottom + 1) + r, photoHeight)};
}

} // namespace master
