/*
 * Builds the main window's fixed-size client area, creates the controllers that do the work, and
 * wires the options, the work picture's mouse and the host callbacks to them. Positions are given
 * in twips and turned into pixels by twips(). The order of construction matters: the workspace,
 * engine and gate exist before any control, the colour-scheme frame before the colour-box panel
 * that fills it, and each controller before those handed a reference to it. The check boxes hold
 * the options: each toggle is copied into the workspace, and each click passes the command gate.
 */
#include "shell/TintrollaForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <cmath>

#include "paint/Tools.h"
#include "paint/qt/PictureView.h"
#include "scheme/qt/CardImport.h"
#include "shell/WrappingCheckBox.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/PicsFolder.h"

// ws_, engine_ and gate_ are built in member order, so the engine is handed a workspace that
// already exists; the gate's load test reads the workspace's LoadingPicture flag each time it is
// asked.
TintrollaForm::TintrollaForm(platform::Platform& platform, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      ws_(std::make_unique<Workspace>()),
      engine_(std::make_unique<PaintEngine>(*ws_, *this)),
      gate_(platform, this, [this] { return ws_->LoadingPicture; }) {
    setObjectName(QStringLiteral("TintrollaForm"));
    buildLayout(programFolder);
    buildMenus();
    setWindowTitle(kCaption);
    // The timer is created in buildLayout, so that call must come first; it fires only from the
    // event loop, so the title screen drawn next is shown before start-up runs.
    StartupTimer->start();
    DrawTitleScreen();
}

TintrollaForm::~TintrollaForm() = default;

QRect TintrollaForm::twips(int left, int top, int width, int height) const {
    // Fifteen twips to a pixel, rounded to nearest: the picture at (2160, 600, 6060, 4560) becomes
    // (144, 40, 404, 304), and the 10065 x 5625 client becomes 671 x 375.
    auto px = [](int t) { return static_cast<int>(std::lrint(t / 15.0)); };
    return QRect(px(left), px(top), px(width), px(height));
}

void TintrollaForm::buildLayout(const QString& programFolder) {
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    // The controls are laid out for a small dialog font, as on the desktop it came from.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(8.0);
    client->setFont(small);
    setCentralWidget(client);

    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The toolbar spans the full client width across the top 26 pixels; the picture's top, 40
    // pixels down, lies below it.
    Toolbar1->setGeometry(0, 0, kClientWidth, 26);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setMovable(false);
    buildToolbar();

    Picture1 = new PictureView(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(2160, 600, 6060, 4560));
    // The view is handed pointers into the workspace, so it draws the workspace's own buffer and
    // state.
    Picture1->setPicture(&ws_->Picture1);
    Picture1->setWorkspace(ws_.get());
    // The work picture's mouse goes to the engine as it is: the engine keeps
    // itself from painting while a picture loads.
    connect(Picture1, &PictureView::mousePressed, this, [this](int button, float x, float y, bool shift) {
        // The pickup state is read before the engine handles the press, because MouseDown may move
        // the pickup to another box or end it; comparing before and after shows whether a colour
        // was taken from the photo, and index names the box that took it.
        const bool pickup = ws_->PickupLabelVisible && button == kLeftButton;
        const int index = ws_->PickupIndex;
        engine_->MouseDown(button, x, y, shift);
        // A pickup that took a colour moved on to another box or ended.
        if (pickup && (!ws_->PickupLabelVisible || ws_->PickupIndex != index)) chooser_->colourPickedFromPhoto(index);
    });
    connect(Picture1, &PictureView::mouseMoved, this, [this](int buttons, float x, float y) { engine_->MouseMove(buttons, x, y); });
    connect(Picture1, &PictureView::mouseReleased, this, [this](int button, float x, float y) { engine_->MouseUp(button, x, y); });

    ColorSchemeFrame = new QGroupBox(QStringLiteral("Color Scheme"), client);
    ColorSchemeFrame->setObjectName(QStringLiteral("ColorSchemeFrame"));
    ColorSchemeFrame->setGeometry(twips(8400, 480, 1575, 4695));
    ColorSchemeFrame->setToolTip(QStringLiteral("Edit Color Name with right mouse button"));

    auto* label = new QLabel(QStringLiteral("Select Picture"), client);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twips(120, 405, 1935, 195));
    // Called here because the colour-box panel it creates needs ColorSchemeFrame, made just above.
    buildControllers(programFolder);

    buildOptions();

    StartupTimer = new QTimer(this);
    StartupTimer->setObjectName(QStringLiteral("StartupTimer"));
    // Single shot: start-up runs once, half a second after the constructor starts the timer.
    StartupTimer->setInterval(500);
    StartupTimer->setSingleShot(true);
    connect(StartupTimer, &QTimer::timeout, this, [this] { StartupTimer_Timer(); });
    BackgroundTimer = new QTimer(this);
    BackgroundTimer->setObjectName(QStringLiteral("BackgroundTimer"));
    // The poll repeats every 100 ms once started; it is not started here.
    BackgroundTimer->setInterval(100);
    connect(BackgroundTimer, &QTimer::timeout, this, [this] { BackgroundTimer_Timer(); });

    // The window is sized to its contents and then fixed at that size before the view is built and
    // the window is centred.
    adjustSize();
    setFixedSize(sizeHint());
    buildView();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Puts the window's centre on the centre of the screen's free area; skipped when the
        // window has no screen.
        move(area.center() - rect().center());
    }
}

