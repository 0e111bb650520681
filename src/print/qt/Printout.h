#pragma once
#include <QDate>
#include <QString>
#include <functional>

#include "platform/Platform.h"
#include "print/PaintChoiceSheet.h"

class PaintEngine;
class QWidget;
struct Workspace;

// The paint-choice printout: the sheet with the picture, its name, the date
// and the colour boxes, through the printer dialog.
class Printout {
public:
    // What the printout asks of the window it lives in.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        virtual void showBusy(bool busy) = 0;
        virtual void UpdatePictureCursor() = 0;
        // The picture open now, whose name the sheet shows.
        virtual QString currentPicturePath() const = 0;
    };

    Printout(Workspace& ws, PaintEngine& engine, platform::Platform& platform, Host& host);

    void PrintMenuItem_Click();
    // What the sheet prints now: the picture's name, today's date in the
    // long date format and the colour boxes.
    print::SheetContent paintChoiceContent() const;
    // Today's date as the printout shows it; tests fix the day.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

private:
    Workspace& ws_;
    PaintEngine& engine_;
    platform::Platform& platform_;
    Host& host_;
};
