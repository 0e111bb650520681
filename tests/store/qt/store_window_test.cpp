// The picture store in the window: decoding, opening, saving and deleting.
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "imaging/qt/PictureDecoder.h"
#include "store/SaveSet.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"
#include "support/PictureBytes.h"

namespace {
// Art cells: R G B Y W, anything else brown; nothing symmetric.
const QStringList kHouse = {"RR.B", "GYYW", ".BGR"};
const QStringList kGarden = {"GGGY", "W..G", "RRBB"};

QRgb ArtColor(QChar c) {
    const QRgb colours[] = {qRgb(220, 30, 20), qRgb(20, 180, 40), qRgb(30, 40, 210), qRgb(240, 220, 30),
                            qRgb(250, 250, 245), qRgb(60, 40, 20)};
    return colours[(QStringLiteral("RGBYW").indexOf(c) + 6) % 6];
}

// The art encoded as a picture file, each character a cell x cell block.
QByteArray Art(const QStringList& art, int cell, const char* format = "BMP") {
    QImage image(static_cast<int>(art[0].size()) * cell, static_cast<int>(art.size()) * cell, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, ArtColor(art[y / cell][x / cell]));
    QByteArray data;
    QBuffer buffer(&data);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format, 95) ? data : QByteArray();
}

// Whether the 100-pixel cells of the work picture hold the art's colours.
bool Shows(const Picture& p, const QStringList& art) {
    for (int cell = 0; cell < 12; ++cell) {
        const QRgb c = ArtColor(art[cell / 4][cell % 4]);
        if (p.pixel(cell % 4 * 100 + 50, cell / 4 * 100 + 50) != qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c)) return false;
    }
    return true;
}

// The house opened and painted: strokes 1 and 2 shown, 3 undone; box 5 named.
void PaintedHouse(FormFixture& f) {
    QVERIFY(PutFile(f.picsFolder() + "/front.bmp", Art(kHouse, 100)) && f.click("front.bmp") && f.loaded());
    Workspace& ws = f.ws();
    ws.Stroke(10, 20) = 1;  ws.ColorPlane(10, 20) = 2;
    ws.Stroke(11, 20) = 2;  ws.ColorPlane(11, 20) = 5;
    ws.Stroke(12, 20) = -3; ws.ColorPlane(12, 20) = 5;
    ws.Boxes[5] = ColorBox{"Garage Door", 0x00A0FF, 0x808080};
    ws.PictureModified = true;
}
} // namespace

class StoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void newerRequestCancelsRunningLoadAndNewPhotoStartsClear() {
        // An upper-case .BMP in PICS is a new photo, even with a .bmo beside it.
        FormFixture f;
        for (const auto& [name, data] : {std::pair{"a.jpg", Art(kHouse, 200, "JPEG")}, {"B.BMP", Art(kGarden, 100)}, {"B.bmo", Art(kHouse, 100)}})
            QVERIFY(PutFile(f.picsFolder() + "/" + name, data));
        f.ws().Boxes[3] = ColorBox{"Trim", 0x00FF00, 0x123456};  f.ws().Stroke(7, 7) = 4;
        QVERIFY(f.click("a.jpg"));
        QTimer::singleShot(0, &f.form(), [&] { f.click("B.BMP"); });   // clicked while the first load yields
        f.form().BackgroundTimer_Timer();
        QVERIFY(!f.ws().PictureLoaded && !f.ws().LoadingPicture && Shows(f.ws().Picture1, kGarden));   // preview at once
        QVERIFY(f.loaded() && Shows(f.ws().Picture2, kGarden));
        QVERIFY(f.ws().Boxes[3].reference == 0 && f.ws().Stroke(7, 7) == 0 && !f.ws().UndoEnabled);
        QCOMPARE(f.ws().Boxes[3].color, 0x00FF00);   // colours stay
    }

    void badPicturesAreRefusedAtTheClick() {
        // Files declaring sizes over the limits: the JPEG's own, the full-size kinds'.
        QByteArray jpeg = Art(kHouse, 50, "JPEG");
        jpeg.replace(jpeg.indexOf(QByteArray("\xFF\xC0", 2)) + 5, 4, "\xFD\xE8\xFD\xE8", 4);
        for (const auto& [name, bytes, size] : {std::tuple{"bad.jpg", jpeg, "(65000 x 65000 pixels)"},
                                                {"bare.bmp", picturebytes::BareBmp(20000, 20000), "(20000 x 20000 pixels)"}}) {
            FormFixture f;
            QVERIFY(PutFile(f.picsFolder() + "/good.bmp", Art(kGarden, 100)) && f.click("good.bmp") && f.loaded());
            QVERIFY(PutFile(f.picsFolder() + "/" + name, bytes) && f.click(name));
            QCOMPARE(f.titles(), QStringList{"Error - Unable to load picture"});
            QVERIFY2(f.platform().messages[0].text.contains(size), qPrintable(f.platform().messages[0].text));
            // The loaded work stays.
            QVERIFY(f.ws().PictureLoaded && Shows(f.ws().Picture1, kGarden) && f.form().RequestedPicturePath.endsWith("/good.bmp"));
        }
    }

    // A file swapped after the click for one of the same length and time
    // keeps the click's photo; with a new time the new file is decoded.
    void theLoadUsesTheClicksDecode() {
        for (const bool touched : {false, true}) {
            FormFixture f;
            const QString path = f.picsFolder() + "/porch.bmp";
            QVERIFY(PutFile(path, Art(kHouse, 100)) && f.click("porch.bmp"));
            const QDateTime when = QFileInfo(path).lastModified();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.write(Art(kGarden, 100)) == QFileInfo(path).size());
            QVERIFY(file.setFileTime(touched ? when.addSecs(-5) : when, QFileDevice::FileModificationTime));
            file.close();
            QVERIFY2(f.loaded() && Shows(f.ws().Picture2, touched ? kGarden : kHouse), touched ? "touched" : "same");
        }
    }

    void largeGifIsDecodedByTheLoadAndCanBeAbandoned() {
        // 1800 x 1200 in nine blocks of palette colours 0..8: too slow for the
        // click, decoded by the load while it yields.
        const QByteArray gif = picturebytes::CodedGif(1800, 1200, [](int x, int y) { return x / 600 + 3 * (y / 400); });
        auto value = [](int i) {
            const QRgb c = picturebytes::PaletteColor(i);
            return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
        };
        enum { Finish, NewerRequest, Close };
        for (const int interrupt : {Finish, NewerRequest, Close}) {
            FormFixture f;
            QVERIFY(PutFile(f.picsFolder() + "/big.gif", gif) && PutFile(f.picsFolder() + "/small.bmp", Art(kGarden, 100)));
            QVERIFY(f.click("big.gif") && f.platform().messages.isEmpty() && f.form().RequestedPicturePath.endsWith("/big.gif") && !f.ws().PictureLoaded);
            if (interrupt == NewerRequest) QTimer::singleShot(0, &f.form(), [&] { f.click("small.bmp"); });
            if (interrupt == Close) QTimer::singleShot(0, &f.form(), [&] { f.form().close(); });
            f.form().BackgroundTimer_Timer();
            const bool gifShown = f.ws().Picture1.pixel(67, 50) == value(0) && f.ws().Picture1.pixel(333, 250) == value(8);
            // Stopped inside the decode, the photo never reached the view.
            QVERIFY(!f.ws().LoadingPicture && f.ws().PictureLoaded == (interrupt == Finish) && gifShown == (interrupt == Finish));
            if (interrupt == Finish) QCOMPARE(f.ws().Picture2.pixel(200, 150), value(4));
            if (interrupt == NewerRequest) QVERIFY(Shows(f.ws().Picture1, kGarden) && f.loaded() && Shows(f.ws().Picture2, kGarden));
        }
    }

    void saveAndReopenWork() {
        FormFixture f;
        PaintedHouse(f);
        f.saveAs("garden.jpg");   // a typed extension is dropped
        QCOMPARE(QFileInfo(f.picsFolder() + "/garden.bmp").size(), 360054);   // 24-bit
        QCOMPARE(FilesIn(f.picsFolder()), QStringList({"front.bmp", "garden.bmo", "garden.bmp", "garden.csc", "garden.msk"}));
        QCOMPARE(f.form().File1->entries(), QStringList({"front.bmp", "garden.bmp"}));   // only pictures are listed
        QVERIFY(PutFile(f.picsFolder() + "/garden.bmp", Art(kGarden, 100)));   // the base photo comes from the .bmo
        for (const bool withScheme : {false, true}) {
            f.ws().Boxes[5] = ColorBox{"Other", 0x010101, 0x111111};
            f.ws().LoadWithPicture = withScheme;
            QVERIFY(f.click("garden.bmp") && f.loaded() && Shows(f.ws().Picture2, kHouse) && !f.ws().PictureModified);
            QVERIFY(f.ws().Stroke(12, 20) == -3 && f.ws().StrokeNumber == 2 && f.ws().UndoEnabled && f.ws().RedoEnabled);
            QVERIFY(f.ws().Boxes[5].name == (withScheme ? "Garage Door" : "Other") && f.ws().Boxes[5].reference == (withScheme ? 0x808080 : 0));
            // Without its scheme no box can be drawn: the photo shows, edges too.
            QCOMPARE(f.ws().Picture1 == f.ws().Picture2, !withScheme);
        }
    }

    void brokenMaskOpensClearWithAWarning() {
        FormFixture f;
        PaintedHouse(f);
        f.ws().ColorPlane(30, 30) = 13;  // no such colour box
        f.ws().Stroke(30, 30) = 1;
        f.saveAs("porch");
        QVERIFY(f.click("porch.bmp") && f.loaded());
        QCOMPARE(f.titles(), QStringList{"Warning - Paint Mask"});
        QVERIFY(std::all_of(f.ws().PaintMask.begin(), f.ws().PaintMask.end(), [](int16_t v) { return v == 0; }));
        QVERIFY(!f.ws().UndoEnabled && !f.ws().RedoEnabled);
    }

    void workBehindTheTitleScreenIsSaved() {
        FormFixture f;
        PaintedHouse(f);
        f.form().AboutMenuItem_Click();
        f.form().BackgroundTimer_Timer();  // the title screen covers the view
        QVERIFY(!Shows(f.ws().Picture1, kHouse));
        f.platform().answers.push_back(platform::Answer::Yes);
        f.saveAs("front work", false);
        QVERIFY(f.form().close() && !f.ws().PictureModified);
        const QImage saved = imaging::DecodePictureFile(f.picsFolder() + "/front work.bmp").image;
        QVERIFY(saved.pixel(150, 50) == ArtColor('R') && saved.pixel(350, 150) == ArtColor('W'));
    }

    void overwriteRefusedOrFailedKeepsTheOldFiles() {
        FormFixture f;
        for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"}) QVERIFY(PutFile(f.picsFolder() + "/porch" + ext, ext));
        PaintedHouse(f);
        f.platform().answers.push_back(platform::Answer::No);
        f.saveAs("porch");
        QCOMPARE(f.platform().messages[0].text,
                 QString("Picture Name>> porch.bmp\r\n\r\nDo you want to Overwrite it?\r\n\r\n"
                         "Note: This will also overwrite the paint mask file and\r\nthe color scheme file."));
        // Answered Yes: the two bitmaps fit under the file-size limit, the mask does not.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit lower = {400000, previous.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &lower), 0);
        f.saveAs("porch");
        setrlimit(RLIMIT_FSIZE, &previous);
        QCOMPARE(f.titles().value(2), QString("Warning - Save in PICS folder"));
        for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"}) QCOMPARE(QFileInfo(f.picsFolder() + "/porch" + ext).size(), 4);   // the old four bytes
        QCOMPARE(FilesIn(f.picsFolder()).size(), 5);   // no temporary left behind
        QVERIFY(f.ws().PictureModified);
    }

    void tornSaveReopensAsTheOldWork_data() {
        QTest::addColumn<int>("renamed");
        QTest::addColumn<bool>("restart");
        QTest::newRow("cut off before any rename, clicked") << 0 << false;
        QTest::newRow("cut off after two renames, clicked") << 2 << false;
        QTest::newRow("cut off after the last rename, next start") << 4 << true;
    }
    // A save of another work under the same name is cut off after some of
    // its renames, then the work is opened by a click or met by the next start.
    void tornSaveReopensAsTheOldWork() {
        QFETCH(int, renamed);
        QFETCH(bool, restart);
        FormFixture f;
        f.ws().LoadWithPicture = true;
        PaintedHouse(f);
        f.saveAs("porch");
        QMap<QString, QByteArray> old;
        for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"}) old[ext] = ReadFile(f.picsFolder() + "/porch" + ext);
        QVERIFY(PutFile(f.picsFolder() + "/garden.bmp", Art(kGarden, 100)) && f.click("garden.bmp") && f.loaded());
        f.ws().Stroke(50, 50) = 1;  f.ws().ColorPlane(50, 50) = 3;
        f.ws().Boxes[5] = ColorBox{"Shed", 0x2040FF, 0x404040};
        f.ws().PictureModified = true;
        store::SetCommitProbe([renamed](int done) { return done == renamed ? store::CommitStep::Stop : store::CommitStep::Go; });
        f.platform().answers.push_back(platform::Answer::Yes);   // overwrite porch
        f.saveAs("porch");
        store::SetCommitProbe(nullptr);
        QVERIFY(f.platform().messages.last().title == "Warning - Save in PICS folder" && f.ws().PictureModified);
        if (restart) {
            FormFixture next(true, f.programFolder());
        } else {
            f.ws().PictureModified = false;
            QVERIFY(f.click("porch.bmp") && f.loaded());
            QVERIFY(Shows(f.ws().Picture2, kHouse) && f.ws().Stroke(12, 20) == -3 && f.ws().Stroke(50, 50) == 0 &&
                    f.ws().Boxes[5].name == "Garage Door");
        }
        QCOMPARE(FilesIn(f.picsFolder()), QStringList({"front.bmp", "garden.bmp", "porch.bmo", "porch.bmp", "porch.csc", "porch.msk"}));
        for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"}) QVERIFY2(ReadFile(f.picsFolder() + "/porch" + ext) == old[ext], ext);
    }

    void staleTemporariesGoAtStartAndAreNeverListed() {
        // Left in PICS by an earlier run that died while saving and exporting.
        FormFixture f;
        const QStringList own = {".~porch.bmp.aB3xYz", ".~shot.jpg.77.0.0123abcd", "~scheme-77-0123abcd.csc"};
        const QStringList others = {".~notes.txt.aB3xYz", "porch.bmp", "~scheme-notes.csc"};
        for (const QString& name : own + others) QVERIFY(PutFile(f.picsFolder() + "/" + name, "x"));
        f.form().rereadFileList();
        QCOMPARE(f.form().File1->entries(), QStringList({"porch.bmp"}));   // never listed
        f.form().ShowPicsFolder();
        QCOMPARE(FilesIn(f.picsFolder()).size(), 6);   // a run tidies only at its start, and these are younger
        FormFixture next(true, f.programFolder());
        QCOMPARE(FilesIn(f.picsFolder()), others);
        QCOMPARE(next.form().File1->entries(), QStringList({"porch.bmp"}));
    }

    void workStillBeingSavedIsNotOpened() {
        // Another copy of the program holds the work's save marker.
        FormFixture f;
        QVERIFY(PutFile(f.picsFolder() + "/porch.bmp", Art(kHouse, 100)) && PutFile(f.picsFolder() + "/porch.bmo", Art(kHouse, 100)));
        QVERIFY(PutFile(f.picsFolder() + "/.~porch.save-set", "Tint-Rolla save set 1\n"));
        const int held = ::open(QFile::encodeName(f.picsFolder() + "/.~porch.save-set").constData(), O_RDONLY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        QVERIFY(f.click("porch.bmp") && f.platform().messages.size() == 1 && f.platform().messages[0].text.contains("unfinished"));
        QVERIFY(f.form().RequestedPicturePath.isEmpty() && !f.ws().PictureLoaded);
        ::close(held);   // that save ended
        QVERIFY(PutFile(f.picsFolder() + "/.~porch.save-set", "not ours"));
        QVERIFY(f.click("porch.bmp") && f.loaded() && f.platform().messages.size() == 1);
    }

    void unsafeNamesAreRefused() {
        for (const char* name : {"../escape", "sub/house", "..\\house", ".bmp"}) {
            FormFixture f;
            PaintedHouse(f);
            f.saveAs(name);
            QVERIFY2(f.titles() == QStringList{"Warning - Save in PICS folder"}, name);
            QCOMPARE(QDir(f.programFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"PICS"}));
            QVERIFY(FilesIn(f.picsFolder()) == QStringList({"front.bmp"}) && f.ws().PictureModified);
        }
    }

    void deleteRules() {
        // Folder under the program folder, the picture chosen, files beside it, whether those go too.
        const struct { const char* folder; QString selected; QStringList companions; bool companionsGo; } rows[] = {
            {"PICS", "house.bmp", {"house.bmo", "house.csc", "house.msk"}, true},
            {"PICS", "house.jpg", {"house.bmo", "house.csc", "house.msk"}, false},
            {"Photos", "house.bmp", {"house.bmo", "house.csc", "house.msk"}, false},
            {"PICS", "house.bmp", {"house.bmo"}, true},   // work without its mask
            {"PICS", "HOUSE.BMP", {"HOUSE.bmo"}, false}};
        for (const auto& row : rows) {
            FormFixture f;
            const QString folder = f.programFolder() + "/" + row.folder;
            QVERIFY(QDir().mkpath(folder) && f.form().Dir1->setPath(folder));
            for (const QString& name : row.companions + QStringList({row.selected, "other.bmp"})) QVERIFY(PutFile(folder + "/" + name, "x"));
            f.form().rereadFileList();
            QVERIFY(f.form().File1->selectName(row.selected));
            f.form().DeletePicture();
            QCOMPARE(f.platform().messages[0].title, "Delete - " + row.selected);
            QCOMPARE(f.platform().messages[0].text, QString("Delete this Picture?\r\n\r\nNote: This will also delete "
                                                            "the paint mask file and\r\nthe color scheme file."));
            QCOMPARE(FilesIn(folder), (row.companionsGo ? QStringList() : row.companions) + QStringList({"other.bmp"}));
        }
    }
};

QTEST_MAIN(StoreWindowTest)
#include "store_window_test.moc"
