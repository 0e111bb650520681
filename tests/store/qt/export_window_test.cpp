// Exporting the repainted picture: the file formats, the blended view
// whatever the option says, failures, the clipboard.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <sys/stat.h>

#include "paint/qt/PictureView.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/QtPaths.h"
#include "support/FormFixture.h"

namespace {
constexpr int32_t kMarker = 0x123456;   // planted beside the paint, where any edge pass draws
const QPoint kMarkerAt(99, 150);

// A photo with four bands across and light falling off downward: no two
// corners alike, red never equal to blue.
QImage Photo() {
    QImage image(400, 300, QImage::Format_RGB32);
    const QRgb bands[] = {qRgb(200, 60, 30), qRgb(40, 170, 60), qRgb(230, 210, 40), qRgb(50, 70, 200)};
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb c = bands[x / 100];
            const int dim = y / 6;
            image.setPixel(x, y, qRgb(std::max(0, qRed(c) - dim), std::max(0, qGreen(c) - dim), std::max(0, qBlue(c) - dim)));
        }
    return image;
}

// Whether a picture read back shows `p`, pixel for pixel or within a JPEG's
// mean error per channel.
bool Shows(const QImage& image, const Picture& p, double meanError = 0) {
    const QImage a = image.convertToFormat(QImage::Format_RGB32), b = ToQImage(p);
    if (a.size() != b.size()) return false;
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            total += std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))) + std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y))) +
                     std::abs(qBlue(a.pixel(x, y)) - qBlue(b.pixel(x, y)));
    return total <= meanError * 3.0 * a.width() * a.height();
}

// A work reopened from PICS/house.bmp, painted with boxes 2 and 4 side by
// side. `blended` and `plain` are its two views;
// the window shows the one the option asks for, with the marker beside the paint.
struct Scene {
    mutable FormFixture f;
    Picture blended, plain;
    QString out;

    explicit Scene(bool blend) {
        out = f.programFolder() + "/out";
        QDir().mkpath(out);
        for (const char* ext : {".bmp", ".bmo"}) Photo().save(f.picsFolder() + "/house" + ext, "BMP");
        f.click("house.bmp");
        f.loaded();
        Workspace& ws = f.ws();
        ws.Boxes[2] = ColorBox{"Door", 0x2060C0, 0x3050A0};
        ws.Boxes[4] = ColorBox{"Trim", 0xE0E0F0, 0x20A0E0};
        for (int y = 100; y < 200; ++y)
            for (int x = 100; x < 260; ++x) {
                ws.Stroke(x, y) = x < 200 ? 1 : 2;
                ws.ColorPlane(x, y) = x < 200 ? 2 : 4;
            }
        ws.StrokeNumber = 2;
        f.form().engine().RepaintColor(2);
        f.form().engine().RepaintColor(4);
        f.form().engine().RenderEdges(2);
        blended = ws.Picture1;
        f.form().engine().RenderEdges(1);
        plain = ws.Picture1;
        f.form().findChild<QCheckBox*>("BlendEdgesCheckbox")->setChecked(blend);
        if (blend) f.form().engine().RenderEdges(2);
        ws.Picture1.setPixel(kMarkerAt.x(), kMarkerAt.y(), kMarker);
    }
    // The view with the marker still in it: nothing was drawn again.
    Picture untouched() const {
        Picture p = f.ws().BlendEdges ? blended : plain;
        p.setPixel(kMarkerAt.x(), kMarkerAt.y(), kMarker);
        return p;
    }
    // What an export must show, and what the window must show afterwards.
    Picture exported() const { return f.ws().BlendEdges ? untouched() : blended; }
    Picture shownAfter() const { return f.ws().BlendEdges ? untouched() : plain; }
};
} // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void exportWritesTheBlendedView() {
        // A JPEG typed without extension from a blended window; a bitmap
        // chosen over a .png name into the shown folder from a plain one.
        for (const auto& [blend, filter, chosen, written] : {std::tuple{true, 1, "out/pic", "out/pic.jpg"}, {false, 2, "PICS/pic.png", "PICS/pic.bmp"}}) {
            Scene s(blend);
            const QString path = s.f.programFolder() + "/" + written;
            s.f.platform().saveChoices.push_back(platform::FileChoice{false, s.f.programFolder() + "/" + chosen, filter});
            s.f.form().exporter().ExportToFileMenuItem_Click();
            QVERIFY2(s.f.platform().messages.isEmpty() && Shows(QImage(path), s.exported(), filter == 2 ? 0.0 : 3.0), written);
            if (filter == 2) QCOMPARE(ReadFile(path).at(28), char(24));   // 24 bits a pixel
            QVERIFY(s.f.ws().Picture1 == s.shownAfter() && s.f.form().browser().exportFolder() == store::FolderOf(path));
            QVERIFY(s.f.form().browser().files().entries().contains("pic.bmp") == (filter == 2));
        }
    }

    void failedWriteSaysAndKeepsTheOldFile() {
        Scene s(false);
        QVERIFY(PutFile(s.out + "/old.jpg", "old picture") && ::chmod(QFile::encodeName(s.out + "/old.jpg").constData(), 0444) == 0);
        s.f.platform().saveChoices.push_back(platform::FileChoice{false, s.out + "/old.jpg", 1});
        s.f.form().exporter().ExportToFileMenuItem_Click();
        QCOMPARE(s.f.titles(), QStringList{"Warning - Export to File"});
        // The writer's reason follows, as it does for a bitmap.
        const QStringList lines = s.f.platform().messages[0].text.split("\r\n");
        QVERIFY2(lines.size() == 2 && lines[0] == "Unable to Write JPEG file." && !lines[1].isEmpty(), qPrintable(s.f.platform().messages[0].text));
        QCOMPARE(FilesIn(s.out), QStringList({"old.jpg"}));   // no half-written file beside it
        QCOMPARE(ReadFile(s.out + "/old.jpg"), QByteArray("old picture"));
        QVERIFY(s.f.ws().Picture1 == s.plain);   // the plain view is back
    }

    void clipboardHoldsTheBlendedView() {
        // Blending off in the window, blended on the clipboard.
        Scene s(false);
        s.f.form().exporter().ToClipboardMenuItem_Click();
        QVERIFY(Shows(QGuiApplication::clipboard()->image(), s.exported()));
        QVERIFY(s.f.ws().Picture1 == s.shownAfter() && s.f.platform().messages.isEmpty());
    }
};

QTEST_MAIN(ExportWindowTest)
#include "export_window_test.moc"
