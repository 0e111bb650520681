#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "platform/QtPlatform.h"
#include "shell/HandOver.h"
#include "shell/TintrollaForm.h"

namespace {
bool HaveDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char** argv) {
    if (!HaveDisplay()) {
        std::fprintf(stderr,
                     "Tint-Rolla needs a desktop to show its window, and no display was found.\n"
                     "Start it from a desktop session (DISPLAY or WAYLAND_DISPLAY set).\n");
        return 2;
    }
    QApplication app(argc, argv);
    // The name also names the user's data folder (~/.local/share/Tint-Rolla)
    // and the window's class, which the launcher names too;
    // the desktop file name ties the window to its launcher and icon.
    QApplication::setApplicationName(QStringLiteral("Tint-Rolla"));
    QGuiApplication::setDesktopFileName(QStringLiteral("au.com.moonfield.tintrolla"));
    platform::QtPlatform platform;
    TintrollaForm form(platform, QDir(QCoreApplication::applicationDirPath()).absolutePath());
    // "Open with": the launcher passes one photo (Qt has taken its own options
    // out). Anything else that looks like an option is not a photo.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const QString given = arguments.at(1);
        if (given.startsWith('-') && !QFileInfo::exists(given)) {
            std::fprintf(stderr, "usage: tintrolla [photo]\n");
            return given == QStringLiteral("--help") || given == QStringLiteral("-h") ? 0 : 2;
        }
        // The program open already takes it; this start ends there.
        if (HandOver::handTo(HandOver::DefaultName(), QFileInfo(given).absoluteFilePath())) return 0;
        form.setStartupPicture(given);
    }
    HandOver handOver;
    handOver.listen(HandOver::DefaultName());
    QObject::connect(&handOver, &HandOver::pictureHanded, &form, &TintrollaForm::TakeHandedPicture);
    form.show();
    return QApplication::exec();
}
