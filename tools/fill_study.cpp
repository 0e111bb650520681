// How many clicks the roller and the fill need to paint a surface, and how
// much paint lands beside it: two rendered scenes (a facade of panels with
// shadow lines, windows, a canopy and a tree; a room wall lit by a lamp,
// with a window and a light switch), a simulated user who always presses in
// the middle of the largest unpainted part of the surface, and the counts.
//   cmake --build build --target fill_study && build/fill_study [folder]
// With a folder, it also writes each scene and its result as PNG files.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "imaging/HSLcolor.h"
#include "paint/DrawColor.h"
#include "paint/PaintEngine.h"
#include "paint/Tools.h"
#include "store/Analysis.h"

namespace {

// Every scene buffer is kW × kH and indexed as x + kW * y.
constexpr int kW = Workspace::kWidth, kH = Workspace::kHeight;

struct Scene {
    std::string name;
    std::vector<float> r, g, b;   // linear-ish 0..255 before noise
    std::vector<char> surface;    // 1 where the surface to be painted lies
    Scene() : r(kW * kH), g(kW * kH), b(kW * kH), surface(kW * kH, 0) {}
    // No bounds check: x and y must lie inside kW × kH.
    void Set(int x, int y, float R, float G, float B, bool onSurface) {
        const int i = x + kW * y;
        r[i] = R; g[i] = G; b[i] = B;
        surface[i] = onSurface;
    }
};

// Soft blotches of a concrete or plaster texture, -1..1.
float Blotch(int x, int y, float seed) {
    // The three terms have amplitudes 0.5, 0.3 and 0.2, so the sum stays within -1..1. `seed`
    // shifts the phases, so each caller gets its own pattern.
    return 0.5f * std::sin(x * 0.07f + seed) * std::cos(y * 0.05f - seed) + 0.3f * std::sin((x + 2 * y) * 0.13f + 3 * seed) +
           0.2f * std::cos((3 * x - y) * 0.21f + seed);
}

Scene Facade() {
    Scene s;
    s.name = "facade";
    // A fixed seed gives the same panel tints on every run, which keeps results comparable.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> tint(-6, 6);
    float panelTint[8][8];
    for (auto& row : panelTint) for (float& t : row) t = tint(rng);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Sky fills the top 40 rows, the left 20 columns and the columns from 380 on. The
            // facade is what lies between.
            if (y < 40 || x < 20 || x >= 380) {  // sky, lighter toward the horizon
                const float t = y / 300.0f;
                s.Set(x, y, 150 + 60 * t, 190 + 35 * t, 232 + 8 * t, false);
                continue;
            }
            // Panels are 60 × 52 pixels starting at (20, 40); lx and ly are positions within a
            // panel. For (100, 100): panel (1, 1), lx 20, ly 8.
            const int px = (x - 20) / 60, py = (y - 40) / 52, lx = (x - 20) % 60, ly = (y - 40) % 52;
            // Light falls off to the right and down. It is 1.06 at the facade's top-left and 0.90
            // at x = 380 on the top row.
            const float light = 1.06f - 0.16f * (x - 20) / 360.0f - 0.05f * (y - 40) / 260.0f;
            const float t = panelTint[px][py] + 4 * Blotch(x, y, 1.3f);
            float R = (202 + t) * light, G = (190 + t) * light, B = (168 + t) * light;
            // Each panel's first row and column are the joint; the next row and column are its
            // shadow.
            if (lx == 0 || ly == 0) { R *= 0.72f; G *= 0.72f; B *= 0.72f; }            // the joint
            else if (ly == 1 || lx == 1) { R *= 0.88f; G *= 0.88f; B *= 0.88f; }       // its shadow
            // The window takes lx 18..43 and ly 12..41 of each panel. It has a 2-pixel frame and a
            // mullion at lx 30, and none of it is surface.
            const bool window = lx >= 18 && lx < 44 && ly >= 12 && ly < 42;
            if (window) {
                const bool frame = lx < 20 || lx >= 42 || ly < 14 || ly >= 40 || lx == 30;
                if (frame) s.Set(x, y, 236, 236, 230, false);
                else s.Set(x, y, 55 + (ly - 14) * 1.5f, 66 + (ly - 14) * 1.4f, 84 + (lx - 20) * 0.8f, false);
                continue;
            }
            // This is the only place a pixel is marked as surface. The drainpipe, canopy and tree
            // below overwrite it as off-surface.
            s.Set(x, y, R, G, B, true);
        }
    // A drainpipe, a canopy over the entrance and a tree in front.
    for (int y = 40; y < kH; ++y)
        for (int x = 196; x < 199; ++x) s.Set(x, y, 120 + 30 * (x - 196), 124 + 30 * (x - 196), 128 + 30 * (x - 196), false);
    for (int y = 246; y < kH; ++y)
        for (int x = 110; x < 290; ++x) {
            // The canopy is 12 rows striped every 10 columns. Below it, columns 151..249 form a
            // dark doorway.
            if (y < 258) s.Set(x, y, ((x / 10) % 2) ? 160 : 240, ((x / 10) % 2) ? 58 : 238, ((x / 10) % 2) ? 48 : 232, false);
            else if (x > 150 && x < 250) s.Set(x, y, 40, 38, 36, false);
        }
    for (int y = 180; y < kH; ++y)
        for (int x = 280; x < kW; ++x) {
            const float d = std::hypot(x - 345.0f, y - 235.0f) + 8 * Blotch(x, y, 4.0f);
            // The tree is a blotchy disc of radius about 48 around (345, 235), plus a trunk below
            // y 270.
            if (d < 48 || (x > 338 && x < 350 && y > 270)) {
                const float leaf = 20 * Blotch(3 * x, 3 * y, 2.0f);
                s.Set(x, y, 60 + leaf, 105 + leaf, 45 + leaf / 2, false);
            }
        }
    return s;
}

