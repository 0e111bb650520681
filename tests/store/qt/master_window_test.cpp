// The photo at its own resolution through the window: made after the work
// picture is shown, saved as the work's fifth file and read back, adjusted
// with brightness and contrast, exported at full resolution, printed.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QtTest>

#include "imaging/Brightness.h"
#include "imaging/qt/BrightnessForm.h"
#include "paint/MasterRender.h"
#include "paint/qt/PictureView.h"
#include "print/qt/PdfReadBack.h"
#include "store/Fit.h"
#include "store/MasterFile.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"
#include "support/OffscreenScreens.h"

using Bar = platform::BrightnessScript::Bar;

namespace {
constexpr int kW = 1600, kH = 1200;   // four times the work picture each way

// A house front at 1600 x 1200: a warm wall, a blue door whose edge runs
// slantwise, a dark gutter line one pixel high, light falling off downward.
QImage Front() {
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int dim = y / 24;
            QRgb c = x < 600 + y / 3 ? qRgb(220 - dim, 180 - dim, 120 - dim) : qRgb(40, 70 + dim, 190 - dim);
            if (y == 401) c = qRgb(20, 20, 25);
            image.setPixel(x, y, c);
        }
    return image;
}

// Colour values of a picture read back.
Picture PictureOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture p(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            p.setPixel(x, y, qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c));
        }
    return p;
}

// Mean absolute difference per channel.
double MeanDifference(const Picture& a, const Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 1e9;
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int s = 0; s < 24; s += 8) total += std::abs(((a.pixel(x, y) >> s) & 0xFF) - ((b.pixel(x, y) >> s) & 0xFF));
    return total / (3.0 * a.width() * a.height());
}

// Runs the poll until the load and then the master's decode are done.
bool MasterLoaded(FormFixture& f) {
    if (!f.loaded()) return false;
    for (int i = 0; i < 10 && f.form().loader().masterPending(); ++i) f.form().BackgroundTimer_Timer();
    return !f.form().loader().masterPending();
}

// The wall (box 3) painted green over its upper left, as a stroke would.
void PaintWall(FormFixture& f) {
    Workspace& ws = f.ws();
    ws.Boxes[3] = ColorBox{"Wall", 0x40A040, 0x6090B0};
    for (int y = 20; y < 200; ++y)
        for (int x = 10; x < 150; ++x) ws.Stroke(x, y) = 1, ws.ColorPlane(x, y) = 3;
    ws.StrokeNumber = 1;
    f.form().engine().RepaintColor(3);
    f.form().engine().RenderEdges(0);
}

// The front opened from a JPEG in PICS, its master made, the wall painted.
void OpenFront(FormFixture& f) {
    QVERIFY(Front().save(f.picsFolder() + "/front.jpg", "JPEG", 95));
    f.form().browser().rereadFileList();
    QVERIFY(f.click("front.jpg") && f.loaded());
    QVERIFY(MasterLoaded(f));
    PaintWall(f);
}
} // namespace

class MasterWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Made after the work picture is shown; the next photo, clicked whether
    // or not the master is done, starts without the old one's.
    void openingAJpegKeepsItsCutAtItsOwnSize() {
        FormFixture f;
        QVERIFY(Front().save(f.picsFolder() + "/front.jpg", "JPEG", 95));
        PutPicture(f.picsFolder() + "/plain.bmp", qRgb(30, 140, 90));
        f.form().browser().rereadFileList();
        for (const bool done : {true, false}) {
            QVERIFY(f.click("front.jpg") && f.loaded());
            QVERIFY(f.form().loader().masterPending() && f.ws().Master.width() == 0);
            if (done) {
                QVERIFY(MasterLoaded(f));
                QCOMPARE(QSize(f.ws().Master.width(), f.ws().Master.height()), QSize(kW, kH));
                QVERIFY(f.ws().MasterJpeg.empty());
                QVERIFY(MeanDifference(store::ScalePicture(f.ws().Master, 400, 300), f.ws().Picture2) < 2.0);
                QVERIFY(f.click("plain.bmp") && f.loaded());
            } else {  // the click arrives while the master decodes
                bool clicked = false;
                QTimer::singleShot(0, [&] { clicked = f.click("plain.bmp"); });
                f.form().BackgroundTimer_Timer();
                QVERIFY(clicked && f.form().loader().loadPending());
            }
            QCOMPARE(f.ws().Master.width(), 0);
            QVERIFY(MasterLoaded(f));
            QCOMPARE(QSize(f.ws().Master.width(), f.ws().Master.height()), QSize(80, 60));
        }
        QVERIFY(f.platform().messages.isEmpty());
    }

    void aClipboardPictureIsItsOwnMaster() {
        FormFixture f;
        QGuiApplication::clipboard()->setImage(Front());
        f.form().loader().OpenFromClipboardMenuItem_Click();
        QVERIFY(MasterLoaded(f));
        QCOMPARE(QSize(f.ws().Master.width(), f.ws().Master.height()), QSize(kW, kH));
        QCOMPARE(f.ws().Master.pixel(1599, 0), 40 + 256 * 70 + 65536 * 190);   // the door's blue, not a wall's
    }

    void savedWorkKeepsItsMasterInTheFifthFile() {
        FormFixture f;
        OpenFront(f);
        const Picture master = f.ws().Master;
        f.saveAs("front work");
        const QString bmf = f.picsFolder() + "/front work.bmf";
        const QByteArray written = ReadFile(bmf);
        QVERIFY(written.startsWith("\xFF\xD8") && f.ws().MasterJpeg.size() == size_t(written.size()));
        QVERIFY(!f.form().browser().files().entries().contains("front work.bmf"));
        // Reopened: the same photo from the fifth file, its bytes kept so
        // that saving again writes them unchanged.
        QVERIFY(f.click("front work.bmp") && MasterLoaded(f));
        QCOMPARE(QSize(f.ws().Master.width(), f.ws().Master.height()), QSize(kW, kH));
        QVERIFY(MeanDifference(f.ws().Master, master) < 1.5);
        QCOMPARE(f.ws().MasterJpeg.size(), size_t(written.size()));
        f.ws().PictureModified = true;
        f.platform().answers.push_back(platform::Answer::Yes);   // overwrite it
        f.saveAs("front work");
        QCOMPARE(ReadFile(bmf), written);
        QCOMPARE(f.titles(), QStringList{"Warning - Picture Already Exists in PICS Folder"});
    }

    void workWithoutAFifthFileOpensAsBefore_data() {
        QTest::addColumn<QByteArray>("fifth");   // the .bmf on disk; null = none
        QTest::newRow("saved before masters") << QByteArray();
        QTest::newRow("damaged") << QByteArray("\xFF\xD8\xFF\xE0 not a picture");
        QTest::newRow("another photo") << QByteArray("other");
    }
    void workWithoutAFifthFileOpensAsBefore() {
        QFETCH(QByteArray, fifth);
        FormFixture f;
        OpenFront(f);
        f.saveAs("front work");
        const QString bmf = f.picsFolder() + "/front work.bmf";
        QFile::remove(bmf);
        if (fifth == "other")
            QVERIFY(Front().mirrored(true, false).save(bmf, "JPEG", 92));
        else if (!fifth.isNull())
            QVERIFY(PutFile(bmf, fifth));
        QVERIFY(f.click("front work.bmp") && MasterLoaded(f));
        QVERIFY(f.ws().PictureLoaded && f.ws().Master.width() == 0 && f.ws().MasterJpeg.empty());
        QVERIFY(f.platform().messages.isEmpty());
    }

    void brightnessAdjustsTheMasterToo() {
        FormFixture f;
        OpenFront(f);
        Workspace& ws = f.ws();
        ws.MasterJpeg = {1, 2, 3};   // as a reopened work's would be
        const Picture master = ws.Master;
        // Zoomed, the view draws from the master: it must show the adjusted one.
        f.form().menuItem(QStringLiteral("Zoom2MenuItem"))->trigger();
        PictureView& view = f.form().pictureView();
        QTRY_VERIFY(view.drawsMaster());
        const QImage before = view.grab().toImage();
        Picture preview(BrightnessContrast::kPreviewWidth, BrightnessContrast::kPreviewHeight);
        BrightnessContrast::ScaleInto(ws.Picture1, preview);
        const BrightnessContrast::Measurement m = BrightnessContrast::Measure(preview);
        f.platform().brightnessScripts.push_back({{{Bar::Brightness, m.brightnessBase + 3}}, {}, true});
        f.form().updateMenus();
        f.form().menuItem(QStringLiteral("BrightnessMenuItem"))->trigger();
        const BrightnessContrast::Transform t(m, m.brightnessBase + 3, m.contrastBase);
        QVERIFY(t.active());
        for (const QPoint p : {QPoint(0, 0), QPoint(700, 300), QPoint(1599, 1199), QPoint(50, 401)})
            QCOMPARE(ws.Master.pixel(p.x(), p.y()), t.AdjustColor(master.pixel(p.x(), p.y())));
        QVERIFY(ws.MasterJpeg.empty());
        QVERIFY(MeanDifference(store::ScalePicture(ws.Master, 400, 300), ws.Picture2) < 2.0);
        QVERIFY(view.grab().toImage() != before);
    }

    void fullResolutionExport_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<double>("meanError");   // of its reduction against the work picture
        QTest::newRow("jpeg") << 1 << "out/front.jpg" << 3.0;
        QTest::newRow("png over a .bmp name") << 2 << "out/front.png" << 2.0;
    }
    void fullResolutionExport() {
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(double, meanError);
        FormFixture f;
        OpenFront(f);
        QDir().mkpath(f.programFolder() + "/out");
        f.form().findChild<QCheckBox*>("BlendEdgesCheckbox")->setChecked(false);
        f.form().engine().RenderEdges(2);
        const Picture blended = f.ws().Picture1;
        f.form().engine().RenderEdges(1);
        const Picture shown = f.ws().Picture1;
        f.platform().saveChoices.push_back(platform::FileChoice{false, f.programFolder() + "/out/front.bmp", filter});
        f.form().updateMenus();
        f.form().menuItem(QStringLiteral("ExportFullResolutionMenuItem"))->trigger();
        QVERIFY(f.platform().messages.isEmpty());
        const QImage image(f.programFolder() + "/" + written);
        QCOMPARE(image.size(), QSize(kW, kH));
        const Picture reduced = store::ScalePicture(PictureOf(image), 400, 300);
        QVERIFY2(MeanDifference(reduced, blended) <= meanError, qPrintable(QString::number(MeanDifference(reduced, blended))));
        // The blended view went out; the window stays as it was.
        QVERIFY(!f.ws().BlendEdges && f.ws().Picture1 == shown);
    }

    void fullResolutionExportKeepsAReadOnlyFile() {
        FormFixture f;
        OpenFront(f);
        const QString path = f.programFolder() + "/old.png";
        QVERIFY(PutFile(path, "old picture") && QFile::setPermissions(path, QFileDevice::ReadOwner));
        f.platform().saveChoices.push_back(platform::FileChoice{false, path, 2});
        f.form().exporter().ExportFullResolutionMenuItem_Click();
        QCOMPARE(f.titles(), QStringList{"Warning - Export to File"});
        QVERIFY(f.platform().messages[0].text.startsWith("Unable to Write PNG file.\r\n"));
        QCOMPARE(ReadFile(path), QByteArray("old picture"));
    }

    void sheetPrintsTheMaster_data() {
        QTest::addColumn<int>("dpi");
        // At 300 dpi the picture's rectangle is larger than the master: it
        // goes out whole. At 100 dpi it is reduced to the rectangle first.
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("100 dpi") << 100;
    }
    void sheetPrintsTheMaster() {
        QFETCH(int, dpi);
        FormFixture f;
        OpenFront(f);
        const QString path = f.programFolder() + "/sheet.pdf";
        f.platform().preparePrinter = [path, dpi](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setResolution(dpi);
        };
        f.platform().printers.push_back(true);
        f.form().printout().PrintMenuItem_Click();
        const printtest::PdfContent pdf = printtest::ReadPdf(path);
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(pdf.images.size(), 1);
        const QSize size = pdf.images[0].size();
        QVERIFY2(dpi == 300 ? size == QSize(kW, kH) : size.width() < kW && size.width() > 400 && std::abs(size.width() * 3 - size.height() * 4) <= 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        const Picture photo = dpi == 300 ? f.ws().Master : store::ScalePicture(f.ws().Master, size.width(), size.height());
        QCOMPARE(PictureOf(pdf.images[0]), master::RenderWhole(photo, f.ws()));
    }
};

// A screen that holds the window zoomed.
OFFSCREEN_SCREENS_MAIN(MasterWindowTest, {QRect(0, 0, 1920, 1080)})
#include "master_window_test.moc"
