#pragma once
// Screens of chosen sizes for the offscreen platform, set up before the
// application starts: the window's fit to its screen depends on them.
#include <QRect>
#include <QList>

// Writes the offscreen platform's screen list (one screen per rectangle, in
// logical pixels) to a file of its own and points QT_QPA_PLATFORM at it.
void UseOffscreenScreens(const QList<QRect>& screens);

// A test program's main with these screens.
#define OFFSCREEN_SCREENS_MAIN(TestObject, ...)               \
    int main(int argc, char** argv) {                          \
        UseOffscreenScreens(__VA_ARGS__);                      \
        QApplication app(argc, argv);                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);               \
        TestObject test;                                       \
        return QTest::qExec(&test, argc, argv);                \
    }
