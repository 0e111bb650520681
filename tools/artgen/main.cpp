// Renders the program's artwork into resources/ as PNG files, each at 1x
// ("name.png") and 2x ("name@2x.png"), the 80 x 60 title background, and the
// program's icon at the sizes desktops ask for (hicolor/NxN/apps/).
// Run from the source tree:  artgen <path to resources>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "Art.h"

// Leaves the outline pen and the fill brush set on `p`. Later raw QPainter calls in the same
// picture inherit them unless they set their own.
void Outlined(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width) {
    p.setPen(QPen(ink::outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Only the pen is set. The brush is left as it was, since drawLine does not use it.
void Line(QPainter& p, QPointF a, QPointF b, const QColor& color, qreal width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// The first point starts the path, the rest join by straight lines, and closeSubpath adds the edge
// back to the first point.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) path.moveTo(pt); else path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath path;
    // The radii are in absolute units (Qt's default size mode), so an r of half the side gives a
    // circle, as the toolbar's dots use.
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QImage TitleBackground();

namespace {
bool Render(const QString& root, const Art& art, int scale) {
    // Allocates size × scale pixels on each side. The painter is then scaled by `scale`, so every
    // picture draws in its own units whatever the output size.
    QImage image(art.size * scale, art.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in an inner block so it finishes drawing before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        art.draw(p);
    }
    QDir(root).mkpath(art.folder);
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString path = QStringLiteral("%1/%2/%3%4.png").arg(root, art.folder, art.name, suffix);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
// The window icon, drawn on its 32-unit grid, at `size` pixels for the
// desktop's icon theme.
bool RenderThemeIcon(const QString& root, const Art& art, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The scale may be fractional. A 32-unit picture at 24 pixels is drawn at 0.75.
        p.scale(qreal(size) / art.size, qreal(size) / art.size);
        art.draw(p);
    }
    // Size 48, for example, gives <root>/hicolor/48x48/apps.
    const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/au.com.moonfield.tintrolla.png");
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    // The platform must be set before QGuiApplication is built, so the tool runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <resources folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    std::vector<Art> all = ToolbarArt();
    for (auto& list : {CursorArt(), WindowArt()}) all.insert(all.end(), list.begin(), list.end());
    bool ok = true;
    // Each Render call comes before `&& ok`, so one failed picture does not skip the later ones.
    // Within one picture, though, a failed 1x skips its 2x.
    for (const Art& art : all) ok = Render(root, art, 1) && Render(root, art, 2) && ok;
    const std::vector<Art> window = WindowArt();
    // The first picture from WindowArt is the one drawn at each theme size.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) ok = RenderThemeIcon(root, window.front(), size) && ok;
    QDir(root).mkpath(QStringLiteral("title"));
    ok = TitleBackground().save(root + QStringLiteral("/title/TitleBackground.png")) && ok;
    std::printf("%zu pictures at 1x and 2x, the title background and the icon at 8 sizes\n", all.size());
    // Returns 2 for a wrong argument count (above), 1 if any file failed to write, and 0
    // otherwise.
    return ok ? 0 : 1;
}
