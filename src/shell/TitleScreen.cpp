/*
 * Draws the title screen into the shared screen picture and shows it through the view. On the
 * first call, draw loads the background artwork and keeps two copies: the original and the one
 * shown. Each call moves the hue turn one step on and recolours the shown copy from the untouched
 * original. It then repaints the whole screen with the scaled background and the icon. The text
 * goes on last, block by block. Each block first sets a font on the view, because printAt reads
 * the view's current font, so each setFont must come before the printAt calls that use it. The
 * view is refreshed once, at the end.
 */
#include "shell/TitleScreen.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "imaging/TitleHue.h"
#include "paint/qt/PictureView.h"
#include "shell/Artwork.h"
#include "shell/PictureCanvas.h"

namespace {
constexpr int kBackgroundWidth = 80;
constexpr int kBackgroundHeight = 60;
// Version parts, joined at draw as "v%1.%2%3", so 1, 0 and 3 print as "v1.03".
constexpr int kMajor = 1;
constexpr int kMinor = 0;
constexpr int kRevision = 3;

// Font sizes are points on a 96 dpi picture: whole pixels, nearest.
int PointsToPixels(double points) { return static_cast<int>(std::lrint(points * 96.0 / 72.0)); }

// The faces of the title: "Times" and "Arial" as the desktop has them.
void SetFace(QFont& font, bool serif) {
    if (serif) {
        // Families are tried in list order; the style hint applies when none of them is installed.
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("Times")});
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
    }
}

// Converts the artwork to colour values, red + 256 green + 65536 blue per pixel.
Picture PictureFrom(const QImage& image) {
    if (image.isNull()) return Picture(kBackgroundWidth, kBackgroundHeight, 0xF0D8C8);
    // RGB32 makes every scan line a run of QRgb words, which the reinterpret_cast below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            picture.setPixel(x, y, qRed(line[x]) + 256 * qGreen(line[x]) + 65536 * qBlue(line[x]));
    }
    return picture;
}

struct Line {
    // Top of the text line in screen pixels; printAt adds the font's ascent to get the baseline.
    int y;
    const char* text;
};

const Line kIntroduction[] = {
    {70, "Have you ever painted your house, and hated it!"},
    {85, "Well, never again.  Just \"Tint-Rolla\" first."},
    {110, "Take a photo of your home, choose a color scheme and roll on the"},
    {125, "new colors.  You don't need to be an artist as \"Tint-rolla\" will"},
    {140, "do the rest."},
    {165, "You can change the color scheme as often as you like."},
    {180, "\"Tint-Rolla\" follows edges and retains existing lighting and shadows."},
    {205, "Simple tools include wet or dry paint on a wide or narrow roller"},
    {220, "Use a chalk line to markup a picture rail or other tricky detail."},
    {235, "Then you can SAVE-it and PRINT-it."},
};
} // namespace

TitleScreen::TitleScreen(Picture& screen, PictureView& view) : screen_(screen), view_(view) {}

void TitleScreen::draw() {
    // A zero width means the background is not loaded yet, so loading happens only on the first
    // draw.
    if (original_.width() == 0) {
        original_ = PictureFrom(artwork::TitleBackgroundImage());
        // The copy gives TurnHues an output buffer the same size as the original.
        shown_ = original_;
    }
    turn_ = TitleHue::NextTurn(turn_);
    const size_t count = static_cast<size_t>(original_.width()) * original_.height();
    // Hues are always turned from original_, so repeated redraws don't compound rounding in
    // shown_.
    TitleHue::TurnHues(original_.data(), shown_.data(), count, turn_);

    Picture& screen = screen_;
    PaintPicture(screen, QRect(0, 0, screen.width(), screen.height()), [this](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The small background is stretched over the whole workspace area; smooth transform keeps
        // it from looking blocky.
        painter.drawImage(QRect(0, 0, Workspace::kWidth, Workspace::kHeight), ToQImage(shown_));
        painter.drawImage(QPoint(65, 10), artwork::WindowIconImage());
    });

    QFont font = view_.font();
    SetFace(font, true);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(PointsToPixels(30));
    font.setWeight(QFont::Thin);  // the lightest weight: italic, not bold
    view_.setFont(font);
    printAt(110, 3, QStringLiteral("Tint-Rolla"));

    font.setPixelSize(PointsToPixels(20));
    view_.setFont(font);
    printAt(280, 16, QStringLiteral("v%1.%2%3").arg(kMajor).arg(kMinor).arg(kRevision));

    SetFace(font, false);
    // The sans face for the body text drops the title's bold and italic.
    font.setBold(false);
    font.setItalic(false);
    font.setPixelSize(PointsToPixels(9));
    view_.setFont(font);
    for (const Line& line : kIntroduction) printAt(10, line.y, QString::fromUtf8(line.text));

    font.setPixelSize(PointsToPixels(7));
    font.setItalic(true);
    view_.setFont(font);
    printAt(10, 288, QStringLiteral(" The actual colors displayed and printed may vary due to hardware and software differences."));

    font.setPixelSize(PointsToPixels(11));
    font.setBold(true);
    view_.setFont(font);
    printAt(50, 260, QStringLiteral("You're now Ready for the Hardware Store."));

    view_.refresh();
}

void TitleScreen::printAt(int x, int y, const QString& text) {
    const QFont font = view_.font();
    const QFontMetrics metrics(font);
    const QPoint baseline(x, y + metrics.ascent());
    // Only the text's own box is redrawn (with room for italic overhang).
    const QRect box = metrics.boundingRect(text).translated(baseline).adjusted(-4, -2, 4, 2);
    // Only the text's box is repainted, so the background around it stays as draw painted it.
    PaintPicture(screen_, box, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(view_.palette().color(QPalette::WindowText));
        painter.drawText(baseline, text);
    });
}