Scene RoomWall() {
    Scene s;
    s.name = "room wall";
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (y < 28) { s.Set(x, y, 236, 234, 228, false); continue; }                     // ceiling
            if (y < 32) { s.Set(x, y, 215, 212, 205, false); continue; }                     // cornice
            if (y >= 252) { const float grain = 14 * std::sin(y * 0.9f + std::sin(x * 0.02f) * 3);
                            s.Set(x, y, 140 + grain, 100 + grain * 0.7f, 62 + grain * 0.4f, false); continue; }  // floor
            if (y >= 240) { s.Set(x, y, 230, 228, 220, false); continue; }                   // skirting
            // Lamp light from the upper right falls off across the wall.
            const float d = std::hypot(x - 320.0f, y - 40.0f);
            // Light is 1.12 at the lamp point (320, 40). It drops by 1 per 420 pixels and floors
            // at 0.7, reached at about 176 pixels away.
            const float light = std::clamp(1.12f - d / 420.0f, 0.7f, 1.12f) + 0.015f * Blotch(x, y, 0.4f);
            bool wall = true;
            float R = 205 * light, G = 186 * light, B = 160 * light;
            if (x >= 60 && x < 180 && y >= 60 && y < 190) {                                    // window
                wall = false;
                // The window has a 6-pixel frame plus cross bars 3 pixels wide at x 120 and y 125.
                const bool frame = x < 66 || x >= 174 || y < 66 || y >= 184 || std::abs(x - 120) < 2 || std::abs(y - 125) < 2;
                if (frame) { R = 240; G = 240; B = 236; }
                else if (y < 110) { R = 170 + (y - 66) * 0.5f; G = 200; B = 238; }           // sky
                else { const float leaf = 18 * Blotch(4 * x, 4 * y, 1.0f); R = 70 + leaf; G = 120 + leaf; B = 60; }
            }
            if (x >= 250 && x < 257 && y >= 140 && y < 150) { wall = false; R = 238; G = 236; B = 230; }  // switch
            s.Set(x, y, R, G, B, wall);
        }
    return s;
}

