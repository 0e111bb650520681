/*
 * Recomputes the roller, the edge rendering, edge growth, the eraser and undo and redo with plain
 * loops over a Workspace, as the reference the engine's output is checked against. Painter holds
 * only a reference to the Workspace, and all state lives there: the stroke and colour masks,
 * Picture1 being painted, Picture2 as the untouched photo, the luma and the six analysis planes,
 * and the loaded paint in PaintHue, PaintSat, PaintLum and RefLum. Recolor is the one place a
 * pixel gets paint, from its luma and whatever paint is loaded. The blending steps therefore load
 * a mixed paint before calling it and reload the current box afterwards. A stroke opens with
 * BeginStroke, which seeds the match colour and rolls at the press point, and closes with
 * EndStroke.
 */
#pragma once
// The painting steps written out the plain way, one pixel and one call at a
// time, with no caches and no tables: the engine's results must equal these
// bit for bit. Only what the roller, the rendering and the history need.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "imaging/ReferenceHSL.h"
#include "paint/Workspace.h"

namespace reference {

struct Painter {
    Workspace& ws;

    int maxX() const { return static_cast<int>(std::nearbyint(ws.MaxX)); }
    int maxY() const { return static_cast<int>(std::nearbyint(ws.MaxY)); }
    // One short of the far edge, so the edge passes can read all four neighbours of every pixel
    // they visit.
    int innerMaxX() const { return static_cast<int>(std::nearbyint(ws.MaxX - 1.0)); }
    int innerMaxY() const { return static_cast<int>(std::nearbyint(ws.MaxY - 1.0)); }
    // Boxes outside 1..12 read as kButtonFace with reference 0, so Drawable is false for them. A
    // negative index, as chalk stores, is taken by its magnitude.
    int32_t BoxColor(int i) const { return i >= 1 && i <= 12 ? ws.Boxes[static_cast<size_t>(i)].color : kButtonFace; }
    int32_t BoxReference(int i) const { return i >= 1 && i <= 12 ? ws.Boxes[static_cast<size_t>(i)].reference : 0; }
    bool Drawable(int i) const { return BoxColor(std::abs(i)) != kButtonFace && BoxReference(std::abs(i)) != 0; }

    void SetPaint(const HSLcolor::HSL& c) { ws.PaintHue = c.hue; ws.PaintSat = c.sat; ws.PaintLum = c.lum; }
    // A box with reference 0 leaves RefLum as it was, so the previous paint's luma anchor carries
    // over.
    void LoadDraw(int i) {
        i = std::abs(i);
        if (i < 1 || i > 12) return;
        SetPaint(RGBToHSL(Split(ws.Boxes[static_cast<size_t>(i)].color).red, Split(ws.Boxes[static_cast<size_t>(i)].color).green,
                          Split(ws.Boxes[static_cast<size_t>(i)].color).blue));
        const int32_t ref = ws.Boxes[static_cast<size_t>(i)].reference;
        if (ref != 0) ws.RefLum = RGBToHSL(Split(ref).red, Split(ref).green, Split(ref).blue).lum;
    }

    void Recolor(int x, int y) {
        if (x < 0 || y < 0 || x >= ws.Picture1.width() || y >= ws.Picture1.height()) return;
        const int32_t lum = ws.Luma(x, y);
        // Lighter pixels rise more steeply than darker ones fall: with RefLum 100 and PaintLum 90,
        // luma 120 gives d 20 and l = 90 + 20^1.15 ≈ 121.3, while luma 80 gives 90 - 20 = 70.
        const float d = static_cast<float>(lum - static_cast<double>(ws.RefLum));
        const double e = d > 0.0f ? static_cast<double>(1.15f) : 1.0;
        const double sign = d > 0.0f ? 1.0 : (d < 0.0f ? -1.0 : 0.0);
        float l = static_cast<float>(sign * std::pow(std::fabs(static_cast<double>(d)), e) + ws.PaintLum);
        if (l > 255.0f) l = 255.0f;
        if (l < 0.0f) l = 0.0f;
        // Saturation scales with the square of the luma ratio: luma 100, RefLum 100 and PaintSat
        // 200 give (100/101)^2 × 200 ≈ 196.06, which rounds to 196 and is then clamped to 0..255.
        const double s = std::nearbyint(std::pow(lum / (static_cast<double>(ws.RefLum) + 1.0), 2.0) * ws.PaintSat);
        const float sat = s > 255.0 ? 255.0f : s < 0.0 ? 0.0f : static_cast<float>(s);
        ws.Picture1.setPixel(x, y, Join(HSLToRGB(ws.PaintHue, sat, l)));
        ws.PictureModified = true;
    }
    void Restore(int x, int y) { ws.Picture1.setPixel(x, y, ws.Picture2.pixel(x, y)); }

