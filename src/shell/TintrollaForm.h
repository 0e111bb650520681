#pragma once
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "paint/PaintEngine.h"
#include "model/Workspace.h"
#include "platform/Platform.h"
#include "print/PaintChoiceSheet.h"
#include "shell/CommandGate.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QTimer;
class QToolBar;
class ColorBoxLabel;
class DriveListBox;
class FileListBox;
class FolderListBox;
class PictureView;

// The one window of the program. It owns the workspace and every control;
// its handlers are thin and spread over files by subsystem:
//   shell/TintrollaForm*.cpp        layout, start-up, poll, closing, toolbar, menus, cursors
//   shell/TitleScreen.cpp           the colour-cycling title screen
//   shell/TintrollaForm_View.cpp    zoom, the photo compared, dropped files
//   paint/qt/TintrollaForm_Picture.cpp   the work picture's mouse handlers
//   scheme/qt/TintrollaForm_Colors.cpp   colour boxes, renaming, scheme files
//   store/qt/TintrollaForm_*.cpp         browser, opening, saving, exporting, deleting
//   shell/TintrollaForm_Print.cpp   the paint-choice printout
//   imaging/qt/TintrollaForm_Brightness.cpp  brightness and contrast
class TintrollaForm : public QMainWindow, public PaintHost {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 671;   // 10065 x 5625 twips
    static constexpr int kClientHeight = 375;
    static inline const QString kCaption = QStringLiteral(" Tint-Rolla  v1.03");

    // `programFolder` is the executable's folder in the program, a temporary
    // folder in tests; PICS lies there when it can be written (see UserDataFolder).
    TintrollaForm(platform::Platform& platform, const QString& programFolder, QWidget* parent = nullptr);
    ~TintrollaForm() override;

    Workspace& workspace() { return *ws_; }
    PaintEngine& engine() { return *engine_; }
    platform::Platform& platformLayer() { return platform_; }
    CommandGate& gate() { return gate_; }

    // --- PaintHost ---
    void RefreshPicture() override;
    void ToolStateChanged() override;
    void Warning(const std::string& title, const std::string& text) override;
    void PumpEvents() override;
    void SelectColorBox(int index) override;

    // --- Main window and start-up (shell/TintrollaForm_Startup.cpp) ---
    void Form_Load();
    void StartupTimer_Timer();
    void BackgroundTimer_Timer();
    void Form_Click();
    bool Form_QueryUnload();   // true = cancel the close
    void ExitMenuItem_Click();
    // Ends the pickup and set-reference tools and shows the current tool.
    void endPickupAndSetReference();
    // Shows a message through the platform layer.
    platform::Answer Ask(const QString& title, const QString& text, platform::Buttons buttons,
                         platform::Icon icon = platform::Icon::None);

    QString ProgramFolder;
    // Where the user's own PICS is made when the works cannot be kept beside
    // the program (an installed one), and the installed sample works that
    // are copied into it (empty when the program is not installed).
    QString UserDataFolder;
    QString SampleWorksFolder;
    // A picture to open once start-up is done, as given on the command line.
    QString StartupPicturePath;
    QString PicsPath;
    QString CurrentPicturePath;
    QString RequestedPicturePath;
    QString ExportFolder;
    QString SchemeFileName;
    bool startupDone() const { return startupDone_; }

    // --- Toolbar, menus and cursors (shell/TintrollaForm_Toolbar.cpp, _Menus.cpp, _Cursors.cpp) ---
    void buildToolbar();
    void buildMenus();
    void Toolbar1_ButtonClick(const QString& key);   // through the command gate
    void setToolbarButtonEnabled(const QString& key, bool enabled);
    bool toolbarButtonEnabled(const QString& key) const;
    void syncToolbar();          // pressed and enabled states from the workspace
    void applyPictureCursor();   // the work picture's cursor from the workspace
    void updateMenus();          // enabling and check marks, as a top-level menu opens
    void UpdatePictureCursor();  // the tool-state call, then the window follows
    QHash<QString, QAction*> toolbarButtons;
    QHash<QString, QAction*> menuItems;   // by control name, e.g. "SaveMenuItem"; sub-menus too
    QHash<QString, QMenu*> menus;         // by control name, e.g. "FileMenu", "ExportMenu"
    // The maker's home page, opened by "&Visit Moonfield".
    static inline const QString kHomePage = QStringLiteral("https://www.moonfield.com.au/");
    void RefreshMenuItem_Click();
    void VisitMoonfieldMenuItem_Click();
    void HelpTopicMenuItem_Click(int topic);   // 0-based, in menu order
    void RollerWideMenuItem_Click();
    void RollerNarrowMenuItem_Click();
    void ChalkLineMenuItem_Click();

