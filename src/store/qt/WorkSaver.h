#pragma once
#include <QString>

#include "platform/Platform.h"

class ColorBoxPanel;
class PictureBrowser;
class QWidget;
struct Workspace;

// Saving a work into the PICS folder as its five files, and the question
// asked before unsaved work would go.
class WorkSaver {
public:
    // What the saver asks of the window it lives in.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        virtual void RefreshPicture() = 0;
        // The picture open now, which names the work by default.
        virtual QString currentPicturePath() const = 0;
    };

    WorkSaver(Workspace& ws, platform::Platform& platform, PictureBrowser& browser, ColorBoxPanel& boxes, Host& host);

    // Asks for a name and saves the work under it.
    void SaveWork();
    // Before another picture replaces unsaved work: save it? (Yes, No).
    // False when the work must stay open (a save failed or was called off).
    bool OfferToSaveWork();
    // Before unsaved work leaves the screen for good (closing, "About"):
    // Yes saves, No drops, Cancel stays. False when the work must stay.
    bool MayDropWork();

private:
    // Writes the work's five files as one: all are staged before any replaces its old copy.
    bool writeWorkFiles(const QString& base, QString& error);

    Workspace& ws_;
    platform::Platform& platform_;
    PictureBrowser& browser_;
    ColorBoxPanel& boxes_;
    Host& host_;
};
