// One scripted session with the real window, offscreen: opens the sample
// work from pics/, rolls paint across it, undoes a stroke, changes a colour
// and the brightness, saves the work, exports it as JPEG and as bitmap and
// prints the paint-choice sheet to PDF; then prints a SHA-256 of every file
// it wrote. Reaches the window only through what a user does (its menus,
// toolbar, file list and picture by name), so the same run can be made on
// two versions of the program and their files compared byte for byte.
//
// Build and run (from the repository root, after a build into build/):
//   cmake --build build --target scripted_run
//   build/scripted_run pics
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "paint/qt/PictureView.h"
#include "platform/ScriptedPlatform.h"
#include "shell/TintrollaForm.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/SaveForm.h"

namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Triggers a menu item after its menu worked out what is enabled, as opening it does.
bool Choose(QWidget& window, const char* menu, const char* item) {
    if (auto* m = window.findChild<QMenu*>(QString::fromLatin1(menu))) emit m->aboutToShow();
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(item));
    if (!action || !action->isEnabled()) {
        std::fprintf(stderr, "%s is not there or not enabled\n", item);
        return false;
    }
    action->trigger();
    return true;
}

QByteArray Hash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "missing";
    QByteArray bytes = file.readAll();
    // The PDF's own dates are the moment it was written; nothing else in it moves.
    if (path.endsWith(QStringLiteral(".pdf")))
        bytes = QString::fromLatin1(bytes)
                    .replace(QRegularExpression(QStringLiteral("/(CreationDate|ModDate) \\([^)]*\\)")), QStringLiteral("/Date"))
                    .toLatin1();
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

int Fail(const char* what) {
    std::fprintf(stderr, "scripted run failed: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: scripted_run <pics folder>\n");
        return 2;
    }
    const QString pics = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("PICS"));
    QDir(program.path()).mkpath(QStringLiteral("out"));
    for (const QString& name : QDir(pics).entryList(QDir::Files))
        QFile::copy(pics + '/' + name, program.path() + QStringLiteral("/PICS/") + name);
    const QString out = program.path() + QStringLiteral("/out/");

    platform::ScriptedPlatform platform;
    TintrollaForm window(platform, program.path());
    window.show();
    auto* files = window.findChild<FileListBox*>(QStringLiteral("File1"));
    auto* view = window.findChild<PictureView*>(QStringLiteral("Picture1"));
    auto* save = window.findChild<QAction*>(QStringLiteral("Save"));
    if (!files || !view || !save) return Fail("controls not found");
    // The start-up and the background poll run on their own timers.
    if (!WaitFor([&] { return files->selectName(QStringLiteral("Sample House - Painted.bmp")); }))
        return Fail("sample work not listed");
    emit files->fileClicked();
    if (!WaitFor([&] { return save->isEnabled(); }) || !platform.messages.isEmpty()) return Fail("sample work not opened");

    // Two roller strokes across the wall, the second undone.
    auto drag = [&](float x0, float y0, float x1, float y1) {
        emit view->mousePressed(1, x0, y0);
        for (int i = 1; i <= 20; ++i)
            emit view->mouseMoved(1, x0 + (x1 - x0) * i / 20.0f, y0 + (y1 - y0) * i / 20.0f);
        emit view->mouseReleased(1, x1, y1);
    };
    drag(120.5f, 140.25f, 260.0f, 150.75f);
    drag(60.0f, 200.0f, 90.0f, 240.0f);
    if (!Choose(window, "EditMenu", "UndoMenuItem")) return Fail("undo");

    // Colour box 1 gets a new colour; the brightness goes up two steps.
    platform.colors.push_back(0x3366CC);
    if (!Choose(window, "ColoursMenu", "NewColourMenuItem")) return Fail("new colour");
    platform.brightnessScripts.push_back({{{platform::BrightnessScript::Bar::Brightness, 12}}, {}, true});
    if (!Choose(window, "EditMenu", "BrightnessMenuItem")) return Fail("brightness");

    platform.dialogs.push_back([](QDialog& d) {
        dynamic_cast<SaveForm&>(d).SaveFilename->setText(QStringLiteral("Scripted"));
        dynamic_cast<SaveForm&>(d).SaveButton_Click();
        return int(QDialog::Accepted);
    });
    if (!Choose(window, "FileMenu", "SaveMenuItem")) return Fail("save");

    platform.saveChoices.push_back({false, out + QStringLiteral("export.jpg"), 1});
    if (!Choose(window, "FileMenu", "ExportToFileMenuItem")) return Fail("export jpeg");
    platform.saveChoices.push_back({false, out + QStringLiteral("export.bmp"), 2});
    if (!Choose(window, "FileMenu", "ExportToFileMenuItem")) return Fail("export bitmap");

    platform.printers.push_back(true);
    platform.preparePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out + QStringLiteral("sheet.pdf"));
    };
    if (!Choose(window, "FileMenu", "PrintMenuItem")) return Fail("print");
    if (!platform.messages.isEmpty()) return Fail(qPrintable(platform.messages.first().text));

    const QString written[] = {QStringLiteral("PICS/Scripted.bmp"), QStringLiteral("PICS/Scripted.bmo"),
                               QStringLiteral("PICS/Scripted.msk"), QStringLiteral("PICS/Scripted.csc"),
                               QStringLiteral("out/export.jpg"),    QStringLiteral("out/export.bmp"),
                               QStringLiteral("out/sheet.pdf")};
    for (const QString& name : written)
        std::printf("%s  %s\n", Hash(program.path() + '/' + name).constData(), qPrintable(name));
    return 0;
}
