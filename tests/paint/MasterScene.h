#pragma once
// A photo drawn at several times the work picture's size, the work picture
// fitted from it and analysed as an opened photo is, and strokes painted by
// the mouse handlers: the full-size render's tests and benchmarks.
#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "imaging/HSLcolor.h"
#include "paint/MasterRender.h"
#include "paint/PhotoArt.h"
#include "store/Analysis.h"
#include "store/Fit.h"

namespace painttest {

// A colour with a little grain of -3..3 levels, the same for every run.
inline int32_t Grainy(int r, int g, int b, int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    const int n = static_cast<int>((h ^ h >> 15) % 7) - 3;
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

// A room at 1600 x 1200: a wall lit from the left, a red door, a wooden
// floor and a white skirting board, with a little grain.
inline int32_t Room(int x, int y) {
    if (y >= 1000) return Grainy(150 - (y - 1000) / 8, 100 - (y - 1000) / 10, 60, x, y);
    if (y >= 960) return Grainy(235, 232, 225, x, y);
    if (x >= 900 && x < 1240 && y >= 300) return Grainy(170, 45 + (y - 300) / 40, 40, x, y);
    return Grainy(215 - x / 20, 205 - x / 24, 170 - x / 30, x, y);
}

// Boxes 1 and 2, each with its reference taken from the photo where its
// first stroke starts, and a few random strokes for each.
inline void PaintRandomly(MasterScene& scene, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> across(10, 390), down(10, 290), step(-6, 6);
    scene.ws.Boxes[1] = {"", HSLcolor::JoinColor(70, 130, 180), 0};
    scene.ws.Boxes[2] = {"", HSLcolor::JoinColor(190, 80, 60), 0};
    for (int s = 0; s < 6; ++s) {
        const int box = 1 + s % 2;
        std::vector<std::pair<float, float>> path{{across(random), down(random)}};
        for (int i = 0; i < 10; ++i)
            path.emplace_back(std::clamp(path.back().first + step(random), 1.0f, 398.0f),
                              std::clamp(path.back().second + step(random), 1.0f, 298.0f));
        const int x = static_cast<int>(path.front().first), y = static_cast<int>(path.front().second);
        const ColorBox& b = scene.ws.Boxes[static_cast<size_t>(box)];
        scene.SetBox(box, b.color, b.reference != 0 ? b.reference : scene.ws.Picture2.pixel(x, y));
        scene.Stroke(path);
    }
}

} // namespace painttest
