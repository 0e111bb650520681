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

constexpr int32_t kPureRed = HSLcolor::JoinColor(255, 0, 0);
constexpr int32_t kShade = HSLcolor::JoinColor(60, 20, 10);  // luminance 35

int Lum(int32_t color) { return static_cast<int>(HSLcolor::RGBToHSL(HSLcolor::SplitColor(color)).lum); }

// A sunlit wall over a brick base, a shaded strip, a pure red sign at the top
// left, and the blue door painted with box 1. Box 2 has a colour but no reference.
void OpenHouse(FormFixture& f) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(200, std::string(400, 'Y')));
    DrawPhoto(ws, Art(100, std::string(400, 'R')), 0, 200);
    DrawPhoto(ws, Art(120, std::string(80, 'B')), 250, 60);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            if (x < 40 && y < 30) SetPhotoPixel(ws, x, y, kPureRed);
            else if (y >= 150 && y < 200 && x < 200) SetPhotoPixel(ws, x, y, kShade);
        }
    ws.Boxes[1] = {"Ceiling", HSLcolor::JoinColor(60, 120, 200), Swatch('B')};
    ws.Boxes[2] = {"Cornice", HSLcolor::JoinColor(200, 180, 90), 0};
    DrawMask(ws, Art(120, std::string(80, '1')), 1, 250, 60);
    ws.StrokeNumber = 1;
    ws.PictureLoaded = true;
    f.form().engine().RefreshAll();
    ws.PictureModified = false;
}

Picture Scaled(const Picture& work) {
    Picture preview(BrightnessContrast::kPreviewWidth, BrightnessContrast::kPreviewHeight);
    BrightnessContrast::ScaleInto(work, preview);
    return preview;
}

// Counts the work picture's paints while the form is open, and what they showed.
struct SweepWatch : QObject {
    explicit SweepWatch(TintrollaForm& f) : form(f) { form.Picture1->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        auto* dialog = form.findChild<BrightnessForm*>();
        if (event->type() != QEvent::Paint || !dialog) return false;
        ++paints;
        if (dialog->cursor().shape() == Qt::WaitCursor) ++hourglass;
        // Half way down, the door's paint is covered by the photo for the moment.
        if (paints == 150) paintCovered = form.workspace().Picture1.pixel(290, 120) == form.workspace().Picture2.pixel(290, 120);
        return false;
    }
    TintrollaForm& form;
    int paints = 0, hourglass = 0;
    bool paintCovered = false;
};

} // namespace

class BrightnessWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Only over a whole work, with the bases on the bars. Cancel after moving
    // both bars changes nothing; OK with the box unticked leaves the references.
    void opensOnlyOverAWholeWorkAndCancelChangesNothing() {
        FormFixture f;
        f.form().BrightnessMenuItem_Click();
        f.form().updateMenus();
        QVERIFY(!f.form().menuItems.value(QStringLiteral("BrightnessMenuItem"))->isEnabled());
        OpenHouse(f);
        f.form().RequestedPicturePath = QStringLiteral("/elsewhere/next.jpg");  // a load waits for the poll
        f.form().BrightnessMenuItem_Click();
        QCOMPARE(f.platform().brightnessSeen.size(), 0);

        f.form().RequestedPicturePath.clear();
        const Workspace before = f.ws();
        f.platform().brightnessScripts.push_back({{{Bar::Brightness, 7}, {Bar::Contrast, 9}}, {}, false});
        f.form().BrightnessMenuItem_Click();
        QVERIFY(f.ws().Picture1 == before.Picture1 && f.ws().Picture2 == before.Picture2 && !f.ws().PictureModified);
        f.platform().brightnessScripts.push_back({{{Bar::Brightness, 7}, {Bar::Contrast, 9}}, false, true});
        f.form().updateMenus();
        f.form().menuItems.value(QStringLiteral("BrightnessMenuItem"))->trigger();
        QVERIFY(f.ws().Picture1 != before.Picture1 && f.ws().Picture2 != before.Picture2 && f.ws().PictureModified);
        QVERIFY(f.ws().Boxes[1].reference == before.Boxes[1].reference && f.ws().Boxes[2].reference == 0);

        QCOMPARE(f.platform().brightnessSeen.size(), 2);
        const BrightnessContrast::Measurement m = BrightnessContrast::Measure(Scaled(before.Picture1));
        for (const platform::BrightnessSeen& seen : f.platform().brightnessSeen) {
            QCOMPARE(seen.caption, QStringLiteral(" Adjust Brightness & Contrast"));
            QCOMPARE(std::tuple(seen.scrollMin, seen.scrollMax, seen.brightness, seen.contrast), std::tuple(0, 20, m.brightnessBase, m.contrastBase));
            QVERIFY(seen.adjustPaintedAreas);
        }
        QVERIFY(m.contrastBase >= 2);
        // The first preview is the transform at the bases: the red sign has been round the colour model.
        QCOMPARE(f.platform().brightnessSeen[0].openingPreview.pixel(5, 5), HSLcolor::JoinColor(254, 0, 0));
    }

    // The whole road: moves, OK, the sweep under the hourglass, the references
    // moved, the paint laid over the adjusted photo again.
    void okRewritesThePhotoAndRedrawsThePaint() {
        FormFixture f;
        OpenHouse(f);
        Workspace& ws = f.ws();
        f.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
        const Workspace before = ws;
        const BrightnessContrast::Measurement m = BrightnessContrast::Measure(Scaled(ws.Picture1));
        const int b = m.brightnessBase + 3, c = m.contrastBase;
        f.platform().brightnessScripts.push_back({{{Bar::Contrast, c + 2}, {Bar::Brightness, b}, {Bar::Contrast, c}}, {}, true});
        SweepWatch watch(f.form());
        f.form().BrightnessMenuItem_Click();

        // The bars as they were left, not as they were on the way.
        const BrightnessContrast::Transform t(m, b, c);
        for (auto [x, y] : {std::pair{100, 170}, {290, 120}}) QCOMPARE(ws.Picture2.pixel(x, y), t.AdjustColor(before.Picture2.pixel(x, y)));
        QVERIFY(Lum(ws.Picture2.pixel(100, 100)) > Lum(before.Picture2.pixel(100, 100)));

        QVERIFY(watch.paints >= 300 && watch.hourglass == watch.paints && watch.paintCovered && !f.form().findChild<BrightnessForm*>());

        // Brighter photo, darker reference; the box without one keeps none.
        QVERIFY(Lum(ws.Boxes[1].reference) < Lum(before.Boxes[1].reference) && ws.Boxes[2].reference == 0);
        QCOMPARE(ws.Boxes[1].color, before.Boxes[1].color);
        // The door is painted again; the wall shows the adjusted photo.
        QVERIFY(ws.Picture1.pixel(290, 120) != ws.Picture2.pixel(290, 120) && ws.Picture1.pixel(100, 100) == ws.Picture2.pixel(100, 100));
        const Picture shown = ws.Picture1;
        f.form().engine().RefreshAll();   // nothing left half drawn
        QCOMPARE(ws.Picture1, shown);
        const QRgb onScreen = f.form().Picture1->image().pixel(290, 120);
        QCOMPARE(HSLcolor::JoinColor(qRed(onScreen), qGreen(onScreen), qBlue(onScreen)), shown.pixel(290, 120));
        QVERIFY(ws.PictureModified);
    }

};

QTEST_MAIN(BrightnessWindowTest)
#include "brightness_window_test.moc"