void TintrollaForm::gateCheckBox(QCheckBox* box, const QString& name, CommandGate::Effect effect,
                                 void (TintrollaForm::*handler)()) {
    // clicked is emitted after toggled, so the workspace mirror already holds the new state when
    // the handler runs.
    connect(box, &QCheckBox::clicked, this, [this, box, name, effect, handler](bool checked) {
        const bool ran = gate_.run(name, effect, [this, handler] {
            if (handler) (this->*handler)();
        });
        // Only a refusal caused by a running load puts the box back; setChecked emits toggled
        // again, so the workspace mirror is restored too. A command that failed leaves the box as
        // clicked.
        if (!ran && gate_.loadRunning()) box->setChecked(!checked);
    });
}

// The controllers, each given the controls it drives and what it needs of the window.
void TintrollaForm::buildControllers(const QString& programFolder) {
    auto* drives = new DriveListBox(client);
    drives->setObjectName(QStringLiteral("Drive1"));
    drives->setGeometry(twips(120, 600, 1935, 315));
    auto* folders = new FolderListBox(client);
    folders->setObjectName(QStringLiteral("Dir1"));
    folders->setGeometry(twips(120, 1020, 1935, 1665));
    auto* files = new FileListBox(client);
    files->setObjectName(QStringLiteral("File1"));
    files->setGeometry(twips(120, 2760, 1935, 2430));
    // The places the browser knows: the program folder, the per-user data folder and the installed
    // samples folder.
    const PictureBrowser::Folders places{programFolder,
                                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                         store::InstalledSamplesFolder(programFolder)};
    // Controllers are built in dependency order: the saver takes the browser and boxes, and the
    // loader takes the saver. Reordering these lines would dereference an empty pointer.
    browser_ = std::make_unique<PictureBrowser>(*drives, *folders, *files, places, platform_, *this);
    boxes_ = std::make_unique<ColorBoxPanel>(*ColorSchemeFrame, *ws_, *engine_, platform_, gate_, *this);
    chooser_ = std::make_unique<PaintChooser>(*ws_, *engine_, *this, platform_, gate_, *boxes_, *this, cards::UserCardsFolder());
    saver_ = std::make_unique<WorkSaver>(*ws_, platform_, *browser_, *boxes_, *this);
    loader_ = std::make_unique<PictureLoader>(*ws_, *engine_, platform_, *browser_, *boxes_, *saver_, *this);
    exporter_ = std::make_unique<Exporter>(*ws_, *engine_, platform_, *browser_, *this);
    printout_ = std::make_unique<Printout>(*ws_, *engine_, platform_, *this);
    // The title screen takes the workspace's picture and the view, so Picture1 must already exist.
    title_ = std::make_unique<TitleScreen>(ws_->Picture1, *Picture1);
}

