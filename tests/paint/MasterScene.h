#pragma once
// A photo drawn at several times the work picture's size, the work picture
// fitted from it and analysed as an opened photo is, and strokes painted by
// the mouse handlers: the full-size render's tests and benchmarks.
#include <cstdint>
#include <utility>
#include <vector>

#include "imaging/HSLcolor.h"
#include "paint/MasterRender.h"
#include "paint/PhotoArt.h"
#include "store/Analysis.h"
#include "store/Fit.h"

namespace painttest {

// A little grain of -3..3 levels, the same for every run.
inline int Grain(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % 7) - 3;
}

inline int32_t Grainy(int r, int g, int b, int x, int y) {
    const int n = Grain(x, y);
    auto c = [n](int v) { return std::clamp(v + n, 0, 255); };
    return HSLcolor::JoinColor(c(r), c(g), c(b));
}

template <class ColorAt>
Picture DrawMaster(int width, int height, ColorAt colorAt) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.setPixel(x, y, colorAt(x, y));
    return p;
}

struct MasterScene {
    Workspace ws;
    FakeHost host{ws};
    PaintEngine engine{ws, host};
    Picture master;

    explicit MasterScene(Picture photo) : master(std::move(photo)) {
        ws.Picture2 = store::ScalePicture(master, Workspace::kWidth, Workspace::kHeight);
        ws.Picture1 = ws.Image1 = ws.Picture2;
        store::AnalysePhoto(ws, {});
        ws.PictureLoaded = true;
        ws.ExpandEdges = false;
    }
    void SetBox(int i, int32_t color, int32_t reference) {
        ws.Boxes[static_cast<size_t>(i)] = {"", color, reference};
        ws.CurrentColor = static_cast<int16_t>(i);
        LoadDrawColor(ws, i);
    }
    // A roller stroke through the points, in work-picture pixels.
    void Stroke(const std::vector<std::pair<float, float>>& points) {
        engine.MouseDown(kLeftButton, points.front().first, points.front().second);
        for (const auto& [x, y] : points) engine.MouseMove(kLeftButton, x, y);
        engine.MouseUp(kLeftButton, points.back().first, points.back().second);
    }
    Picture Render() const { return master::RenderWhole(master, ws); }
};

} // namespace painttest
