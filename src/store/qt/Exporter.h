#pragma once
#include <QString>

#include "platform/Platform.h"

class PaintEngine;
class PictureBrowser;
class QWidget;
struct Workspace;

// Exporting the repainted picture as a JPEG or bitmap file, or to the
// clipboard. Both always give the blended view.
class Exporter {
public:
    // What the exporter asks of the window it lives in.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        // The picture open now, which names the export by default.
        virtual QString currentPicturePath() const = 0;
    };

    Exporter(Workspace& ws, PaintEngine& engine, platform::Platform& platform, PictureBrowser& browser, Host& host);

    void ExportToFileMenuItem_Click();
    void ToClipboardMenuItem_Click();
    // The painted photo at its own resolution (the master's; the 400 x 300
    // photo's when there is none) as a JPEG (quality 90, 4:2:0) or PNG file.
    void ExportFullResolutionMenuItem_Click();

    static constexpr int kFullJpegQuality = 90;

private:
    // The export's save dialog, opened on the picture's name with a ".jpg" in
    // the last export folder, which a chosen file then becomes.
    platform::FileChoice askExportFile(const QString& title, const QString& filter);
    void writeJpeg(const QString& stem);
    void writeBitmap(const QString& stem);

    Workspace& ws_;
    PaintEngine& engine_;
    platform::Platform& platform_;
    PictureBrowser& browser_;
    Host& host_;
};
