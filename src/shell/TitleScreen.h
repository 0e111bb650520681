#pragma once
#include <QString>

#include "model/Picture.h"

class PictureView;

// The title screen drawn into the work picture while no picture is open: a
// small background whose hues turn a little at each redraw, the program's
// name and a few lines about it.
class TitleScreen {
public:
    // Draws into `screen`, in fonts set on `view`, and shows it there.
    TitleScreen(Picture& screen, PictureView& view);
    void draw();

private:
    // Text at (x, y): the top of the text line at y, in the view's font and text colour.
    void printAt(int x, int y, const QString& text);

    Picture& screen_;
    PictureView& view_;
    // The background as drawn and as last shown, and how far its hues are
    // turned (each redraw turns them two steps further from the original).
    Picture original_;
    Picture shown_;
    int turn_ = 0;
};
