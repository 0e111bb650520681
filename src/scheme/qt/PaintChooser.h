#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Platform.h"

class ColorBoxPanel;
class ColourCardsWindow;
class CommandGate;
class PaintEngine;
class PaintHost;
class QWidget;
struct Workspace;

// Choosing paint as people do: from a paint maker's colour card (the "Colour
// Cards" window beside the main window, cards imported into the user's data
// folder) and by setting schemes side by side ("Compare Schemes").
class PaintChooser {
public:
    // What the chooser asks of the window it serves.
    class Host {
    public:
        virtual ~Host() = default;
        // The main window: the cards window stands beside it, dialogs over it.
        virtual QWidget* dialogParent() = 0;
        // The folder the browser shows, where the scheme dialogs start.
        virtual QString browsedFolder() const = 0;
    };

    // Cards are kept in `cardsFolder` (cards::UserCardsFolder() in the
    // program). A swatch chosen and a compared scheme taken run through
    // `gate` as commands that change the work; `paintHost` hears of the new
    // colour as it does of the colour dialog's.
    PaintChooser(Workspace& ws, PaintEngine& engine, PaintHost& paintHost, platform::Platform& platform,
                 CommandGate& gate, ColorBoxPanel& boxes, Host& host, const QString& cardsFolder);
    ~PaintChooser();

    // "Colour Cards": the window, made the first time, beside the main window.
    void ColourCardsMenuItem_Click();
    // "Import Colour Card…": a card file into the cards folder; the window,
    // shown with the new card's colours, when one was kept.
    void ImportCardMenuItem_Click();
    // "Compare Schemes…": the current scheme beside scheme files; the one the
    // user clicks is loaded as Load Colour Scheme loads it.
    void CompareSchemesMenuItem_Click();
    // The pickup tool just gave box `index` a colour from the photo: an open
    // cards window lists the card colours nearest to it.
    void colourPickedFromPhoto(int index);

    // The cards window; null until first shown.
    ColourCardsWindow* cardsWindow() const;

private:
    ColourCardsWindow& cards();

    // The window's signals reach the chooser only while it lives.
    QObject alive_;
    Workspace& ws_;
    PaintEngine& engine_;
    PaintHost& paintHost_;
    platform::Platform& platform_;
    CommandGate& gate_;
    ColorBoxPanel& boxes_;
    Host& host_;
    QString cardsFolder_;
    QPointer<ColourCardsWindow> cards_;
};
