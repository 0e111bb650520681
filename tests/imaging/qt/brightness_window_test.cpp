// The brightness and contrast form over a painted work, answered by script.
#include <QAction>
#include <QTest>

#include "imaging/Brightness.h"
#include "imaging/qt/BrightnessForm.h"
#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "support/FormFixture.h"

using namespace painttest;
using Bar = platform::BrightnessScript::Bar;

namespace {

int Lum(int32_t color) { return static_cast<int>(HSLcolor::RGBToHSL(HSLcolor::SplitColor(color)).lum); }

// A sunlit wall over a brick base and the blue door painted with box 1. Box 2
// has a colour but no reference.
void OpenHouse(FormFixture& f) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(200, std::string(400, 'Y')));
    DrawPhoto(ws, Art(100, std::string(400, 'R')), 0, 200);
    DrawPhoto(ws, Art(120, std::string(80, 'B')), 250, 60);
    ws.Boxes[1] = {"Ceiling", HSLcolor::JoinColor(60, 120, 200), Swatch('B')};
    ws.Boxes[2] = {"Cornice", HSLcolor::JoinColor(200, 180, 90), 0};
    DrawMask(ws, Art(120, std::string(80, '1')), 1, 250, 60);
    ws.StrokeNumber = 1;
    ws.PictureLoaded = true;
    f.form().engine().RefreshAll();
    ws.PictureModified = false;
}

} // namespace

class BrightnessWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Only over a whole work, with the bases on the bars. Cancel after moving
    // both bars changes nothing; OK rewrites the photo as the bars were left,
    // moves the references and lays the paint over the adjusted photo again.
    void cancelChangesNothingAndOkRewritesThePhoto() {
        FormFixture f;
        f.form().updateMenus();
        QVERIFY(!f.form().menuItem(QStringLiteral("BrightnessMenuItem"))->isEnabled());
        OpenHouse(f);
        Workspace& ws = f.ws();
        const Workspace before = ws;
        Picture preview(BrightnessContrast::kPreviewWidth, BrightnessContrast::kPreviewHeight);
        BrightnessContrast::ScaleInto(ws.Picture1, preview);
        const BrightnessContrast::Measurement m = BrightnessContrast::Measure(preview);
        const int b = m.brightnessBase + 3, c = m.contrastBase;
        f.platform().brightnessScripts.push_back({{{Bar::Brightness, 7}, {Bar::Contrast, 9}}, {}, false});
        f.platform().brightnessScripts.push_back({{{Bar::Contrast, c + 2}, {Bar::Brightness, b}, {Bar::Contrast, c}}, {}, true});
        AdjustBrightness(f.ws(), f.form().engine(), f.form().pictureView(), f.platform(), &f.form(), false);
        QVERIFY(ws.Picture1 == before.Picture1 && ws.Picture2 == before.Picture2 && !ws.PictureModified);
        f.form().updateMenus();
        f.form().menuItem(QStringLiteral("BrightnessMenuItem"))->trigger();

        QCOMPARE(f.platform().brightnessSeen.size(), 2);
        const platform::BrightnessSeen& seen = f.platform().brightnessSeen[1];
        QCOMPARE(std::tuple(seen.scrollMin, seen.scrollMax, seen.brightness, seen.contrast), std::tuple(0, 20, m.brightnessBase, m.contrastBase));
        const BrightnessContrast::Transform t(m, b, c);
        for (auto [x, y] : {std::pair{100, 100}, {290, 120}}) QCOMPARE(ws.Picture2.pixel(x, y), t.AdjustColor(before.Picture2.pixel(x, y)));
        // Brighter photo, darker reference; the box without one keeps none.
        QVERIFY(Lum(ws.Boxes[1].reference) < Lum(before.Boxes[1].reference) && ws.Boxes[2].reference == 0);
        // The door is painted again; the wall shows the adjusted photo, on screen too.
        QVERIFY(ws.Picture1.pixel(290, 120) != ws.Picture2.pixel(290, 120) && ws.Picture1.pixel(100, 100) == ws.Picture2.pixel(100, 100));
        QCOMPARE(f.form().pictureView().image(), ToQImage(ws.Picture1));
        QVERIFY(ws.PictureModified && !f.form().findChild<BrightnessForm*>());
    }
};

QTEST_MAIN(BrightnessWindowTest)
#include "brightness_window_test.moc"