// The photo: the scene softened a little, as a camera and the fitting do, with grain.
void Render(const Scene& s, Workspace& ws, uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<float> grain(0, 3.5f);
    // A 3 × 3 blur with weights 4 at the centre, 2 at the edges and 1 at the corners, totalling
    // 16. Off-image neighbours repeat the border pixel.
    auto soft = [&](const std::vector<float>& c, int x, int y) {
        float sum = 0, weight = 0;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const int xx = std::clamp(x + i, 0, kW - 1), yy = std::clamp(y + j, 0, kH - 1);
                const float w = (i == 0 ? 2.0f : 1.0f) * (j == 0 ? 2.0f : 1.0f);
                sum += w * c[static_cast<size_t>(xx + kW * yy)];
                weight += w;
            }
        return sum / weight;
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // One shared sample `n` per pixel gives grain in brightness. A further 0.3-scale
            // sample per channel adds a little colour. Values are rounded and clamped to 0..255.
            const float n = grain(rng);  // mostly luminance grain, a little colour
            auto byte = [&](float v) { return static_cast<int32_t>(std::clamp(std::nearbyint(v + n + grain(rng) * 0.3f), 0.0f, 255.0f)); };
            ws.Picture2.setPixel(x, y, HSLcolor::JoinColor(byte(soft(s.r, x, y)), byte(soft(s.g, x, y)), byte(soft(s.b, x, y))));
        }
}

// Every callback is empty, so the paint engine runs with no window to refresh or warn through.
struct Host : PaintHost {
    void RefreshPicture() override {}
    void ToolStateChanged() override {}
    void Warning(const std::string&, const std::string&) override {}
    void PumpEvents() override {}
    void SelectColorBox(int) override {}
};

// ShiftThenFill holds shift only on the first click; later clicks are plain fills.
enum class Method { Roller, Fill, ShiftThenFill };
const char* Name(Method m) { return m == Method::Roller ? "wide roller" : m == Method::Fill ? "fill" : "shift+fill, then fill"; }

// outside: painted pixels off the surface; far: those of them more than one
// pixel from it (Expand Edges adds a one-pixel border by design).
struct Result { int clicks = 0; double coverage = 0; int outside = 0, far = 0; };

// The unpainted surface pixel farthest (in rings) from anything else: where a
// careful user presses next. Pixels already pressed are passed over.
bool NextPress(const Workspace& ws, const Scene& s, const std::vector<char>& pressed, int& px, int& py) {
    // A two-pass distance: each open pixel takes one more than the smallest neighbour seen in its
    // pass. Non-surface or already painted pixels are 0. In a 3-wide open strip, the middle gets 2
    // and the sides 1.
    std::vector<int> d(kW * kH);
    auto open = [&](int x, int y) { const int i = x + kW * y; return s.surface[i] && ws.Stroke(x, y) <= 0; };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int v = 0;
            if (open(x, y)) {
                // The forward pass looks left, up and up-left. A neighbour beyond the left or top
                // edge counts as 0, so those edges bound the open area.
                v = 1 + std::min(x > 0 ? d[x - 1 + kW * y] : 0, y > 0 ? d[x + kW * (y - 1)] : 0);
                if (x > 0 && y > 0) v = std::min(v, 1 + d[x - 1 + kW * (y - 1)]);
            }
            d[x + kW * y] = v;
        }
    int best = 0;
    // The backward pass looks right, down and down-right. Because the test is strictly greater,
    // ties go to the first pixel met from the bottom-right, and pressed pixels are never picked.
    for (int y = kH - 1; y >= 0; --y)
        for (int x = kW - 1; x >= 0; --x) {
            int& v = d[x + kW * y];
            if (v == 0) continue;
            if (x < kW - 1) v = std::min(v, 1 + d[x + 1 + kW * y]);
            if (y < kH - 1) v = std::min(v, 1 + d[x + kW * (y + 1)]);
            if (x < kW - 1 && y < kH - 1) v = std::min(v, 1 + d[x + 1 + kW * (y + 1)]);
            if (v > best && !pressed[x + kW * y]) { best = v; px = x; py = y; }
        }
    // Returns false when no unpressed open pixel remains. In that case px and py are left as they
    // were.
    return best > 0;
}

