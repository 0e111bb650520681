/*
 * Converts between the program's packed colour values and CIELAB, and measures colour difference.
 * LabFromColor linearises each sRGB byte, takes it to XYZ divided by the reference white, and runs
 * the result through Lab's cube-root function. ColorFromLabD50 runs the inverse path from a D50
 * Lab through one matrix with the white adaptation folded in, then re-compands and packs.
 * ColorFromUnitRgb and ColorFromCmyk only scale and pack. CIEDE2000 works on Lab values alone and
 * shares only the degree and radian helpers with the converters.
 */
#include "imaging/ColorDifference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ColorDifference {

namespace {

constexpr double kPi = std::numbers::pi;

// The sRGB transfer curve on a 0..1 channel is a straight segment near black and a 2.4 power above
// it; Companded is its inverse, so the two thresholds correspond.
double Linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double Companded(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055; }

// Lab's cube-root function and its inverse, with the linear part near black.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;
// Below kEpsilon the cube root is replaced by a line that meets it, so very dark values keep a
// finite slope; FInverse switches on the cube of f against the same threshold.
double F(double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0; }
double FInverse(double f) {
    const double cube = f * f * f;
    return cube > kEpsilon ? cube : (116.0 * f - 16.0) / kKappa;
}

int32_t Channel(double v) {
    // Clipping before scaling keeps each channel within 0..255, so no channel spills into its
    // neighbour's byte when Pack shifts it; for example 1.2 gives 255 and -0.1 gives 0.
    const double scaled = std::clamp(v, 0.0, 1.0) * 255.0;
    return static_cast<int32_t>(std::nearbyint(scaled));
}

// Red lands in the low byte, green in the next and blue in the third, giving red + 256 green +
// 65536 blue.
int32_t Pack(double r, double g, double b) { return Channel(r) | (Channel(g) << 8) | (Channel(b) << 16); }

double Degrees(double radians) { return radians * 180.0 / kPi; }
double Radians(double degrees) { return degrees * kPi / 180.0; }

} // namespace

Lab LabFromColor(int32_t color) {
    const double r = Linear((color & 0xFF) / 255.0);
    const double g = Linear(((color >> 8) & 0xFF) / 255.0);
    const double b = Linear(((color >> 16) & 0xFF) / 255.0);
    // X and Z are divided by the white point's X and Z, and white's Y is 1, so white comes out as
    // L 100, a 0, b 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = F(x), fy = F(y), fz = F(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

int32_t ColorFromLabD50(const Lab& lab) {
    const double fy = (lab.L + 16.0) / 116.0;
    const double fx = fy + lab.a / 500.0;
    const double fz = fy - lab.b / 200.0;
    const double x = FInverse(fx) * 0.96422;
    // kKappa * kEpsilon is 8, the L at which the cube-root part begins, so y follows the same
    // split as FInverse but is tested on L.
    const double y = lab.L > kKappa * kEpsilon ? fy * fy * fy : lab.L / kKappa;
    const double z = FInverse(fz) * 0.82521;
    // XYZ (D50) to linear sRGB, the Bradford adaptation to D65 folded in.
    const double r = 3.1338561 * x - 1.6168667 * y - 0.4906146 * z;
    const double g = -0.9787684 * x + 1.9161415 * y + 0.0334540 * z;
    const double b = 0.0719453 * x - 0.2289914 * y + 1.4052427 * z;
    // Clamping the linear values first keeps std::pow in Companded off negative inputs, so an
    // out-of-gamut colour loses in each channel only the part beyond the gamut.
    return Pack(Companded(std::clamp(r, 0.0, 1.0)), Companded(std::clamp(g, 0.0, 1.0)), Companded(std::clamp(b, 0.0, 1.0)));
}

int32_t ColorFromUnitRgb(double r, double g, double b) { return Pack(r, g, b); }

int32_t ColorFromCmyk(double c, double m, double y, double k) {
    return Pack((1.0 - c) * (1.0 - k), (1.0 - m) * (1.0 - k), (1.0 - y) * (1.0 - k));
}

double CIEDE2000(const Lab& one, const Lab& two) {
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const double cMean = (c1 + c2) / 2.0;
    const double c7 = std::pow(cMean, 7.0);
    // g rises toward 0.5 as mean chroma falls, which stretches a so that near-neutral colours gain
    // chroma; at large chroma g approaches 0.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * one.a, a2 = (1.0 + g) * two.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, two.b);
    // Hue angles in degrees, 0 to 360; a colour without chroma has hue 0.
    auto hue = [](double b, double a) {
        if (a == 0.0 && b == 0.0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(one.b, a1), h2 = hue(two.b, a2);

    const double dL = two.L - one.L;
    const double dC = cp2 - cp1;
    double dh = 0.0;
    // When either chroma is zero the hue difference stays 0, and so does dH. Otherwise the
    // difference is wrapped into -180..180: hues 350 and 10 give 20, not -340.
    if (cp1 * cp2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        else if (dh < -180.0) dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));

    const double lMean = (one.L + two.L) / 2.0;
    const double cpMean = (cp1 + cp2) / 2.0;
    // With a zero chroma the mean hue is the plain sum, because that colour's hue is 0. Otherwise
    // hues more than 180 apart are averaged the short way round: 350 and 10 sum to 360, which is
    // not below 360, so the mean is 0.
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0) hMean /= 2.0;
        else hMean = hMean < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                     0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    // rt couples the chroma and hue differences only near hue 275, where dTheta peaks at 30
    // degrees.
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

} // namespace ColorDifference
