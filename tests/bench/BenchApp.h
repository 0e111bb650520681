#pragma once
#include <QApplication>

// The one application object of the benchmark program, whichever benchmark
// comes first; offscreen unless a platform is named in the environment.
inline void BenchApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char* argv[] = {const_cast<char*>("tintrolla_bench"), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}
