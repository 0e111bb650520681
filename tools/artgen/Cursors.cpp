// The seven 32 x 32 cursor icons, the window icon and the title background.
// Hot spots (kept beside the cursors in the program): rollers (13, 2), the
// middle of the roller's top edge; chalk (3, 28), its point; set reference
// (15, 15), the centre; eraser (3, 20), the left corner of the rubber end;
// pickup (2, 29), the dropper's tip; fill (6, 28), the pool the paint is poured into.
#include <QImage>
#include <cmath>

#include "Art.h"

namespace {

// Draws a roller whose cylinder starts at left and is width wide. The wide roller spans 2.5 to
// 24.5 and the narrow one 8.5 to 18.5, so both are centred on 13.5. The wire runs right to x 28.5,
// down, back left to x 15.5 and down into the shared grip. It is drawn first so the cylinder
// covers its start.
void Roller32(QPainter& p, qreal left, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{left + width, 7}, {28.5, 7}, {28.5, 15.5}, {15.5, 15.5}, {15.5, 20}}));
    Outlined(p, RoundRect(left, 2.5, width, 9, 3), ink::paint);
    // A highlight stripe set 3 pixels in from each end of the cylinder.
    Line(p, {left + 3, 5}, {left + width - 3, 5}, ink::paintLight, 1.5);
    Outlined(p, RoundRect(12.5, 19.5, 6, 11, 2), ink::handle);
    Line(p, {14.5, 22}, {14.5, 28}, QColor(0x8a, 0x70, 0x55));
}

// A paint tin tipped over, its paint running down into a pool.
void PaintTin32(QPainter& p) {
    // A closed band between two curves, running from under the tin's mouth near (11, 12.5) down to
    // y 26, where the pool drawn next covers its foot.
    QPainterPath stream;
    stream.moveTo(11, 12.5);
    stream.cubicTo(7, 15, 6, 20, 6, 26);
    stream.lineTo(9, 26);
    stream.cubicTo(9, 20, 10.5, 17, 14, 15);
    stream.closeSubpath();
    Outlined(p, stream, ink::paint);
    Outlined(p, RoundRect(1.5, 25.5, 10, 5, 2.5), ink::paint);
    Line(p, {7.5, 18}, {7.2, 23}, ink::paintLight, 1.2);
    // save and restore keep the tin's translate and rotate from affecting anything drawn on p
    // later.
    p.save();
    // The tin is drawn around its own centre and turned 50 degrees counter-clockwise on screen.
    // That moves its lid from (0, -7.5) to about (15, 8), toward the top of the stream.
    p.translate(21, 13);
    p.rotate(-50);
    Outlined(p, RoundRect(-6, -5, 12, 13, 2), ink::metalLight);
    // A band of paint across the tin's body, which is then capped by a lid wider than the body (14
    // against 12).
    Outlined(p, RoundRect(-6, 0.5, 12, 4, 0), ink::paint);
    Outlined(p, RoundRect(-7, -7.5, 14, 3, 1.5), ink::metal);
    p.restore();
}

} // namespace

std::vector<Art> CursorArt() {
    const QString dir = QStringLiteral("cursors");
    return {
        {dir, "WideRollerIcon", 32, [](QPainter& p) { Roller32(p, 2.5, 22); }},
        {dir, "NarrowRollerIcon", 32, [](QPainter& p) { Roller32(p, 8.5, 10); }},
        {dir, "FillIcon", 32, [](QPainter& p) { PaintTin32(p); }},
        {dir, "ChalkLineIcon", 32, [](QPainter& p) {
             // The tool is drawn along the y axis about the origin, then tilted 45 degrees
             // clockwise about the icon's centre. The tip at (0, 18) lands at about (3.3, 28.7),
             // which is the chalk's hot spot.
             p.translate(16, 16);
             p.rotate(45);
             const QPainterPath chalk = Polygon({{-3.5, -15}, {3.5, -15}, {3.5, 11}, {0.6, 18}, {-0.6, 18}, {-3.5, 11}});
             Outlined(p, chalk, ink::paper);
             p.save();
             // The clip limits the second fill to the part below y 11, giving the chalk a blue
             // point.
             p.setClipRect(QRectF(-5, 11, 10, 9));
             Outlined(p, chalk, ink::blueLight);
             p.restore();
             Line(p, {-1.5, -12}, {-1.5, 8}, ink::metalLight);
         }},
        {dir, "SetReferenceColorIcon", 32, [](QPainter& p) {
             const QColor grey(0x30, 0x30, 0x30);
             const QRectF ring(8.5, 8.5, 14, 14);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x50, 0x50, 0x50));
             // Pie angles are in sixteenths of a degree, counter-clockwise from three o'clock.
             // Starting at 90 with a span of 180 fills the left half dark; starting at 270 fills
             // the right half light.
             p.drawPie(ring, 90 * 16, 180 * 16);
             p.setBrush(QColor(0xe0, 0xe0, 0xe0));
             p.drawPie(ring, 270 * 16, 180 * 16);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(grey, 1));
             p.drawEllipse(ring);
             for (const auto& [a, b] : {std::pair{QPointF(15.5, 1.5), QPointF(15.5, 7.5)}, std::pair{QPointF(15.5, 23.5), QPointF(15.5, 29.5)},
                                        std::pair{QPointF(1.5, 15.5), QPointF(7.5, 15.5)}, std::pair{QPointF(23.5, 15.5), QPointF(29.5, 15.5)}})
                 Line(p, a, b, grey);
             p.setPen(Qt::NoPen);
             p.setBrush(grey);
             p.drawRect(QRectF(15, 15, 1, 1));
         }},
        {dir, "EraserIcon", 32, [](QPainter& p) {
             p.translate(16, 16);
             p.rotate(45);
             // With the same 45-degree turn, the rubber's corner (-6, 12) lands at about (3.3,
             // 20.2).
             Outlined(p, RoundRect(-6, 2, 12, 10, 1), QColor(0xf4, 0xa7, 0xb9));
             Outlined(p, RoundRect(-6, -13, 12, 15, 1), ink::blue);
             Line(p, {-3.5, -10}, {-3.5, -1}, ink::blueLight, 1.5);
         }},
        {dir, "PickupColorIcon", 32, [](QPainter& p) {
             p.translate(16, 16);
             p.rotate(45);
             const QPainterPath tube = Polygon({{-2.5, -5}, {2.5, -5}, {2.5, 8}, {0.8, 18.5}, {-0.8, 18.5}, {-2.5, 8}});
             Outlined(p, tube, ink::paper);
             p.save();
             // The liquid fills only the part of the tube from y 3 down to its tip.
             p.setClipRect(QRectF(-4, 3, 8, 17));
             Outlined(p, tube, ink::blue);
             p.restore();
             Outlined(p, RoundRect(-5, -8, 10, 3, 1), ink::metal);
             Outlined(p, RoundRect(-3.5, -17.5, 7, 10, 3.5), ink::red);
         }},
    };
}