// Each call builds its own Workspace and engine, so runs do not share paint. Seed 11 gives every
// method and kind the same photo of a scene.
Result Study(const Scene& s, Method method, PaintKind kind, const QString& folder) {
    Workspace ws;
    Host host;
    PaintEngine engine(ws, host);
    Render(s, ws, 11);
    store::AnalysePhoto(ws, nullptr);
    // The rendered photo is copied into Picture1 and Image1 before painting begins.
    ws.Picture1 = ws.Image1 = ws.Picture2;
    ws.PictureLoaded = true;
    // Blend Edges is off, so the outside and far counts reflect the tool alone.
    ws.BlendEdges = false;
    ws.Boxes[1] = {"", HSLcolor::JoinColor(90, 150, 190), 0};
    LoadDrawColor(ws, 1);
    kind == PaintKind::Dry ? SelectDryPaint(ws) : kind == PaintKind::Wet ? SelectWetPaint(ws) : SelectNormalPaint(ws);
    SetSizeTool(ws, method == Method::Roller ? SizeTool::Wide : SizeTool::Fill);
    const int total = static_cast<int>(std::count(s.surface.begin(), s.surface.end(), 1));
    std::vector<char> pressed(kW * kH, 0);
    Result r;
    // Recounts from scratch after each click. Any stroke pixel on the surface is covered. Off the
    // surface it counts as outside, and also as far when none of its four neighbours is surface.
    auto measure = [&] {
        int covered = 0;
        r.outside = r.far = 0;
        auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH && s.surface[x + kW * y]; };
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (ws.Stroke(x, y) <= 0) continue;
                if (on(x, y)) { ++covered; continue; }
                ++r.outside;
                if (!on(x - 1, y) && !on(x + 1, y) && !on(x, y - 1) && !on(x, y + 1)) ++r.far;
            }
        r.coverage = static_cast<double>(covered) / total;
    };
    // Stops at 90% coverage, at 400 clicks, or when no unpainted surface is left to press.
    for (measure(); r.coverage < 0.9 && r.clicks < 400;) {
        int x = 0, y = 0;
        if (!NextPress(ws, s, pressed, x, y)) break;
        pressed[x + kW * y] = 1;
        ++r.clicks;
        const bool shift = method == Method::ShiftThenFill && r.clicks == 1;
        engine.MouseDown(kLeftButton, static_cast<float>(x), static_cast<float>(y), shift);
        if (method == Method::Roller) {
            // The user drags along the row while the roller is over bare surface.
            for (int mx = x + 20; mx < kW && s.surface[mx + kW * y] && ws.Stroke(mx, y) <= 0; mx += 20)
                engine.MouseMove(kLeftButton, static_cast<float>(mx), static_cast<float>(y));
        }
        engine.MouseUp(kLeftButton, static_cast<float>(x), static_cast<float>(y));
        measure();
    }
    if (!folder.isEmpty()) {
        // Writes the photo on the left and Picture1 (the painted result) on the right.
        QImage image(kW * 2, kH, QImage::Format_RGB32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const HSLcolor::RGB a = HSLcolor::SplitColor(ws.Picture2.pixel(x, y));
                const HSLcolor::RGB b = HSLcolor::SplitColor(ws.Picture1.pixel(x, y));
                image.setPixel(x, y, qRgb(a.red, a.green, a.blue));
                image.setPixel(kW + x, y, qRgb(b.red, b.green, b.blue));
            }
        QString file = QString::fromStdString(s.name + "-" + Name(method) + "-" + std::to_string(static_cast<int>(kind)));
        // For example, "shift+fill, then fill" becomes "shift_fill_then_fill", and "room wall"
        // becomes "room_wall".
        file.replace(' ', '_').replace('+', '_').remove(',');
        image.save(folder + "/" + file + ".png");
    }
    return r;
}

