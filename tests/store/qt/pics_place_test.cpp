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
        // PICS beside the program: R read-only, - none. Installed: sample works under share/.
        // Refused: folders the user may not write. Found: the user's own PICS, holding the files listed.
        const struct { const char* name; char beside; bool installed; QStringList refused; QStringList userFiles; } rows[] = {
            {"installed, bin read-only", '-', true, {"bin"}, {"house.jpg", "work.bmp"}},
            {"read-only portable copy", 'R', false, {"bin/PICS", "bin"}, {"old.bmp"}},
            {"user folder read-only", '-', true, {"bin", "data"}, {}},
        };
        for (const auto& row : rows) {
            QTemporaryDir dir;
            const QString bin = dir.path() + "/bin", samples = dir.path() + "/share/tintrolla/PICS", data = dir.path() + "/data";
            QVERIFY(QDir().mkpath(bin) && QDir().mkpath(data));
            if (row.beside != '-') QVERIFY(QDir().mkpath(bin + "/PICS") && PutPicture(bin + "/PICS/old.bmp", qRgb(9, 9, 9)));
            if (row.installed)
                QVERIFY(QDir().mkpath(samples) && PutPicture(samples + "/house.jpg", qRgb(1, 2, 3), "JPG") && PutPicture(samples + "/work.bmp", qRgb(4, 5, 6))
                        && ::chmod(QFile::encodeName(samples + "/work.bmp").constData(), 0444) == 0);
            const store::PicsPlace place = store::FindPicsFolder(bin, data + "/Tint-Rolla", row.installed ? samples : QString(), [&](const QString& folder) {
                return !row.refused.contains(QDir::cleanPath(folder).mid(dir.path().size() + 1)) && QFileInfo(folder).isDir();
            });
            const QString expected = data + "/Tint-Rolla/PICS";
            const bool ready = !row.refused.contains("data");
            QVERIFY2(place.path == expected && place.ready == ready && QFileInfo(expected).isDir() == ready, row.name);
            QVERIFY2(FilesIn(expected) == row.userFiles, row.name);
            // The copies are the user's own, whatever the installed files allow.
            for (const QString& name : FilesIn(expected))
                QVERIFY2(QFileInfo(expected + '/' + name).permission(QFile::WriteOwner), row.name);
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
            QVERIFY(s.form().browser().picsPath() == pics && s.form().browser().folders().path() == pics);
            // Open the sample photo, paint a little, and save it as a work.
            QVERIFY(s.click("Sample House.jpg") && s.loaded());
            s.ws().Stroke(5, 5) = 1;
            s.ws().ColorPlane(5, 5) = 3;
            s.ws().PictureModified = true;
            s.saveAs("Front Porch");
            QVERIFY(s.platform().messages.isEmpty() && !s.ws().PictureModified);
            for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"}) QVERIFY2(QFileInfo(pics + "/Front Porch" + ext).isFile(), ext);
        }
        QCOMPARE(QDir(installed.bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), binBefore);

        // The next start finds the same folder; a sample the user deleted
        // stays deleted; the saved work opens as a work from there.
        QVERIFY(QFile::remove(pics + "/Sample House.jpg"));
        FormFixture again(true, installed.bin);
        QCOMPARE(again.form().browser().picsPath(), pics);
        QVERIFY(!FilesIn(pics).contains("Sample House.jpg"));
        QVERIFY(again.click("Front Porch.bmp") && again.loaded());
        QCOMPARE(again.ws().Stroke(5, 5), int16_t(1));
    }

    void commandLinePhotoOpens() {
        // Named relative to the working folder, with a space and a '#'.
        FormFixture f(false);
        QTemporaryDir photos;
        const QString folder = photos.path() + "/Holiday photos", file = folder + "/porch #1.jpg";
        QVERIFY(QDir().mkpath(folder) && PutPicture(file, qRgb(200, 60, 40), "JPG"));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(photos.path()));
        f.form().setStartupPicture("Holiday photos/porch #1.jpg");
        f.startup();
        QDir::setCurrent(previous);
        // Shown in the browser, selected, then loaded by the poll.
        QVERIFY(f.form().browser().folders().path() == folder && f.form().browser().files().selectedName() == "porch #1.jpg");
        QVERIFY(f.loaded() && f.form().loader().currentPath() == file && (f.ws().Picture2.pixel(200, 150) & 0xFF) > 150 &&
                f.platform().messages.isEmpty());
    }
};

QTEST_MAIN(PicsPlaceTest)
#include "pics_place_test.moc"
