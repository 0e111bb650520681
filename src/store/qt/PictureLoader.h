#pragma once
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include "imaging/qt/PictureDecoder.h"
#include "model/Picture.h"
#include "platform/Platform.h"

class ColorBoxPanel;
class PaintEngine;
class PictureBrowser;
class WorkSaver;
class QWidget;
struct Workspace;

// Opening a picture: the quick preview of a click, the open dialog, the
// clipboard, a photo given on the command line or handed over, and the full
// load that the background poll starts, which yields to events on its way.
class PictureLoader {
public:
    // What the loader asks of the window it lives in.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        virtual void RefreshPicture() = 0;
        virtual void UpdatePictureCursor() = 0;
        virtual void ToolStateChanged() = 0;
        virtual void syncToolbar() = 0;
        // The hourglass over the window while a load runs.
        virtual void showBusy(bool busy) = 0;
        // A work is whole on screen (Save, Print and Delete apply), or not.
        virtual void workShown(bool shown) = 0;
        // The photo at its own resolution came, went or changed.
        virtual void masterChanged() = 0;
    };

    PictureLoader(Workspace& ws, PaintEngine& engine, platform::Platform& platform, PictureBrowser& browser,
                  ColorBoxPanel& boxes, WorkSaver& saver, Host& host);

    // The literal request for the clipboard's picture.
    static inline const QString kClipboardRequest = QStringLiteral(".GET-FROM-CLIPBOARD.");
    // Yields at most every kYieldBudgetMs while loading.
    static constexpr int kYieldBudgetMs = 4;

    QString requestedPath() const { return requested_; }
    QString currentPath() const { return current_; }
    // A load asked for and not started yet.
    bool loadPending() const { return requested_ != current_; }
    // A picture to open once start-up is done, as given on the command line
    // or handed over by a second start.
    QString startupPicture() const { return startupPicture_; }
    void setStartupPicture(const QString& path) { startupPicture_ = path; }

    // The click's steps from the save question on: preview, then the request
    // for the full load. A picture that cannot be read gets the load error,
    // with its path above the reason when `namePath` is set; false then, and
    // false when unsaved work must stay open.
    bool RequestPictureFile(const QString& path, bool namePath);
    // Opens startupPicture() (a path or a file: address) as a click in the
    // file list would open it, its folder shown in the browser.
    void OpenStartupPicture();
    void OpenFromFileMenuItem_Click();
    void OpenFromClipboardMenuItem_Click();
    // The full load of the requested picture (the background poll's call).
    void OpenPicture();
    // The photo at its own resolution of the picture just opened, made by
    // the poll's next call once the work picture is shown, so that the open
    // itself takes no longer. Its decode yields; a newer request or a close
    // ends it quietly, and a photo changed meanwhile (brightness) drops it.
    bool masterPending() const { return masterPending_; }
    bool masterDecoding() const { return masterDecoding_; }
    void LoadMaster();
    // No picture any more: the title screen's state. The work in memory stays.
    void forgetPicture();
    // The window is closing: a load running under it gives up.
    void windowClosing() { closing_ = true; }

private:
    // The file-list click's decode, fitted, kept for the full load of the
    // same file so that an open decodes once.
    struct PreparedPhoto {
        QString path;
        bool autoCrop = false;
        qint64 size = -1;
        QDateTime modified;
        Picture picture;
    };
    // The steps of the full load; those that can end it return false then.
    void beginLoad();
    bool decodeRequested(bool& work);
    bool analyse();
    void readWorkFiles();
    bool scanStrokes();
    bool repaintBoxes();
    void finishLoad();
    // Yields (at most every kYieldBudgetMs), then true (and LoadingPicture
    // false) when a newer picture was asked for or the window is closing.
    bool loadAbandoned();
    void failLoad(const QString& error);
    bool isPreviousWork(const QString& path) const;
    bool preparedFor(const QString& path) const;
    void showLoadError(const QString& text);

    Workspace& ws_;
    PaintEngine& engine_;
    platform::Platform& platform_;
    PictureBrowser& browser_;
    ColorBoxPanel& boxes_;
    WorkSaver& saver_;
    Host& host_;
    QString requested_;
    QString current_;
    QString startupPicture_;
    PreparedPhoto prepared_;
    imaging::DecodedPicture photo_;   // the full load's decode, until fitted
    // Where the master of the open picture comes from.
    enum class MasterSource { None, PhotoFile, SavedWork, Clipboard };
    MasterSource masterSource_ = MasterSource::None;
    imaging::DecodedPicture clipboardPhoto_;  // the clipboard's picture, until its master is made
    bool masterAutoCrop_ = false;             // the cut the work picture was made with
    bool masterPending_ = false;
    bool masterDecoding_ = false;
    int loadSerial_ = 0;                      // counts loads: a master of an older one is dropped
    QElapsedTimer yieldClock_;        // since the load last yielded; invalid = yield at once
    bool closing_ = false;
};