// One Normal fill click at (x, y) on a fitted photo, and how much of the
// surface that the work's mask paints with the box under the click it covers.
//   build/fill_study --work "build/PICS/Sample House - Painted" x y
int StudyWork(const QString& work, int x, int y) {
    const QImage photo(work + ".bmo");
    QFile maskFile(work + ".msk");
    if (photo.width() != kW || photo.height() != kH || !maskFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s.bmo or .msk\n", qPrintable(work));
        return 1;
    }
    const QByteArray bytes = maskFile.readAll();
    auto cell = [&](int plane, int cx, int cy) {
        // Each cell is two bytes, read little-endian as a signed 16-bit value. Planes are
        // kMaskPlane cells apart, and a cell beyond the file's end reads as 0.
        const qsizetype at = 2 * (static_cast<qsizetype>(plane) * Workspace::kMaskPlane + cx + Workspace::kMaskWidth * cy);
        return at + 1 < bytes.size() ? static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8) : int16_t{0};
    };
    Workspace ws;
    Host host;
    PaintEngine engine(ws, host);
    for (int j = 0; j < kH; ++j)
        for (int i = 0; i < kW; ++i) {
            const QRgb c = photo.pixel(i, j);
            ws.Picture2.setPixel(i, j, HSLcolor::JoinColor(qRed(c), qGreen(c), qBlue(c)));
        }
    store::AnalysePhoto(ws, nullptr);
    ws.Picture1 = ws.Image1 = ws.Picture2;
    ws.PictureLoaded = true;
    // Expand Edges is also off here, so painted pixels just outside the mask count as outside.
    ws.BlendEdges = ws.ExpandEdges = false;
    ws.Boxes[1] = {"", HSLcolor::JoinColor(90, 150, 190), 0};
    LoadDrawColor(ws, 1);
    SelectNormalPaint(ws);
    SetSizeTool(ws, SizeTool::Fill);
    engine.MouseDown(kLeftButton, static_cast<float>(x), static_cast<float>(y));
    engine.MouseUp(kLeftButton, static_cast<float>(x), static_cast<float>(y));
    // The box under the click chooses the surface: cells with plane 0 above zero and the same
    // plane 1 value.
    const int16_t box = cell(1, x, y);
    int surface = 0, covered = 0, outside = 0, left = kW, right = -1;
    for (int j = 0; j < kH; ++j)
        for (int i = 0; i < kW; ++i) {
            const bool on = cell(0, i, j) > 0 && cell(1, i, j) == box;
            const bool painted = ws.Stroke(i, j) > 0;
            surface += on;
            covered += on && painted;
            outside += !on && painted;
            if (painted) { left = std::min(left, i); right = std::max(right, i); }
        }
    std::printf("surface %d pixels, covered %d (%.1f%%), outside %d, painted columns %d..%d\n", surface, covered,
                100.0 * covered / std::max(surface, 1), outside, left, right);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // "--work" needs exactly four arguments after the program name. Otherwise the first argument,
    // if any, is the folder for PNG output.
    if (argc == 5 && std::string(argv[1]) == "--work") return StudyWork(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("%-10s %-22s %-7s %7s %9s %8s %6s\n", "scene", "method", "paint", "clicks", "coverage", "outside", "far");
    // Two scenes, three paint kinds and three methods give 18 rows. Each scene is built once,
    // before the loops.
    for (const Scene& s : {Facade(), RoomWall()})
        for (const PaintKind kind : {PaintKind::Dry, PaintKind::Normal, PaintKind::Wet})
            for (const Method m : {Method::Roller, Method::Fill, Method::ShiftThenFill}) {
                const Result r = Study(s, m, kind, folder);
                const char* kindName = kind == PaintKind::Dry ? "dry" : kind == PaintKind::Normal ? "normal" : "wet";
                std::printf("%-10s %-22s %-7s %7d %8.1f%% %8d %6d\n", s.name.c_str(), Name(m), kindName, r.clicks, 100 * r.coverage,
                            r.outside, r.far);
            }
    return 0;
}
