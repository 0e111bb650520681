#pragma once
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

#include "imaging/qt/PictureDecoder.h"
#include "model/Workspace.h"
#include "paint/PaintEngine.h"
#include "platform/Platform.h"
#include "print/qt/Printout.h"
#include "scheme/qt/ColorBoxPanel.h"
#include "scheme/qt/PaintChooser.h"
#include "shell/CommandGate.h"
#include "shell/TitleScreen.h"
#include "store/qt/Exporter.h"
#include "store/qt/PictureBrowser.h"
#include "store/qt/PictureLoader.h"
#include "store/qt/WorkSaver.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMimeData;
class QTimer;
class QToolBar;
class PictureView;

// The one window of the program. It builds its controls, toolbar and menus
// and wires them, through the command gate, to the controllers that do the
// work, one a subsystem:
//   store/qt/PictureBrowser   the drive, folder and file lists; deleting
//   store/qt/PictureLoader    opening a picture, the full load
//   store/qt/WorkSaver        saving a work, the not-saved question
//   store/qt/Exporter         JPEG, bitmap and clipboard exports
//   scheme/qt/ColorBoxPanel   the colour boxes and scheme files
//   scheme/qt/PaintChooser    colour cards, schemes side by side
//   print/qt/Printout         the paint-choice sheet
//   shell/TitleScreen         the colour-cycling title screen
// Its own files: shell/TintrollaForm*.cpp (layout, start-up and poll,
// toolbar, menus, cursors, options, view and drops).
class TintrollaForm : public QMainWindow,
                      public PaintHost,
                      public PictureBrowser::Host,
                      public PictureLoader::Host,
                      public WorkSaver::Host,
                      public Exporter::Host,
                      public ColorBoxPanel::Host,
                      public PaintChooser::Host,
                      public Printout::Host {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 671;   // 10065 x 5625 twips
    static constexpr int kClientHeight = 375;
    static inline const QString kCaption = QStringLiteral(" Tint-Rolla  v1.03");
    // The maker's home page, opened by "&Visit Moonfield".
    static inline const QString kHomePage = QStringLiteral("https://www.moonfield.com.au/");

    // `programFolder` is the executable's folder in the program, a temporary
    // folder in tests; PICS lies there when it can be written (see PicsFolder).
    TintrollaForm(platform::Platform& platform, const QString& programFolder, QWidget* parent = nullptr);
    ~TintrollaForm() override;

    // --- What the window holds, for main.cpp, tools and tests ---
    Workspace& workspace() { return *ws_; }
    PaintEngine& engine() { return *engine_; }
    platform::Platform& platformLayer() { return platform_; }
    CommandGate& gate() { return gate_; }
    PictureBrowser& browser() { return *browser_; }
    PictureLoader& loader() { return *loader_; }
    WorkSaver& saver() { return *saver_; }
    Exporter& exporter() { return *exporter_; }
    ColorBoxPanel& colorBoxes() { return *boxes_; }
    PaintChooser& paintChooser() { return *chooser_; }
    Printout& printout() { return *printout_; }
    PictureView& pictureView() { return *Picture1; }
    // Menu items and sub-menus by control name (e.g. "SaveMenuItem",
    // "ExportMenu"), top-level menus by name, toolbar buttons by key.
    QAction* menuItem(const QString& name) const { return menuItems_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    QAction* toolbarButton(const QString& key) const { return toolbarButtons_.value(key); }
    bool startupDone() const { return startupDone_; }

    // --- Start-up, the background poll, closing (shell/TintrollaForm_Startup.cpp) ---
    void StartupTimer_Timer();
    void BackgroundTimer_Timer();
    // Tests drive the poll themselves.
    void stopTimers();
    // A photo given on the command line, opened once start-up is done.
    void setStartupPicture(const QString& path);
    // A photo handed over by a second start of the program: the window comes
    // to the front and opens it, once any question open now is answered and
    // any load running now has ended.
    void TakeHandedPicture(const QString& path);
    void ExitMenuItem_Click();
    void AboutMenuItem_Click();
    // Ends the pickup and set-reference tools and shows the current tool.
    void endPickupAndSetReference() override;

    // --- Toolbar, menus and cursors ---
    void Toolbar1_ButtonClick(const QString& key);   // through the command gate
    void setToolbarButtonEnabled(const QString& key, bool enabled);
    bool toolbarButtonEnabled(const QString& key) const;
    void syncToolbar() override;       // pressed and enabled states from the workspace
    void applyPictureCursor();         // the work picture's cursor from the workspace
    void updateMenus();                // enabling and check marks, as a top-level menu opens
    void UpdatePictureCursor() override;   // the tool-state call, then the window follows
    void DrawTitleScreen();

    // --- View (shell/TintrollaForm_View.cpp) ---
    // 1 to 3 screen pixels a work pixel in a window of fixed size, or 0: the
    // window may be resized and the picture takes the largest scale that fits.
    void ZoomMenuItem_Click(int factor);
    int zoomFactor() const { return zoomFactor_; }
    // Whether the window at a zoom fits its screen's free area, frame and all.
    bool zoomFits(int factor) const;
    // The window's outer size at a zoom, from what surrounds the client area.
    static QSize WindowSizeAt(int factor, QSize chrome);
    void CompareMenuItem_Click();
    void ShowPhotoMenuItem_Click();
    // The one local BMP, JPG or GIF file that `data` carries; empty otherwise.
    static QString DroppedPictureFile(const QMimeData* data);

    // --- PaintHost and the controllers' hosts ---
    void RefreshPicture() override;
    void ToolStateChanged() override;
    void Warning(const std::string& title, const std::string& text) override;
    void PumpEvents() override;
    void SelectColorBox(int index) override;
    QWidget* dialogParent() override { return this; }
    void pictureClicked(const QString& path) override;
    void showBusy(bool busy) override;
    void workShown(bool shown) override;
    void masterChanged() override;
    QString currentPicturePath() const override;
    QString browsedFolder() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout(const QString& programFolder);
    void buildControllers(const QString& programFolder);
    void buildOptions();
    void buildToolbar();
    void buildMenus();
    struct MenuMaker;
    void buildView();
    void keepOnScreen();
    void fitZoomToScreen();
    void layoutPicture();
    QRect twips(int left, int top, int width, int height) const;
    void toolbarCommand(const QString& key);
    bool Busy() const;   // a question, a dialog or a load runs: no drop now
    void openHandedWhenFree();
    // A check box's click through the gate; refused, the box goes back.
    void gateCheckBox(QCheckBox* box, const QString& name, CommandGate::Effect effect, void (TintrollaForm::*handler)());
    void RefreshMenuItem_Click();
    void VisitMoonfieldMenuItem_Click();
    void HelpTopicMenuItem_Click(int topic);   // 0-based, in menu order
    void RollerWideMenuItem_Click();
    void RollerNarrowMenuItem_Click();
    void RollerFillMenuItem_Click();
    void ChalkLineMenuItem_Click();
    void AutoCropCheckbox_Click();
    void BlendEdgesCheckbox_Click();

    platform::Platform& platform_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<PaintEngine> engine_;
    CommandGate gate_;

    QWidget* client = nullptr;
    QToolBar* Toolbar1 = nullptr;
    PictureView* Picture1 = nullptr;
    QGroupBox* ColorSchemeFrame = nullptr;
    QCheckBox* AutoCropCheckbox = nullptr;
    QCheckBox* BlendEdgesCheckbox = nullptr;
    QCheckBox* ExpandEdgesCheckbox = nullptr;
    QCheckBox* ProtectPaintCheckbox = nullptr;
    QCheckBox* LoadwithPictureCheckbox = nullptr;
    QTimer* StartupTimer = nullptr;
    QTimer* BackgroundTimer = nullptr;
    QHash<QString, QAction*> toolbarButtons_;
    QHash<QString, QAction*> menuItems_;   // by control name; sub-menus too
    QHash<QString, QMenu*> menus_;

    std::unique_ptr<PictureBrowser> browser_;
    std::unique_ptr<ColorBoxPanel> boxes_;
    std::unique_ptr<PaintChooser> chooser_;
    std::unique_ptr<WorkSaver> saver_;
    std::unique_ptr<PictureLoader> loader_;
    std::unique_ptr<Exporter> exporter_;
    std::unique_ptr<Printout> printout_;
    std::unique_ptr<TitleScreen> title_;

    bool startupDone_ = false;
    // When the program started: its own temporary files from before then are stale.
    const std::int64_t startedAtNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch()).count();
    int zoomFactor_ = 1;
    // Where each control of the client area lies at 1x.
    QList<QPair<QWidget*, QRect>> baseGeometry_;
    QRect basePicture_;
    bool screenWatched_ = false;
};
