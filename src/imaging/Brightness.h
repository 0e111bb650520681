#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "model/ColorBox.h"
#include "model/Picture.h"

struct Workspace;

// Brightness and contrast: a luminance transform around the mean luminance
// of a small preview of the work picture. Hue and saturation of every pixel
// are kept; only its luminance changes, through the colour model.
namespace BrightnessContrast {

inline constexpr int kPreviewWidth = 150;
inline constexpr int kPreviewHeight = 100;
inline constexpr int kScrollMin = 0;
inline constexpr int kScrollMax = 20;

// Draws `source` into `preview`, scaled to the preview's size by area
// averaging: each preview pixel is the mean of the source area it covers,
// every source pixel weighted by how much of it lies inside, per channel,
// to the nearest whole number with ties to even.
void ScaleInto(const Picture& source, Picture& preview);

// What the dialog measures once, as it opens.
struct Measurement {
    int32_t mean = 0;            // M: mean luminance, nearest whole number
    double lmax = 0.0;           // creeping estimates of the brightest and
    double lmin = 255.0;         // darkest luminance, 0.1 per pixel
    int32_t brightnessBase = 1;  // b0: round(M / 25.5), but never 0
    int32_t contrastBase = 0;    // c0: round((Lmax - Lmin) / 25.5); 0 = nothing to adjust
    bool darkPicture = false;    // round(M / 25.5) was 0 and b0 was taken as 1
};

// Visits the preview column by column (x outer, y inner). Lmax and Lmin
// start at 0 and 255 and move 0.1 toward a pixel's luminance whenever they,
// taken as 32-bit floats, lie beyond it; they never jump.
Measurement Measure(const Picture& preview);

// The transform for one pair of scroll values b (brightness) and c (contrast):
// B = (b / b0)^0.7 and C = (c / c0)^1.5, both 32-bit floats, and
// L' = (M + C (L - M)) B held as a 32-bit float, clamped to 0..255.
class Transform {
public:
    Transform(const Measurement& m, int brightness, int contrast);

    // False while the contrast base is 0: then nothing is ever adjusted.
    bool active() const { return active_; }
    float B() const { return b_; }
    float C() const { return c_; }

    // L' for a luminance L (a whole number 0..255, as RGBToHSL gives it).
    float Luminance(float lum) const;
    // round((M + C (L - M)) B): the transform without its clamp.
    int32_t UnclampedLuminance(float lum) const;
    // A colour value with its luminance replaced by L'.
    int32_t AdjustColor(int32_t color) const;
    // A reference colour moved the opposite way: L' = 2 L - L1, clamped to
    // 1..255 so that it never becomes 0, "no reference".
    int32_t AdjustReference(int32_t reference) const;

private:
    int32_t mean_;
    float b_ = 1.0f;
    float c_ = 1.0f;
    bool active_ = false;
};

// The preview of the dialog: the work picture scaled once as the dialog
// opens (the modal dialog keeps the work picture as it is), measured, and
// redrawn afresh from that copy on every change, so changes never pile up.
class Preview {
public:
    Preview();

    // Draws the work picture into the preview and measures it.
    void Open(const Picture& work);
    // Redraws the preview for scroll values b and c; false, leaving the
    // preview as first drawn, while the contrast base is 0.
    bool Redraw(int brightness, int contrast);

    const Picture& picture() const { return picture_; }
    const Measurement& measurement() const { return measurement_; }

private:
    Picture scaled_;
    Picture picture_;
    Measurement measurement_;
    // The scaled pixels' colour model values, worked out once at opening.
    std::vector<float> hue_, sat_, lum_;
};

// The apply step on the photo: every pixel of Picture2, row by row, gets
// its luminance adjusted. After each row Picture1 shows the whole of
// Picture2 and `rowDone` runs (the window shows the sweep there). With
// `adjustReferences` every box that has a reference has it moved the
// opposite way; a box without one keeps none. False, and nothing changed,
// while the transform is not active. The caller then runs the refresh command.
bool Apply(Workspace& ws, const Transform& t, bool adjustReferences, const std::function<void()>& rowDone);

// The same adjustment on the photo at its own resolution (the workspace's
// master): every pixel through Transform::AdjustColor, as Apply does the
// work's photo, so the two stay one photo. `rowsDone` runs every few rows
// (the window yields there). False, and nothing changed, while the transform
// is not active.
bool ApplyToPicture(Picture& picture, const Transform& t, const std::function<void()>& rowsDone);

// References of the boxes 1..12 moved the opposite way; tag 0 stays 0.
void AdjustReferences(ColorBoxes& boxes, const Transform& t);

} // namespace BrightnessContrast