    // --- Roller ---
    void UpdateMatch(int x, int y) {
        // A running mean weighted by MatchWeight: with weight 3, a mean of 100 and a plane value
        // of 140 become (300 + 140) / 4 = 110, so the colour being matched drifts with each
        // painted pixel.
        for (int i = 0; i < 6; ++i) {
            float& m = ws.MatchColor[static_cast<size_t>(i)];
            m = static_cast<float>((m * static_cast<double>(ws.MatchWeight) + ws.Plane(x, y, i)) / (ws.MatchWeight + 1.0));
        }
    }
    bool Painted(int x, int y) const { return ws.ColorPlane(x, y) == ws.CurrentColor && ws.Stroke(x, y) > 0; }
    void PaintPixel(int x, int y) {
        if (x < 0 || y < 0 || x > maxX() || y > maxY()) return;
        // Under ProtectPaint an already painted pixel keeps its paint; if it belongs to this
        // stroke it still feeds the match colour.
        if (ws.ProtectPaint && ws.Stroke(x, y) > 0) {
            if (ws.Stroke(x, y) == ws.StrokeNumber) UpdateMatch(x, y);
            return;
        }
        // Paint spreads only from a 4-neighbour painted in the current box with a positive stroke,
        // so a stroke grows out from its seed. Chalk, stored as a negative box, never seeds it.
        if (!((x > 0 && Painted(x - 1, y)) || (x < maxX() && Painted(x + 1, y)) || (y > 0 && Painted(x, y - 1)) ||
              (y < maxY() && Painted(x, y + 1))))
            return;
        int mismatches = 0;
        for (int i = 0; i < 6; ++i) {
            const int32_t m = static_cast<int32_t>(std::nearbyint(ws.MatchColor[static_cast<size_t>(i)]));
            const int32_t t = ws.PlaneTolerance[static_cast<size_t>(i)];
            // Each plane's window is the match value ± its tolerance, clipped to 0..255: match 100
            // with tolerance 20 accepts 80..120. One plane outside its window is forgiven; a
            // second rejects the pixel.
            const int32_t low = m > t ? m - t : 0;
            const int32_t high = m < 255 - t ? m + t : 255;
            const int32_t v = ws.Plane(x, y, i);
            if (v < low || v > high) mismatches += 1;
            if (mismatches == 2) return;
        }
        ws.Stroke(x, y) = static_cast<int16_t>(ws.StrokeNumber);
        ws.ColorPlane(x, y) = ws.CurrentColor;
        UpdateMatch(x, y);
        Recolor(x, y);
        // The stroke's bounding box, which ExpandEdges later searches.
        ws.StrokeLeft = static_cast<int16_t>(std::min<int>(ws.StrokeLeft, x));
        ws.StrokeRight = static_cast<int16_t>(std::max<int>(ws.StrokeRight, x));
        ws.StrokeTop = static_cast<int16_t>(std::min<int>(ws.StrokeTop, y));
        ws.StrokeBottom = static_cast<int16_t>(std::max<int>(ws.StrokeBottom, y));
    }
    void RollerAt(int x, int y) {
        // Rings widen one pixel at a time around the point, 5 or 20 of them, each walked top,
        // right, bottom, left. The order matters because each painted pixel both lets its
        // neighbours qualify and moves the match colour. Clamped rings at an edge walk that row or
        // column again, and the centre is left to BeginStroke.
        const int rings = ws.WideRoller ? 20 : 5;
        int left = x, right = x, top = y, bottom = y;
        for (int ring = 1; ring <= rings; ++ring) {
            left = std::max(left - 1, 0);
            right = std::min(right + 1, maxX());
            top = std::max(top - 1, 0);
            bottom = std::min(bottom + 1, maxY());
            for (int i = left; i <= right; ++i) PaintPixel(i, top);
            for (int j = top; j <= bottom; ++j) PaintPixel(right, j);
            for (int i = right; i >= left; --i) PaintPixel(i, bottom);
            for (int j = bottom; j >= top; --j) PaintPixel(left, j);
        }
    }
    void BeginStroke(int x, int y) {
        if (ws.BlendEdges) RenderEdges(2);
        ++ws.StrokeNumber;
        for (int i = 0; i < 6; ++i) ws.MatchColor[static_cast<size_t>(i)] = static_cast<float>(ws.Plane(x, y, i));
        ws.StrokeLeft = ws.StrokeRight = static_cast<int16_t>(x);
        ws.StrokeTop = ws.StrokeBottom = static_cast<int16_t>(y);
        // The press point takes the paint unless ProtectPaint keeps a pixel already painted.
        if (ws.Stroke(x, y) < 1 || !ws.ProtectPaint) {
            ws.Stroke(x, y) = static_cast<int16_t>(ws.StrokeNumber);
            ws.ColorPlane(x, y) = ws.CurrentColor;
            Recolor(x, y);
        }
        RollerAt(x, y);
        ws.RedoEnabled = false;
    }
    void EndStroke() {
        ws.UndoEnabled = true;
        // Growing first lets the blend include the rim that ExpandEdges adds.
        if (ws.ExpandEdges) ExpandEdges();
        if (ws.BlendEdges) RenderEdges(2);
    }