void TintrollaForm::buildOptions() {
    auto makeCheck = [this](const char* name, const QString& text, QRect geometry, bool checked) {
        auto* box = new WrappingCheckBox(text, client);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(geometry);
        box->setChecked(checked);
        return box;
    };
    // Defaults: auto crop off, the other four on. Rows sit 5280 twips down, which is 352 pixels.
    AutoCropCheckbox = makeCheck("AutoCropCheckbox", QStringLiteral("Auto Crop Picture"), twips(480, 5280, 2040, 255), false);
    BlendEdgesCheckbox = makeCheck("BlendEdgesCheckbox", QStringLiteral("Blend Edges"), twips(2640, 5280, 1575, 255), true);
    ExpandEdgesCheckbox = makeCheck("ExpandEdgesCheckbox", QStringLiteral("Expand Edges"), twips(4320, 5280, 1695, 255), true);
    ProtectPaintCheckbox = makeCheck("ProtectPaintCheckbox", QStringLiteral("Protect Painted Areas"), twips(6120, 5280, 2160, 255), true);
    LoadwithPictureCheckbox = makeCheck("LoadwithPictureCheckbox", QStringLiteral("Load Color Scheme with Picture"), twips(8280, 5160, 1785, 435), true);

    // The check boxes are the store of the options; the engine reads its mirror.
    auto mirror = [this](QCheckBox* box, bool Workspace::*field) {
        // Every toggle, whether from a click or from code, copies the box's state into its
        // workspace field through the member pointer.
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) { ws_.get()->*field = on; });
    };
    mirror(AutoCropCheckbox, &Workspace::AutoCrop);
    mirror(BlendEdgesCheckbox, &Workspace::BlendEdges);
    mirror(ExpandEdgesCheckbox, &Workspace::ExpandEdges);
    mirror(ProtectPaintCheckbox, &Workspace::ProtectPaint);
    mirror(LoadwithPictureCheckbox, &Workspace::LoadWithPicture);
    using Effect = CommandGate::Effect;
    // Auto crop and blend edges change the work and are refused during a load. Expand edges and
    // protect painted areas only end the pickup and set-reference tools, so they run at any time.
    gateCheckBox(AutoCropCheckbox, QStringLiteral("Auto Crop Picture"), Effect::Changes, &TintrollaForm::AutoCropCheckbox_Click);
    gateCheckBox(BlendEdgesCheckbox, QStringLiteral("Blend Edges"), Effect::Changes, &TintrollaForm::BlendEdgesCheckbox_Click);
    gateCheckBox(ExpandEdgesCheckbox, QStringLiteral("Expand Edges"), Effect::Looks, &TintrollaForm::endPickupAndSetReference);
    gateCheckBox(ProtectPaintCheckbox, QStringLiteral("Protect Painted Areas"), Effect::Looks, &TintrollaForm::endPickupAndSetReference);
    // The load reads this one when it comes to the work's scheme.
    gateCheckBox(LoadwithPictureCheckbox, QStringLiteral("Load Color Scheme with Picture"), Effect::Changes, nullptr);
}

// --- PaintHost ---------------------------------------------------------------

void TintrollaForm::RefreshPicture() { Picture1->refresh(); }

// Brings every view of the tool state into line after the engine changes it: the toolbar buttons,
// then the colour boxes, then the picture's cursor.
void TintrollaForm::ToolStateChanged() {
    syncToolbar();
    boxes_->sync();
    applyPictureCursor();
}

void TintrollaForm::Warning(const std::string& title, const std::string& text) {
    // Shown as an OK-only question with an exclamation icon; the answer is not used.
    platform_.ask(this, QString::fromStdString(title), QString::fromStdString(text), platform::Buttons::Ok,
                  platform::Icon::Exclamation);
}

// Yields to the event loop during long engine work, which is how commands reach the gate in the
// middle of a load.
void TintrollaForm::PumpEvents() { platform_.processEvents(1); }

// Selecting a box takes the same path as a left click on it.
void TintrollaForm::SelectColorBox(int index) { boxes_->PictureColor_MouseDown(index, kLeftButton); }

void TintrollaForm::pictureClicked(const QString& path) { loader_->RequestPictureFile(path, false); }

void TintrollaForm::showBusy(bool busy) {
    if (busy) {
        // Both the window and the work picture get the wait cursor, because the view's own cursor
        // would otherwise override the window's.
        setCursor(Qt::WaitCursor);
        Picture1->setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

void TintrollaForm::workShown(bool shown) {
    // The toolbar's Save, Print and Delete buttons work only while a work is shown.
    for (const char* key : {"Save", "Print", "Delete"}) setToolbarButtonEnabled(QLatin1String(key), shown);
}

// The view draws from the master at zoom; it redraws whatever it shows.
void TintrollaForm::masterChanged() { Picture1->masterChanged(); }

QString TintrollaForm::currentPicturePath() const { return loader_->currentPath(); }

QString TintrollaForm::browsedFolder() const { return browser_->folderShown(); }

void TintrollaForm::UpdatePictureCursor() {
    ::UpdatePictureCursor(*ws_);
    applyPictureCursor();
}

// --- The bare window ---------------------------------------------------------

// A click on the window itself ends the pickup and set-reference tools.
void TintrollaForm::mousePressEvent(QMouseEvent* event) {
    endPickupAndSetReference();
    QMainWindow::mousePressEvent(event);
}
