// Where the works are kept: beside the program when it can be written there,
// else in the user's data folder, filled with the sample works on first
// start; and a photo named on the command line, opened as a click would.
#include <QtTest>
#include <sys/stat.h>

#include "store/qt/BrowserLists.h"
#include "store/qt/PicsFolder.h"
#include "support/FormFixture.h"

namespace {

bool MakeReadOnly(const QString& folder) { return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0; }
void MakeWritable(const QString& folder) { ::chmod(QFile::encodeName(folder).constData(), 0755); }

// An installed program's folders: bin/ and the sample works under share/.
// The install test hands over a real installation's bin folder.
struct Installed {
    QTemporaryDir dir;
    QString bin;
    explicit Installed() {
        bin = qEnvironmentVariable("TINTROLLA_INSTALLED_BIN");
        if (!bin.isEmpty()) return;
        bin = dir.path() + "/usr/bin";
        const QString samples = dir.path() + "/usr/share/tintrolla/PICS";
        QDir().mkpath(bin), QDir().mkpath(samples);
        PutPicture(samples + "/Sample House.jpg", qRgb(200, 180, 150), "JPG");
        PutPicture(samples + "/Sample House - Painted.bmp", qRgb(90, 140, 200));
        PutPicture(samples + "/Sample House - Painted.bmo", qRgb(200, 180, 150));
        ::chmod(QFile::encodeName(samples + "/Sample House.jpg").constData(), 0444);
        MakeReadOnly(samples);
        MakeReadOnly(bin);
    }
    ~Installed() {
        if (qEnvironmentVariableIsSet("TINTROLLA_INSTALLED_BIN")) return;
        MakeWritable(dir.path() + "/usr/share/tintrolla/PICS");
        MakeWritable(bin);
    }
};

} // namespace

class PicsPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName("Tint-Rolla"); }

    void findsOrMakesPics() {
        // PICS beside the program: P writable, R read-only, - none. Installed:
        // sample works under share/. Refused: folders the user may not write.
        // Found: B beside, U the user's own PICS, holding the files listed.
        const struct { const char* name; char beside; bool installed; QStringList refused; bool userPicsThere; char where; QStringList userFiles; } rows[] = {
            {"portable copy", 'P', false, {}, false, 'B', {}},
            {"build without PICS", '-', false, {}, false, 'B', {}},
            {"installed, bin writable", '-', true, {}, false, 'U', {"house.jpg", "work.bmp"}},
            {"installed, bin read-only", '-', true, {"bin"}, false, 'U', {"house.jpg", "work.bmp"}},
            {"installed with PICS beside", 'P', true, {}, false, 'B', {}},
            {"read-only portable copy", 'R', false, {"bin/PICS", "bin"}, false, 'U', {"old.bmp"}},
            {"read-only program folder", '-', false, {"bin"}, false, 'U', {}},
            {"user PICS kept from before", '-', true, {"bin"}, true, 'U', {"mine.jpg"}},
            {"user folder read-only", '-', true, {"bin", "data"}, false, 'U', {}},
        };
        for (const auto& row : rows) {
            QTemporaryDir dir;
            const QString bin = dir.path() + "/bin", samples = dir.path() + "/share/tintrolla/PICS", data = dir.path() + "/data";
            QVERIFY(QDir().mkpath(bin) && QDir().mkpath(data));
            if (row.beside != '-') QVERIFY(QDir().mkpath(bin + "/PICS") && PutPicture(bin + "/PICS/old.bmp", qRgb(9, 9, 9)));
            if (row.installed)
                QVERIFY(QDir().mkpath(samples) && PutPicture(samples + "/house.jpg", qRgb(1, 2, 3), "JPG") && PutPicture(samples + "/work.bmp", qRgb(4, 5, 6))
                        && ::chmod(QFile::encodeName(samples + "/work.bmp").constData(), 0444) == 0);
            if (row.userPicsThere) QVERIFY(QDir().mkpath(data + "/Tint-Rolla/PICS") && PutPicture(data + "/Tint-Rolla/PICS/mine.jpg", 0, "JPG"));
            QStringList asked;
            const store::PicsPlace place = store::FindPicsFolder(bin, data + "/Tint-Rolla", row.installed ? samples : QString(), [&](const QString& folder) {
                asked << folder;
                return !row.refused.contains(QDir::cleanPath(folder).mid(dir.path().size() + 1)) && QFileInfo(folder).isDir();
            });
            const QString expected = row.where == 'B' ? bin + "/PICS" : data + "/Tint-Rolla/PICS";
            const bool ready = !row.refused.contains("data");
            QVERIFY2(place.path == expected && place.ready == ready && QFileInfo(expected).isDir() == ready, row.name);
            // Nothing made in the other place; a folder made in was asked about first.
            if (row.where == 'U') QVERIFY2(FilesIn(expected) == row.userFiles && QFileInfo(bin + "/PICS").exists() == (row.beside != '-'), row.name);
            else QVERIFY2(!QFileInfo(data + "/Tint-Rolla").exists() && (row.beside != '-' || asked.contains(bin)), row.name);
            QVERIFY2(row.where == 'B' || row.userPicsThere || asked.contains(data), row.name);
            // The copies are the user's own, whatever the installed files allow.
            for (const QString& name : FilesIn(expected))
                QVERIFY2(!row.installed || row.userPicsThere || QFileInfo(expected + '/' + name).permission(QFile::WriteOwner), row.name);
        }
    }

    void installedProgramKeepsWorksInTheUserDataFolder() {
        const Installed installed;
        QTemporaryDir home;
        const EnvAt at("XDG_DATA_HOME", home.path());
        const QString pics = home.path() + "/Tint-Rolla/PICS";
        QStringList binBefore = QDir(installed.bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        {
            FormFixture s(true, installed.bin);
            QVERIFY(s.platform().messages.isEmpty());
            QVERIFY(s.form().PicsPath == pics && s.form().Dir1->path() == pics);
            QCOMPARE(s.form().SchemeFileName, home.path() + "/Tint-Rolla/NoName.csc");
            // Open the sample photo, paint a little, and save it as a work.
            QVERIFY(s.click("Sample House.jpg") && s.loaded());
            s.ws().Stroke(5, 5) = 1;
            s.ws().ColorPlane(5, 5) = 3;
            s.ws().PictureModified = true;
            s.saveAs("Front Porch");
            QVERIFY2(s.platform().messages.isEmpty(), s.platform().messages.isEmpty() ? "" : qPrintable(s.platform().messages[0].text));
            QVERIFY(!s.ws().PictureModified);
            for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"}) QVERIFY2(QFileInfo(pics + "/Front Porch" + ext).isFile(), ext);
            QCOMPARE(s.form().File1->selectedName(), QString("Front Porch.bmp"));
        }
        QCOMPARE(QDir(installed.bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), binBefore);

        // The next start finds the same folder; a sample the user deleted
        // stays deleted; the saved work opens as a work from there.
        QVERIFY(QFile::remove(pics + "/Sample House.jpg"));
        FormFixture again(true, installed.bin);
        QCOMPARE(again.form().PicsPath, pics);
        QVERIFY(!FilesIn(pics).contains("Sample House.jpg"));
        QVERIFY(again.click("Front Porch.bmp") && again.loaded());
        QCOMPARE(again.ws().Stroke(5, 5), int16_t(1));
    }

    void withoutAnyPicsFolderTheUserIsToldWhere() {
        const Installed installed;
        QTemporaryDir home;
        QVERIFY(MakeReadOnly(home.path()));
        const EnvAt at("XDG_DATA_HOME", home.path());
        FormFixture s(true, installed.bin);
        MakeWritable(home.path());
        const QString pics = home.path() + "/Tint-Rolla/PICS";
        QVERIFY(!QFileInfo(pics).exists());
        QCOMPARE(s.platform().messages.size(), 1);
        QCOMPARE(s.platform().messages[0].title, QString("Warning - PICS Folder"));
        QCOMPARE(s.platform().messages[0].text, "Can't find PICS folder.\r\n" + pics +
                                                    "\r\n\r\nWorks can be saved only once this folder exists and can be written.");

        // A photo opened elsewhere cannot be saved: no name is asked for,
        // and the user learns where PICS would be.
        QTemporaryDir photos;
        QVERIFY(PutPicture(photos.path() + "/yard.bmp", qRgb(40, 160, 60)));
        s.form().StartupPicturePath = photos.path() + "/yard.bmp";
        s.form().OpenStartupPicture();
        QVERIFY(s.loaded());
        s.ws().PictureModified = true;
        s.form().SaveWork();
        QCOMPARE(s.platform().dialogCount, 0);
        QCOMPARE(s.platform().messages.size(), 2);
        QCOMPARE(s.platform().messages[1].title, QString("Warning - Save in PICS folder"));
        QCOMPARE(s.platform().messages[1].text, "The picture can't be saved: the PICS folder can't be written.\r\n" + pics);
        QVERIFY(s.ws().PictureModified);
    }

    void commandLinePhotoOpens_data() {
        QTest::addColumn<QString>("naming");   // absolute, relative to the working folder, or a file: address
        for (const char* naming : {"absolute", "relative", "url"}) QTest::newRow(naming) << QString(naming);
    }
    void commandLinePhotoOpens() {
        QFETCH(QString, naming);
        FormFixture f(false);
        QTemporaryDir photos;
        const QString folder = photos.path() + "/Holiday photos", file = folder + "/porch #1.jpg";
        QVERIFY(QDir().mkpath(folder) && PutPicture(file, qRgb(200, 60, 40), "JPG"));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(photos.path()));
        f.form().StartupPicturePath = naming == "relative" ? "Holiday photos/porch #1.jpg" : naming == "url" ? QUrl::fromLocalFile(file).toString() : file;
        f.startup();
        QDir::setCurrent(previous);
        // Shown in the browser, selected, requested, then loaded by the poll.
        QVERIFY(f.form().Dir1->path() == folder && f.form().File1->selectedName() == "porch #1.jpg");
        QVERIFY(f.form().RequestedPicturePath == file && f.form().StartupPicturePath.isEmpty());
        QVERIFY(f.loaded() && f.form().CurrentPicturePath == file && (f.ws().Picture2.pixel(200, 150) & 0xFF) > 150);
        QVERIFY(f.platform().messages.isEmpty());
    }

    void badCommandLinePhotoShowsTheLoadErrorOnce() {
        for (const char* file : {"gone.jpg", "notes.jpg", "folder.jpg"}) {
            FormFixture f(false);
            QTemporaryDir photos;
            const QString path = photos.path() + '/' + file;
            if (QByteArray(file) == "notes.jpg") QVERIFY(PutFile(path, "just some words"));
            if (QByteArray(file) == "folder.jpg") QVERIFY(QDir().mkpath(path));
            QVERIFY(PutPicture(f.picsFolder() + "/good.bmp", qRgb(30, 200, 90)));
            f.form().StartupPicturePath = path;
            f.startup();
            QVERIFY(!f.loaded());

            const platform::Message m = f.platform().messages.value(0);
            QVERIFY2(f.platform().messages.size() == 1 && m.title == "Error - Unable to load picture" && m.icon == platform::Icon::Exclamation, file);
            QVERIFY2(m.text.startsWith(path + "\r\n") && m.text.size() > path.size() + 2, file);
            QVERIFY2(!f.ws().LoadingPicture && f.form().RequestedPicturePath.isEmpty(), file);
            // Still usable: back in PICS, a click in the list opens a picture.
            f.form().ShowPicsFolder();
            QVERIFY2(f.click("good.bmp") && f.loaded() && f.platform().messages.size() == 1, file);
        }
    }
};

QTEST_MAIN(PicsPlaceTest)
#include "pics_place_test.moc"