    // --- Title screen (shell/TitleScreen.cpp) ---
    void DrawTitleScreen();
    void PrintAt(int x, int y, const QString& text);
    void AboutMenuItem_Click();
    // The background as drawn and as last shown, and how far its hues are
    // turned (each redraw turns them two steps further from the original).
    Picture TitleBackgroundOriginal;
    Picture TitleBackgroundPicture;
    int TitleHueTurn = 0;

    // --- Colour boxes and scheme files (scheme/qt/TintrollaForm_Colors.cpp, _Scheme.cpp) ---
    void buildColorBoxes();
    void syncColorBoxes();
    void PictureColor_MouseDown(int index, int button);
    void PictureColor_MouseUp(int index, int button);
    void PictureColor_DblClick(int index);
    void NewColourMenuItem_Click();
    void ClearAllColorsMenuItem_Click();
    void commitRename();
    void cancelRename();
    void ColorNameBox_Change();   // keeps the name to 15 characters, caret kept
    void LoadSchemeMenuItem_Click();
    void SaveSchemeMenuItem_Click();
    // Reads the scheme file that belongs to `path` (its last extension becomes
    // ".csc") into the twelve boxes and shows them. The whole file is read and
    // checked first: a missing, short or damaged file changes no box. Then
    // returns false, shows "Error - Load Colour Scheme" unless `showMessage`
    // is false, and puts the reason into `problem` when given. A missing file
    // is never created.
    bool ReadColorScheme(const QString& path, bool showMessage = true, QString* problem = nullptr);
    // Writes the twelve boxes to the scheme file that belongs to `path`,
    // replacing an old file only once the new one is complete, and sets
    // SchemeFileName to it. On failure: false after "Error - Save Colour
    // Scheme" with the reason.
    bool WriteColorScheme(const QString& path);

    // --- Picture store (store/qt/TintrollaForm_Browser.cpp, _Open.cpp, _Save.cpp) ---
    void buildBrowser();
    void ShowPicsFolder();
    void ShowDesktopFolder();
    void SetFileListPattern();
    void Dir1_Change();
    void Drive1_Change();
    void File1_Click();
    // Opens StartupPicturePath (a path or a file: address) as a click in the
    // file list would open it, its folder shown in the browser.
    void OpenStartupPicture();
    // A photo handed over by a second start of the program: the window comes
    // to the front and opens it, once any question open now is answered.
    void TakeHandedPicture(const QString& path);
    // The click's steps from the save question on: preview, then the request
    // for the full load. A picture that cannot be read gets the load error,
    // with its path above the reason when `namePath` is set; false then.
    // Asks whether to save modified work; false when it must stay open.
    bool OfferToSaveWork();
    bool RequestPictureFile(const QString& path, bool namePath);
    void OpenFromFileMenuItem_Click();
    // Shows the file's folder in the browser, selects the file and opens it
    // as a click on it in the file list does (the unsaved-work question
    // included). False when the file list does not show the file.
    bool OpenPictureFile(const QString& fileName);
    void OpenFromClipboardMenuItem_Click();
    void OpenPicture();
    void SaveWork();
    void DeletePicture();
    // Export (store/qt/TintrollaForm_Export.cpp): the blended view to a JPEG or bitmap file, or to the clipboard.
    void ExportToFileMenuItem_Click();
    void ToClipboardMenuItem_Click();
    // The literal request for the clipboard's picture.
    static inline const QString kClipboardRequest = QStringLiteral(".GET-FROM-CLIPBOARD.");
    bool showFolder(const QString& folder);
    void rereadFileList();
    // Yields (at most every kYieldBudgetMs), then true (and LoadingPicture
    // False) when a newer picture was asked for or the window is closing.
    bool loadAbandoned();
    static constexpr int kYieldBudgetMs = 4;
    void failLoad(const QString& error);
    bool isPreviousWork(const QString& path) const;
    // Writes the work's four files as one: all are staged before any replaces its old copy.
    bool writeWorkFiles(const QString& base, QString& error);

