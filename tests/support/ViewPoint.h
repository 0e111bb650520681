#pragma once
#include <QPoint>
#include <QTest>
#include <QSize>
#include <cmath>

#include "model/Workspace.h"
#include "imaging/HSLcolor.h"
#include "paint/qt/PictureView.h"
#include "support/FormFixture.h"

// The view's pixel in the middle of the block that shows work pixel (x, y),
// at whatever scale the view has.
inline QPoint At(const PictureView* view, int x, int y) {
    const QSize work(Workspace::kWidth, Workspace::kHeight);
    const QSize shown = PictureView::displaySize(view->scale(), work);
    return QPoint(PictureView::kBorder + int(std::floor((x + 0.5) * shown.width() / work.width())),
                  PictureView::kBorder + int(std::floor((y + 0.5) * shown.height() / work.height())));
}

// Shows the photo a test drew into the workspace as an opened picture, with
// box 1 coloured and no reference yet.
inline void ShowDrawnPhoto(FormFixture& f) {
    f.ws().PictureLoaded = true;
    f.ws().Boxes[1].color = HSLcolor::JoinColor(200, 60, 30);
    f.form().UpdatePictureCursor();
    f.form().ToolStateChanged();
    f.form().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    f.form().RefreshPicture();
}