std::vector<Art> WindowArt() {
    return {
        {QStringLiteral("icons"), "tintrolla", 32, [](QPainter& p) {
             // A house half repainted, with the roller still at work.
             const QPainterPath wall = Polygon({{5.5, 14.5}, {26.5, 14.5}, {26.5, 29.5}, {5.5, 29.5}});
             p.setPen(Qt::NoPen);
             p.setBrush(ink::paper);
             p.drawPath(wall);
             // The wall's right part, from x 16, is filled teal as the repainted side. The wall
             // outline is drawn after it so it stays on top of the fill.
             p.fillRect(QRectF(16, 14.5, 10.5, 15), QColor(0x4f, 0xb3, 0xa9));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(ink::outline, 1));
             p.drawPath(wall);
             Outlined(p, Polygon({{2.5, 15.5}, {16, 4.5}, {29.5, 15.5}}), ink::red);
             Outlined(p, Polygon({{7.5, 17.5}, {11.5, 17.5}, {11.5, 21.5}, {7.5, 21.5}}), ink::blueLight);
             Outlined(p, Polygon({{20.5, 17.5}, {24.5, 17.5}, {24.5, 21.5}, {20.5, 21.5}}), ink::blueLight);
             Outlined(p, RoundRect(13.5, 21.5, 5, 8, 1), ink::handle);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(ink::outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             // The roller's wire bends down to a grip that ends on the wall's top edge at y 14.5.
             p.drawPolyline(QPolygonF({{29, 3.5}, {30.5, 3.5}, {30.5, 7.5}, {26.5, 7.5}, {26.5, 10.5}}));
             Outlined(p, RoundRect(21.5, 1.5, 8, 4, 1.5), QColor(0x4f, 0xb3, 0xa9));
             Outlined(p, RoundRect(25.5, 10.5, 2, 4, 0.8), ink::handle, 0.8);
         }},
    };
}

// 80 x 60: a soft sky over a meadow with a pale sun and a few clouds, light
// enough for black text; the title screen turns its hues as it redraws.
QImage TitleBackground() {
    QImage image(80, 60, QImage::Format_RGB32);
    // Smoothstep: 0 below e0, 1 above e1, and 3t² − 2t³ in between, so a point halfway between the
    // edges gives 0.5.
    auto smooth = [](double e0, double e1, double x) {
        const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
        return t * t * (3 - 2 * t);
    };
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            // The horizon waves up to 4 rows around row 40, and the meadow fades in over the 6
            // rows around it.
            const double horizon = 40 + 4 * std::sin(x / 9.0);
            const double meadow = smooth(horizon - 3, horizon + 3, y);
            double hue = 0.58 - 0.03 * y / 60.0;
            hue = hue * (1 - meadow) + (0.26 + 0.02 * std::sin(x / 5.0)) * meadow;
            double light = 0.80 + 0.04 * y / 60.0;
            double sat = 0.55 - 0.1 * meadow;
            const double sun = std::hypot(x - 62.0, y - 12.0);
            // glow is 1 within 5 pixels of the sun at (62, 12) and falls to 0 at a distance of 12.
            const double glow = 1 - smooth(5, 12, sun);
            // Blending toward 1.13 instead of 0.13 carries the hue up from about 0.58 past 1, so
            // it passes through magenta.
            hue = hue * (1 - glow) + 1.13 * glow;  // warm through pink, not green
            light += 0.08 * glow;
            for (const auto& [cx, cy, r] : {std::tuple{18.0, 14.0, 7.0}, std::tuple{30.0, 10.0, 5.0}, std::tuple{44.0, 22.0, 6.0}}) {
                // Each cloud is stretched sideways by scaling dx by 0.6. It is full strength
                // inside half its radius, and it only lightens and desaturates the sky, not the
                // meadow.
                const double cloud = 1 - smooth(r * 0.5, r, std::hypot((x - cx) * 0.6, y - cy));
                light += 0.08 * cloud * (1 - meadow);
                sat -= 0.2 * cloud * (1 - meadow);
            }
            // Adding 1 keeps fmod's argument positive, and capping lightness at 0.93 keeps every
            // pixel short of white.
            image.setPixelColor(x, y, QColor::fromHslF(std::fmod(hue + 1, 1.0), std::clamp(sat, 0.0, 1.0),
                                                       std::clamp(light, 0.0, 0.93)));
        }
    }
    return image;
}
