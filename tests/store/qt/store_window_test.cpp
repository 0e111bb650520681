// The picture store in the window: decoding, opening, saving and deleting.
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>

#include "store/SaveSet.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"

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

    void badPictureIsRefusedAtTheClick() {
        // A JPEG declaring a size over the limit.
        QByteArray jpeg = Art(kHouse, 50, "JPEG");
        jpeg.replace(jpeg.indexOf(QByteArray("\xFF\xC0", 2)) + 5, 4, "\xFD\xE8\xFD\xE8", 4);
        FormFixture f;
        QVERIFY(PutFile(f.picsFolder() + "/good.bmp", Art(kGarden, 100)) && f.click("good.bmp") && f.loaded());
        QVERIFY(PutFile(f.picsFolder() + "/bad.jpg", jpeg) && f.click("bad.jpg"));
        QCOMPARE(f.titles(), QStringList{"Error - Unable to load picture"});
        QVERIFY2(f.platform().messages[0].text.contains("(65000 x 65000 pixels)"), qPrintable(f.platform().messages[0].text));
        // The loaded work stays.
        QVERIFY(f.ws().PictureLoaded && Shows(f.ws().Picture1, kGarden) && f.form().loader().requestedPath().endsWith("/good.bmp"));
    }

    void saveAndReopenWork() {
        FormFixture f;
        PaintedHouse(f);
        f.saveAs("garden.jpg");   // a typed extension is dropped
        QCOMPARE(QFileInfo(f.picsFolder() + "/garden.bmp").size(), 360054);   // 24-bit
        QCOMPARE(FilesIn(f.picsFolder()), QStringList({"front.bmp", "garden.bmo", "garden.bmp", "garden.csc", "garden.msk"}));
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

    // A save of another work under the same name is cut off after two of
    // its renames; a click then opens the old work whole.
    void tornSaveReopensAsTheOldWork() {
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
        store::SetCommitProbe([](int done) { return done == 2 ? store::CommitStep::Stop : store::CommitStep::Go; });
        f.platform().answers.push_back(platform::Answer::Yes);   // overwrite porch
        f.saveAs("porch");
        store::SetCommitProbe(nullptr);
        QVERIFY(f.platform().messages.last().title == "Warning - Save in PICS folder" && f.ws().PictureModified);
        f.ws().PictureModified = false;
        QVERIFY(f.click("porch.bmp") && f.loaded());
        QVERIFY(Shows(f.ws().Picture2, kHouse) && f.ws().Stroke(12, 20) == -3 && f.ws().Stroke(50, 50) == 0 &&
                f.ws().Boxes[5].name == "Garage Door");
        QCOMPARE(FilesIn(f.picsFolder()), QStringList({"front.bmp", "garden.bmp", "porch.bmo", "porch.bmp", "porch.csc", "porch.msk"}));
        for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"}) QVERIFY2(ReadFile(f.picsFolder() + "/porch" + ext) == old[ext], ext);
    }

    void workStillBeingSavedIsNotOpened() {
        // Another copy of the program holds the work's save marker.
        FormFixture f;
        QVERIFY(PutFile(f.picsFolder() + "/porch.bmp", Art(kHouse, 100)) && PutFile(f.picsFolder() + "/porch.bmo", Art(kHouse, 100)));
        QVERIFY(PutFile(f.picsFolder() + "/.~porch.save-set", "Tint-Rolla save set 1\n"));
        const int held = ::open(QFile::encodeName(f.picsFolder() + "/.~porch.save-set").constData(), O_RDONLY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        QVERIFY(f.click("porch.bmp") && f.platform().messages.size() == 1 && f.platform().messages[0].text.contains("unfinished"));
        QVERIFY(f.form().loader().requestedPath().isEmpty() && !f.ws().PictureLoaded);
        ::close(held);   // that save ended
        QVERIFY(PutFile(f.picsFolder() + "/.~porch.save-set", "not ours"));
        QVERIFY(f.click("porch.bmp") && f.loaded() && f.platform().messages.size() == 1);
    }

    void unsafeNamesAreRefused() {
        for (const char* name : {"../escape", ".bmp"}) {
            FormFixture f;
            PaintedHouse(f);
            f.saveAs(name);
            QVERIFY2(f.titles() == QStringList{"Warning - Save in PICS folder"}, name);
            QCOMPARE(QDir(f.programFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"PICS"}));
            QVERIFY(FilesIn(f.picsFolder()) == QStringList({"front.bmp"}) && f.ws().PictureModified);
        }
    }

    void deleteTakesAWorksFilesAlong() {
        // A work's files go with its picture; a name differing in case is another picture.
        for (const auto& [selected, companion, companionGoes] : {std::tuple{"house.bmp", "house.bmo", true}, {"HOUSE.BMP", "HOUSE.bmo", false}}) {
            FormFixture f;
            const EnvAt data("XDG_DATA_HOME", f.programFolder() + "/data");
            for (const char* name : {companion, selected, "other.bmp"}) QVERIFY(PutFile(f.picsFolder() + "/" + name, "x"));
            f.form().browser().rereadFileList();
            QVERIFY(f.form().browser().files().selectName(selected));
            f.form().browser().DeletePicture();
            QCOMPARE(f.platform().messages[0].title, QString("Delete - ") + selected);
            QCOMPARE(FilesIn(f.picsFolder()), (companionGoes ? QStringList() : QStringList{companion}) + QStringList({"other.bmp"}));
        }
    }
    void deleteGoesToTheTrashWhereThereIsOne_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("trash");
        QTest::newRow("data home beside the pictures") << "data" << true;
        // Qt would move the files into the current folder if told to trash them here.
        QTest::newRow("data home missing") << "missing" << false;
        QTest::newRow("data home on a read-only file system") << "/proc/tintrolla" << false;
    }
    void deleteGoesToTheTrashWhereThereIsOne() {
        QFETCH(QString, data);
        QFETCH(bool, trash);
        FormFixture f;
        if (!data.startsWith('/')) data = f.programFolder() + '/' + data;
        if (trash) QVERIFY(QDir().mkpath(data));
        const EnvAt home("XDG_DATA_HOME", data);
        const QStringList work = {"porch.bmf", "porch.bmo", "porch.bmp", "porch.csc", "porch.msk"};
        for (const QString& name : work) QVERIFY(PutFile(f.picsFolder() + "/" + name, name.toUtf8()));
        QVERIFY(PutFile(f.picsFolder() + "/other.bmp", "x"));
        f.form().browser().rereadFileList();
        QVERIFY(f.form().browser().files().selectName("porch.bmp"));
        f.form().browser().DeletePicture();
        QCOMPARE(f.platform().messages.size(), 1);
        // The question keeps its words and says where the files go.
        QCOMPARE(f.platform().messages[0].text, QString("Delete this Picture?\r\n\r\nNote: This will also delete the paint mask file and\r\n"
                                                         "the color scheme file.\r\n\r\n") +
                                                    (trash ? "The files go to the Trash." : "The files are deleted for good."));
        QCOMPARE(FilesIn(f.picsFolder()), QStringList{"other.bmp"});
        // From the trash the file manager can put each back, whole.
        const QString bin = data + "/Trash/files/";
        QCOMPARE(FilesIn(bin), trash ? work : QStringList());
        for (const QString& name : FilesIn(bin)) QCOMPARE(ReadFile(bin + name), name.toUtf8());
    }
};

QTEST_MAIN(StoreWindowTest)
#include "store_window_test.moc"
