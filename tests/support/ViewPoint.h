#pragma once
#include <QPoint>
#include <QSize>
#include <cmath>

#include "model/Workspace.h"
#include "paint/qt/PictureView.h"

// The view's pixel in the middle of the block that shows work pixel (x, y),
// at whatever scale the view has.
inline QPoint At(const PictureView* view, int x, int y) {
    const QSize work(Workspace::kWidth, Workspace::kHeight);
    const QSize shown = PictureView::displaySize(view->scale(), work);
    return QPoint(PictureView::kBorder + int(std::floor((x + 0.5) * shown.width() / work.width())),
                  PictureView::kBorder + int(std::floor((y + 0.5) * shown.height() / work.height())));
}