    // --- Rendering ---
    static HSLcolor::RGB Mix(const HSLcolor::RGB& own, const HSLcolor::RGB& other) {
        // Weights its own colour two to one: own 90 and other 30 give (180 + 30) / 3 = 70.
        auto one = [](int32_t a, int32_t b) { return static_cast<int32_t>(std::nearbyint((2.0 * a + b) / 3.0)); };
        return {one(own.red, other.red), one(own.green, other.green), one(own.blue, other.blue)};
    }
    static HSLcolor::HSL ToHSL(const HSLcolor::RGB& c) { return RGBToHSL(c.red, c.green, c.blue); }
    // Loads a paint a third of the way from the photo's colour to box i's, tinting an unpainted
    // pixel beside a stroke. Without a reference, RefLum keeps its last value.
    void BlendOutside(int x, int y, int i) {
        const HSLcolor::RGB m = Mix(Split(ws.Picture2.pixel(x, y)), Split(BoxColor(i)));
        SetPaint(ToHSL(m));
        if (BoxReference(i) == 0) return;
        ws.RefLum = ToHSL(Mix(m, Split(BoxReference(i)))).lum;
    }
    void BlendBoundary(int a, int b) {
        a = std::abs(a);
        b = std::abs(b);
        SetPaint(ToHSL(Mix(Split(BoxColor(a)), Split(BoxColor(b)))));
        ws.RefLum = ToHSL(Mix(Split(BoxReference(a)), Split(BoxReference(b)))).lum;
    }
    // Repaints every stroked pixel of box i, chalk included since boxes are compared by magnitude,
    // then reloads the current box.
    void RepaintColor(int i) {
        if (i == 0) return;
        i = std::abs(i);
        if (i > 12 || BoxReference(i) == 0) return;
        LoadDraw(i);
        for (int x = 0; x <= maxX(); ++x)
            for (int y = 0; y <= maxY(); ++y)
                if (std::abs(ws.ColorPlane(x, y)) == i && ws.Stroke(x, y) > 0) Recolor(x, y);
        LoadDraw(ws.CurrentColor);
        ws.PictureModified = true;
    }
    void RenderEdges(int mode) {
        // Mode 1 draws edges plainly, mode 2 blends them, and 0 picks by BlendEdges. The border
        // rows and columns are skipped, so every visited pixel has four neighbours.
        if (mode == 0) mode = ws.BlendEdges ? 2 : 1;
        for (int x = 1; x <= innerMaxX(); ++x) {
            for (int y = 1; y <= innerMaxY(); ++y) {
                const int n[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                if (ws.Stroke(x, y) < 1) {
                    int k = 0;
                    // The first neighbour with a positive box decides, taken left, right, up,
                    // down. If that neighbour's stroke is not positive, k is 0 and the pixel is
                    // left as it is.
                    for (const auto& p : n) {
                        if (ws.ColorPlane(p[0], p[1]) > 0) {
                            k = ws.Stroke(p[0], p[1]) < 1 ? 0 : ws.ColorPlane(p[0], p[1]);
                            break;
                        }
                    }
                    if (k == 0) continue;
                    if (mode == 1 || !Drawable(k)) {
                        Restore(x, y);
                    } else {
                        BlendOutside(x, y, k);
                        Recolor(x, y);
                    }
                } else {
                    const int own = ws.ColorPlane(x, y);
                    int k = 0;
                    // The first neighbour whose box value differs decides, even if that value is
                    // 0, in which case the pixel is skipped.
                    for (const auto& p : n) {
                        if (ws.ColorPlane(p[0], p[1]) != own) {
                            k = std::abs(ws.ColorPlane(p[0], p[1]));
                            break;
                        }
                    }
                    if (k == 0) continue;
                    // Two drawable boxes meet in a blended paint. In plain mode the pixel takes
                    // its own box's paint, which undoes any blend; every other case shows the
                    // photo.
                    if (mode == 2 && Drawable(own) && Drawable(k)) {
                        BlendBoundary(own, k);
                        Recolor(x, y);
                    } else if (mode == 1 && Drawable(own)) {
                        LoadDraw(own);
                        Recolor(x, y);
                    } else {
                        Restore(x, y);
                    }
                }
            }
        }
        // Blending left a mixed paint loaded, so the current box is loaded back.
        LoadDraw(ws.CurrentColor);
    }

    // --- Edge tools and history ---
    void ExpandEdges() {
        const int n = ws.StrokeNumber;
        if (n < 1) return;
        // The box grows by one and is clamped to 1..innerMax, so the neighbour reads below stay
        // inside the picture.
        ws.StrokeLeft = static_cast<int16_t>(std::max(ws.StrokeLeft - 1, 1));
        ws.StrokeRight = static_cast<int16_t>(std::min(ws.StrokeRight + 1, innerMaxX()));
        ws.StrokeTop = static_cast<int16_t>(std::max(ws.StrokeTop - 1, 1));
        ws.StrokeBottom = static_cast<int16_t>(std::min(ws.StrokeBottom + 1, innerMaxY()));
        std::vector<std::pair<int, int>> grown;
        for (int x = ws.StrokeLeft; x <= ws.StrokeRight; ++x)
            for (int y = ws.StrokeTop; y <= ws.StrokeBottom; ++y) {
                // Any pixel without a positive stroke next to stroke n joins it, with no tolerance
                // check.
                if (ws.Stroke(x, y) > 0) continue;
                if (ws.Stroke(x - 1, y) == n || ws.Stroke(x + 1, y) == n || ws.Stroke(x, y - 1) == n || ws.Stroke(x, y + 1) == n) {
                    grown.emplace_back(x, y);
                    ws.ColorPlane(x, y) = ws.CurrentColor;
                    Recolor(x, y);
                }
            }
        // Stroke numbers are written only after the scan, so pixels grown in this pass do not grow
        // further, and the rim is one pixel wide.
        for (const auto& [x, y] : grown) ws.Stroke(x, y) = static_cast<int16_t>(n);
    }
    void EraseAt(int x, int y) {
        // Puts a 7 x 7 square, clipped at the edges, back to the photo. Stroked pixels there get
        // -(StrokeNumber + 1), the marker the next Redo looks for.
        for (int j = std::max(y - 3, 0); j <= std::min(y + 3, maxY()); ++j)
            for (int i = std::max(x - 3, 0); i <= std::min(x + 3, maxX()); ++i) {
                if (ws.Stroke(i, j) > 0) {
                    ws.Stroke(i, j) = static_cast<int16_t>(-(ws.StrokeNumber + 1));
                    ws.RedoEnabled = true;
                }
                Restore(i, j);
            }
        ws.PictureModified = true;
    }
    void Undo() {
        if (ws.StrokeNumber == 0) return;
        // Blended edges are drawn plainly before stroke n is lifted and blended again afterwards,
        // around what remains.
        if (ws.BlendEdges) RenderEdges(1);
        const int n = ws.StrokeNumber;
        for (int x = 0; x <= maxX(); ++x)
            for (int y = 0; y <= maxY(); ++y) {
                int16_t& s = ws.Stroke(x, y);
                if (s == n) {
                    s = static_cast<int16_t>(-n);
                    Restore(x, y);
                } else if (s < 0 && s > -n) {
                    s = 0;
                }
            }
        if (ws.BlendEdges) RenderEdges(2);
        ws.StrokeNumber = n - 1;
        if (ws.StrokeNumber == 0) ws.UndoEnabled = false;
        ws.RedoEnabled = true;
        ws.PictureModified = true;
    }
    void Redo() {
        // Starts from the current box's paint and reloads only when the box changes between
        // successive pixels in scan order.
        int last = ws.CurrentColor;
        bool more = false;
        // The stroke number rises even when no pixel carries -n.
        const int n = ++ws.StrokeNumber;
        for (int x = 0; x <= maxX(); ++x)
            for (int y = 0; y <= maxY(); ++y) {
                if (ws.Stroke(x, y) == -n) {
                    ws.Stroke(x, y) = static_cast<int16_t>(n);
                    const int k = std::abs(ws.ColorPlane(x, y));
                    if (k != last) {
                        last = k;
                        LoadDraw(k);
                    }
                    Recolor(x, y);
                } else if (ws.Stroke(x, y) < -n) {
                    // A marker below -n means further strokes can still be redone.
                    more = true;
                }
            }
        // If another box was loaded last, the current box's paint is restored from its colour and
        // reference before the edges are redrawn.
        if (last != ws.CurrentColor && BoxReference(last) != 0) {
            SetPaint(ToHSL(Split(BoxColor(ws.CurrentColor))));
            ws.RefLum = ToHSL(Split(BoxReference(ws.CurrentColor))).lum;
        }
        RenderEdges(0);
        ws.UndoEnabled = true;
        ws.RedoEnabled = more;
        ws.PictureModified = true;
    }
};

} // namespace reference
