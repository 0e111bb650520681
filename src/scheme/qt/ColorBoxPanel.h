#pragma once
#include <QObject>
#include <QString>
#include <array>

#include "model/ColorBox.h"
#include "platform/Platform.h"

class ColorBoxLabel;
class CommandGate;
class PaintEngine;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
struct Workspace;

// The twelve colour boxes in their frame: showing the workspace's boxes,
// choosing one, a new colour, clearing all colours, renaming a box in place,
// and reading and writing scheme files.
class ColorBoxPanel {
public:
    // What the colour boxes ask of the window they live in.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        virtual void ToolStateChanged() = 0;
        virtual void endPickupAndSetReference() = 0;
        // The folder the browser shows, where the scheme dialogs start.
        virtual QString browsedFolder() const = 0;
    };

    // Makes the boxes, the name editor and the pickup label inside `frame`;
    // the boxes' clicks run through `gate`.
    ColorBoxPanel(QGroupBox& frame, Workspace& ws, PaintEngine& engine, platform::Platform& platform, CommandGate& gate,
               Host& host);

    // The boxes, the pickup label and the selection as the workspace has them.
    void sync();
    ColorBoxLabel* box(int index) const { return boxes_[static_cast<size_t>(index)]; }
    QLineEdit& nameEditor() const { return *nameBox_; }

    void PictureColor_MouseDown(int index, int button);
    void PictureColor_MouseUp(int index, int button);   // the right button renames
    void NewColourMenuItem_Click();
    void ClearAllColorsMenuItem_Click();
    void commitRename();
    void cancelRename();
    bool renaming() const { return !renameTag_.isEmpty(); }

    // The last scheme file read or written, where the scheme dialogs start.
    QString schemeFileName() const { return schemeFileName_; }
    void setSchemeFileName(const QString& path) { schemeFileName_ = path; }
    void LoadSchemeMenuItem_Click();
    void SaveSchemeMenuItem_Click();
    // Load Colour Scheme's work once a file is chosen: the scheme of `path`
    // into the boxes (see ReadColorScheme, its message on failure), then the
    // picture painted with it. False when nothing was loaded.
    bool LoadSchemeFile(const QString& path);
    // Reads the scheme file that belongs to `path` (its last extension becomes
    // ".csc") into the twelve boxes and shows them. The whole file is read and
    // checked first: a missing, short or damaged file changes no box. Then
    // returns false, shows "Error - Load Colour Scheme" unless `showMessage`
    // is false, and puts the reason into `problem` when given. A missing file
    // is never created.
    bool ReadColorScheme(const QString& path, bool showMessage = true, QString* problem = nullptr);
    // Writes the twelve boxes to the scheme file that belongs to `path`,
    // replacing an old file only once the new one is complete, and remembers
    // it. On failure: false after "Error - Save Colour Scheme" with the reason.
    bool WriteColorScheme(const QString& path);

private:
    void build(CommandGate& gate);
    void ColorNameBox_Change();   // keeps the name to 15 characters, caret kept

    // The boxes' signals reach the panel only while it lives (the window's
    // widgets outlive it).
    QObject alive_;
    QGroupBox& frame_;
    Workspace& ws_;
    PaintEngine& engine_;
    platform::Platform& platform_;
    Host& host_;
    std::array<ColorBoxLabel*, kColorBoxCount + 1> boxes_{};
    QLineEdit* nameBox_ = nullptr;
    QString renameTag_;   // index of the box being renamed; empty = none
    QLabel* pickupLabel_ = nullptr;
    QString schemeFileName_;
};
