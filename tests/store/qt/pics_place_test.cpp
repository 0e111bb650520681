// Where the works are kept: beside the program when it can be written there,
// else in the user's data folder, filled with the sample works on first
// start; and a photo named on the command line, opened as a click would.
#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

#include "platform/ScriptedPlatform.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/PicsFolder.h"
#include "store/qt/SaveForm.h"
#include "support/FormFixture.h"

namespace {

bool PutPicture(const QString& path, QRgb colour, const char* format = "BMP", QSize size = {80, 60}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(3, 3, qRgb(1, 2, 3));
    return image.save(path, format);
}

bool Put(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

bool MakeReadOnly(const QString& folder) { return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0; }
void MakeWritable(const QString& folder) { ::chmod(QFile::encodeName(folder).constData(), 0755); }

// XDG_DATA_HOME pointed at a test folder while it lives.
class DataHomeAt {
public:
    explicit DataHomeAt(const QString& folder)
        : old_(qgetenv("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    }
    ~DataHomeAt() {
        if (had_) qputenv("XDG_DATA_HOME", old_);
        else qunsetenv("XDG_DATA_HOME");
    }

private:
    QByteArray old_;
    bool had_;
};

// A main window started in `programFolder`, as the program starts it.
struct Started {
    platform::ScriptedPlatform platform;
    std::unique_ptr<TintrollaForm> form;
    explicit Started(const QString& programFolder) {
        form = std::make_unique<TintrollaForm>(platform, programFolder);
        form->StartupTimer_Timer();
        form->BackgroundTimer->stop();
    }
    ~Started() {
        form->workspace().PictureModified = false;
        form->BackgroundTimer->stop();
    }
    bool loaded() {
        for (int i = 0; i < 50 && !form->workspace().PictureLoaded; ++i) form->BackgroundTimer_Timer();
        return form->workspace().PictureLoaded;
    }
};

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
        QDir().mkpath(bin);
        QDir().mkpath(samples);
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
        // Program folder: P = PICS beside it (writable), R = PICS beside it
        // read-only, - = none. Installed: sample works under share/.
        // Refused: folders the user may not write. Expected: B = beside,
        // U = the user's own PICS, with the samples it gets copied.
        const struct {
            const char* name;
            char beside;
            bool installed;
            QStringList refused;
            bool userPicsThere;
            char where;
            bool ready;
            QStringList userFiles;
        } rows[] = {
            {"portable copy", 'P', false, {}, false, 'B', true, {}},
            {"build without PICS", '-', false, {}, false, 'B', true, {}},
            {"installed, bin writable", '-', true, {}, false, 'U', true, {"house.jpg", "work.bmp"}},
            {"installed, bin read-only", '-', true, {"bin"}, false, 'U', true, {"house.jpg", "work.bmp"}},
            {"installed with PICS beside", 'P', true, {}, false, 'B', true, {}},
            {"read-only portable copy", 'R', false, {"bin/PICS", "bin"}, false, 'U', true, {"old.bmp"}},
            {"read-only program folder", '-', false, {"bin"}, false, 'U', true, {}},
            {"user PICS kept from before", '-', true, {"bin"}, true, 'U', true, {"mine.jpg"}},
            {"user folder read-only", '-', true, {"bin", "data"}, false, 'U', false, {}},
        };
        for (const auto& row : rows) {
            QTemporaryDir dir;
            const QString bin = dir.path() + "/bin";
            const QString samples = dir.path() + "/share/tintrolla/PICS";
            const QString data = dir.path() + "/data";
            QVERIFY(QDir().mkpath(bin) && QDir().mkpath(data));
            if (row.beside != '-') QVERIFY(QDir().mkpath(bin + "/PICS") && PutPicture(bin + "/PICS/old.bmp", qRgb(9, 9, 9)));
            if (row.installed)
                QVERIFY(QDir().mkpath(samples) && PutPicture(samples + "/house.jpg", qRgb(1, 2, 3), "JPG") &&
                        PutPicture(samples + "/work.bmp", qRgb(4, 5, 6)) &&
                        ::chmod(QFile::encodeName(samples + "/work.bmp").constData(), 0444) == 0);
            if (row.userPicsThere)
                QVERIFY(QDir().mkpath(data + "/Tint-Rolla/PICS") && PutPicture(data + "/Tint-Rolla/PICS/mine.jpg", 0, "JPG"));
            QStringList asked;
            const auto canWrite = [&](const QString& folder) {
                asked << folder;
                for (const QString& r : row.refused)
                    if (QDir::cleanPath(folder) == dir.path() + '/' + r) return false;
                return QFileInfo(folder).isDir();
            };
            const store::PicsPlace place =
                store::FindPicsFolder(bin, data + "/Tint-Rolla", row.installed ? samples : QString(), canWrite);

            const QString expected = row.where == 'B' ? bin + "/PICS" : data + "/Tint-Rolla/PICS";
            QVERIFY2(place.path == expected, row.name);
            QVERIFY2(place.ready == row.ready, row.name);
            QVERIFY2(QFileInfo(expected).isDir() == row.ready, row.name);
            if (row.where == 'U') {
                QVERIFY2(FilesIn(expected) == row.userFiles, row.name);
                QVERIFY2(QFileInfo(bin + "/PICS").exists() == (row.beside != '-'), row.name);  // nothing made in bin
            } else {
                QVERIFY2(!QFileInfo(data + "/Tint-Rolla").exists(), row.name);
            }
            // A folder made was asked about first: the one it was made in.
            if (row.beside == '-' && row.where == 'B') QVERIFY2(asked.contains(bin), row.name);
            if (row.where == 'U' && !row.userPicsThere) QVERIFY2(asked.contains(data), row.name);
            // The copies are the user's own, whatever the installed files allow.
            for (const QString& name : FilesIn(expected))
                if (row.installed && !row.userPicsThere)
                    QVERIFY2(QFileInfo(expected + '/' + name).permission(QFile::WriteOwner), row.name);
        }
    }

    void readOnlyFolderIsNotWritable() {
        QTemporaryDir dir;
        QVERIFY(store::CanWriteFolder(dir.path()));
        QVERIFY(!store::CanWriteFolder(dir.path() + "/missing"));
        QVERIFY(Put(dir.path() + "/file", "x") && !store::CanWriteFolder(dir.path() + "/file"));
        QVERIFY(MakeReadOnly(dir.path()));
        const bool writable = store::CanWriteFolder(dir.path());  // root too: no write bit at all
        MakeWritable(dir.path());
        QVERIFY(!writable);
    }

    void installedProgramKeepsWorksInTheUserDataFolder() {
        const Installed installed;
        QTemporaryDir home;
        const DataHomeAt at(home.path());
        const QString pics = home.path() + "/Tint-Rolla/PICS";
        QStringList binBefore = QDir(installed.bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        {
            Started s(installed.bin);
            TintrollaForm& form = *s.form;
            QCOMPARE(form.PicsPath, pics);
            QVERIFY(s.platform.messages.isEmpty());
            QCOMPARE(form.Dir1->path(), pics);
            QVERIFY(FilesIn(pics).contains("Sample House.jpg"));
            QCOMPARE(form.SchemeFileName, home.path() + "/Tint-Rolla/NoName.csc");
            QVERIFY(form.File1->entries().contains("Sample House.jpg"));

            // Open the sample photo, paint a little, and save it as a work.
            QVERIFY(form.File1->selectName("Sample House.jpg"));
            form.File1_Click();
            QVERIFY(s.loaded());
            form.workspace().Stroke(5, 5) = 1;
            form.workspace().ColorPlane(5, 5) = 3;
            form.workspace().PictureModified = true;
            s.platform.dialogs.push_back([](QDialog& d) {
                dynamic_cast<SaveForm&>(d).SaveFilename->setText("Front Porch");
                dynamic_cast<SaveForm&>(d).SaveButton_Click();
                return int(QDialog::Accepted);
            });
            form.SaveWork();
            QVERIFY2(s.platform.messages.isEmpty(),
                     s.platform.messages.isEmpty() ? "" : qPrintable(s.platform.messages[0].text));
            QVERIFY(!form.workspace().PictureModified);
            for (const char* ext : {".bmp", ".bmo", ".msk", ".csc"})
                QVERIFY2(QFileInfo(pics + "/Front Porch" + ext).isFile(), ext);
            QCOMPARE(form.File1->selectedName(), QString("Front Porch.bmp"));
        }
        QCOMPARE(QDir(installed.bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), binBefore);

        // The next start finds the same folder; a sample the user deleted stays deleted.
        QVERIFY(QFile::remove(pics + "/Sample House.jpg"));
        Started again(installed.bin);
        QCOMPARE(again.form->PicsPath, pics);
        QVERIFY(!FilesIn(pics).contains("Sample House.jpg") && FilesIn(pics).contains("Front Porch.bmp"));

        // The saved work opens as a work from there.
        QVERIFY(again.form->File1->selectName("Front Porch.bmp"));
        again.form->File1_Click();
        QVERIFY(again.loaded());
        QCOMPARE(again.form->workspace().Stroke(5, 5), int16_t(1));
    }

    void withoutAnyPicsFolderTheUserIsToldWhere() {
        const Installed installed;
        QTemporaryDir home;
        QVERIFY(MakeReadOnly(home.path()));
        const DataHomeAt at(home.path());
        Started s(installed.bin);
        MakeWritable(home.path());
        const QString pics = home.path() + "/Tint-Rolla/PICS";
        QVERIFY(!QFileInfo(pics).exists());
        QCOMPARE(s.platform.messages.size(), 1);
        QCOMPARE(s.platform.messages[0].title, QString("Warning - PICS Folder"));
        QCOMPARE(s.platform.messages[0].text, "Can't find PICS folder.\r\n" + pics +
                                                  "\r\n\r\nWorks can be saved only once this folder exists and can be written.");

        // A photo opened elsewhere cannot be saved: no name is asked for,
        // and the user learns where PICS would be.
        QTemporaryDir photos;
        QVERIFY(PutPicture(photos.path() + "/yard.bmp", qRgb(40, 160, 60)));
        s.form->StartupPicturePath = photos.path() + "/yard.bmp";
        s.form->OpenStartupPicture();
        QVERIFY(s.loaded());
        s.form->workspace().PictureModified = true;
        s.form->SaveWork();
        QCOMPARE(s.platform.dialogCount, 0);
        QCOMPARE(s.platform.messages.size(), 2);
        QCOMPARE(s.platform.messages[1].title, QString("Warning - Save in PICS folder"));
        QCOMPARE(s.platform.messages[1].text, "The picture can't be saved: the PICS folder can't be written.\r\n" + pics);
        QVERIFY(s.form->workspace().PictureModified);
    }

    void commandLinePhotoOpens() {
        // How the photo is named: absolute, relative to the working folder, a
        // file: address; outside PICS or a saved work inside it.
        enum Naming { Absolute, Relative, Url };
        const struct { const char* name; Naming naming; bool inPics; bool work; } rows[] = {
            {"absolute", Absolute, false, false},
            {"relative", Relative, false, false},
            {"file address", Url, false, false},
            {"work in PICS", Absolute, true, true},
        };
        for (const auto& row : rows) {
            FormFixture f(false);
            QTemporaryDir photos;
            const QString folder = row.inPics ? f.picsFolder() : photos.path() + "/Holiday photos";
            QVERIFY(QDir().mkpath(folder));
            const QString file = folder + (row.work ? "/porch.bmp" : "/porch #1.jpg");
            QVERIFY(PutPicture(file, qRgb(200, 60, 40), row.work ? "BMP" : "JPG"));
            if (row.work) {
                QVERIFY(PutPicture(folder + "/porch.bmo", qRgb(20, 60, 200), "BMP", {400, 300}));
                QByteArray mask(482804, '\0');
                mask[2 * (7 + 401 * 8)] = 2;
                mask[2 * (7 + 401 * 8 + 120701)] = 4;
                QVERIFY(Put(folder + "/porch.msk", mask));
            }
            const QString previous = QDir::currentPath();
            QString given = file;
            if (row.naming == Relative) {
                QVERIFY(QDir::setCurrent(photos.path()));
                given = "Holiday photos/porch #1.jpg";
            } else if (row.naming == Url) {
                given = QUrl::fromLocalFile(file).toString();
            }
            f.form().StartupPicturePath = given;
            f.startup();
            QDir::setCurrent(previous);

            // Shown in the browser, selected, requested, then loaded by the poll.
            QVERIFY2(f.platform().messages.isEmpty(), row.name);
            QVERIFY2(f.form().Dir1->path() == folder, row.name);
            QVERIFY2(f.form().File1->selectedName() == QFileInfo(file).fileName(), row.name);
            QVERIFY2(f.form().RequestedPicturePath == file, row.name);
            QVERIFY2(f.form().StartupPicturePath.isEmpty(), row.name);
            for (int i = 0; i < 50 && !f.ws().PictureLoaded; ++i) f.form().BackgroundTimer_Timer();
            QVERIFY2(f.ws().PictureLoaded && f.form().CurrentPicturePath == file, row.name);
            const int32_t centre = f.ws().Picture2.pixel(200, 150);
            QVERIFY2(row.work ? centre == 200 * 65536 + 60 * 256 + 20 : (centre & 0xFF) > 150, row.name);
            QVERIFY2(f.ws().Stroke(7, 8) == (row.work ? 2 : 0), row.name);
            QVERIFY2(f.platform().messages.isEmpty(), row.name);
        }
    }

    void badCommandLinePhotoShowsTheLoadErrorOnce() {
        const struct { const char* name; const char* file; QByteArray content; } rows[] = {
            {"missing", "gone.jpg", {}},
            {"not a picture", "notes.jpg", "just some words"},
            {"a folder", "folder.jpg", {}},
        };
        for (const auto& row : rows) {
            FormFixture f(false);
            QTemporaryDir photos;
            const QString path = photos.path() + '/' + row.file;
            if (!row.content.isEmpty()) QVERIFY(Put(path, row.content));
            if (QByteArray(row.file) == "folder.jpg") QVERIFY(QDir().mkpath(path));
            QVERIFY(PutPicture(f.picsFolder() + "/good.bmp", qRgb(30, 200, 90)));
            f.form().StartupPicturePath = path;
            f.startup();
            for (int i = 0; i < 20; ++i) f.form().BackgroundTimer_Timer();

            QVERIFY2(f.platform().messages.size() == 1, row.name);
            const platform::Message& m = f.platform().messages[0];
            QVERIFY2(m.title == "Error - Unable to load picture" && m.icon == platform::Icon::Exclamation, row.name);
            QVERIFY2(m.text.startsWith(path + "\r\n") && m.text.size() > path.size() + 2, row.name);
            QVERIFY2(!f.ws().PictureLoaded && !f.ws().LoadingPicture && f.form().RequestedPicturePath.isEmpty(), row.name);

            // Still usable: back in PICS, a click in the list opens a picture.
            f.form().ShowPicsFolder();
            QVERIFY(f.form().File1->selectName("good.bmp"));
            f.form().File1_Click();
            for (int i = 0; i < 50 && !f.ws().PictureLoaded; ++i) f.form().BackgroundTimer_Timer();
            QVERIFY2(f.ws().PictureLoaded && f.platform().messages.size() == 1, row.name);
        }
    }
};

QTEST_MAIN(PicsPlaceTest)
#include "pics_place_test.moc"