    // --- Paint-choice printout (shell/TintrollaForm_Print.cpp) ---
    void PrintMenuItem_Click();
    // What the sheet prints now: the picture's name, today's date in the
    // long date format and the colour boxes.
    print::SheetContent paintChoiceContent() const;
    // Today's date as the printout shows it; tests fix the day.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // --- The work picture (paint/qt/TintrollaForm_Picture.cpp) ---
    void Picture1_MouseDown(int button, float x, float y);
    void Picture1_MouseMove(int buttons, float x, float y);
    void Picture1_MouseUp(int button, float x, float y);

    // --- Brightness and contrast (imaging/qt/TintrollaForm_Brightness.cpp) ---
    void BrightnessMenuItem_Click();

    // --- View (shell/TintrollaForm_View.cpp) ---
    // 1 to 3 screen pixels a work pixel in a window of fixed size, or 0: the
    // window may be resized and the picture takes the largest scale that fits.
    void ZoomMenuItem_Click(int factor);
    int zoomFactor() const { return zoomFactor_; }
    void CompareMenuItem_Click();
    // Places the picture at the zoom (and window size) and moves the controls
    // right of it and below it by as much as it grew.
    void layoutPicture();
    // The one local BMP, JPG or GIF file that `data` carries; empty otherwise.
    static QString DroppedPictureFile(const QMimeData* data);

    // --- Option check boxes (shell/TintrollaForm_Options.cpp) ---
    void AutoCropCheckbox_Click();
    void BlendEdgesCheckbox_Click();
    void ExpandEdgesCheckbox_Click();
    void ProtectPaintCheckbox_Click();

    // --- Controls ---
    QWidget* client = nullptr;
    QToolBar* Toolbar1 = nullptr;
    PictureView* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;          // hidden; the photo itself lives in the workspace
    QLabel* TitleBackground = nullptr;   // hidden; holds the 80 x 60 title background
    QGroupBox* ColorSchemeFrame = nullptr;
    std::array<ColorBoxLabel*, kColorBoxCount + 1> PictureColor{};
    QLineEdit* ColorNameBox = nullptr;
    QString ColorNameBoxTag;             // index of the box being renamed; empty = none
    QLabel* PickupColorLabel = nullptr;
    QLabel* Label1 = nullptr;
    DriveListBox* Drive1 = nullptr;
    FolderListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;
    QCheckBox* AutoCropCheckbox = nullptr;
    QCheckBox* BlendEdgesCheckbox = nullptr;
    QCheckBox* ExpandEdgesCheckbox = nullptr;
    QCheckBox* ProtectPaintCheckbox = nullptr;
    QCheckBox* LoadwithPictureCheckbox = nullptr;
    QTimer* StartupTimer = nullptr;
    QTimer* BackgroundTimer = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void toolbarCommand(const QString& key);
    bool Busy() const;   // a question, a dialog or a load runs: no drop now
    void buildView();
    void keepOnScreen();
    QRect twips(int left, int top, int width, int height) const;

    // The file-list click's decode, fitted, kept for the full load of the
    // same file so that an open decodes once.
    struct PreparedPhoto {
        QString path;
        bool autoCrop = false;
        qint64 size = -1;
        QDateTime modified;
        Picture picture;
    };
    PreparedPhoto preparedPhoto_;
    QElapsedTimer yieldClock_;   // since the load last yielded; invalid = yield at once
    bool windowClosing_ = false;

    platform::Platform& platform_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<PaintEngine> engine_;
    CommandGate gate_;
    // A check box's click through the gate; refused, the box goes back.
    void gateCheckBox(QCheckBox* box, const QString& name, CommandGate::Effect effect, void (TintrollaForm::*handler)());
    bool startupDone_ = false;
    void openHandedWhenFree();
    // When the program started: its own temporary files from before then are stale.
    const std::int64_t startedAtNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch()).count();
    int zoomFactor_ = 1;
    // Where each control of the client area lies at 1x.
    QList<QPair<QWidget*, QRect>> baseGeometry_;
    QRect basePicture_;
};
