// Draws the README's screenshot: the main window, offscreen, with the sample
// work from pics/ opened from PICS as a user would open it, colour box 1
// chosen. Remake it after the window or the sample work changes.
//
// Build and run (from the repository root, after a build into build/):
//   cmake --build build --target make_screenshot
//   build/make_screenshot pics docs/screenshot.png
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/ScriptedPlatform.h"
#include "shell/TintrollaForm.h"
#include "store/qt/BrowserLists.h"

int main(int argc, char** argv) {
    // Offscreen always: the picture does not depend on the desktop it is made on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_screenshot <pics folder> <png file>\n");
        return 2;
    }
    const QString pics = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QString::fromLocal8Bit(argv[2]);

    // A program folder of its own, its PICS holding the sample files. The
    // folder list shows its path: a plain name reads better than a random one.
    QTemporaryDir spare;
    QString program = QDir::tempPath() + QStringLiteral("/Tint-Rolla");
    const bool plain = !QFileInfo::exists(program) && QDir().mkpath(program);
    if (!plain) program = spare.path();
    QDir(program).mkpath(QStringLiteral("PICS"));
    for (const QString& name : QDir(pics).entryList(QDir::Files))
        QFile::copy(pics + '/' + name, program + QStringLiteral("/PICS/") + name);
    struct RemoveAfter {
        QString folder;
        ~RemoveAfter() {
            if (!folder.isEmpty()) QDir(folder).removeRecursively();
        }
    } removeAfter{plain ? program : QString()};

    platform::ScriptedPlatform platform;
    TintrollaForm form(platform, program);
    form.show();
    form.StartupTimer_Timer();
    form.stopTimers();
    const QString work = QStringLiteral("Sample House - Painted.bmp");
    if (!form.browser().files().selectName(work)) {
        std::fprintf(stderr, "no %s in %s\n", qPrintable(work), qPrintable(pics));
        return 1;
    }
    form.browser().File1_Click();
    for (int i = 0; i < 1000 && !form.workspace().PictureLoaded; ++i) form.BackgroundTimer_Timer();
    if (!form.workspace().PictureLoaded || !platform.messages.isEmpty()) {
        std::fprintf(stderr, "the sample work did not open\n");
        return 1;
    }
    QCoreApplication::processEvents();

    // The window with a frame line of its own, as a desktop would draw it.
    const QPixmap client = form.grab();
    QPixmap shot(client.size() + QSize(2, 2));
    shot.fill(QColor(120, 120, 120));
    {
        QPainter p(&shot);
        p.drawPixmap(1, 1, client);
    }
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!shot.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %d x %d\n", qPrintable(out), shot.width(), shot.height());
    return 0;
}
