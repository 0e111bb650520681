// Start-up, the background poll, the title screen, a photo handed over, and
// the questions before the work goes (closing, "About").
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "paint/Tools.h"
#include "paint/qt/PictureView.h"
#include "shell/TintrollaForm.h"
#include "store/qt/QtPaths.h"

void TintrollaForm::StartupTimer_Timer() {
    StartupTimer->stop();
    Workspace& ws = workspace();
    ws.CurrentColor = 1;
    browser_->ShowPicsFolder(!startupDone_, startedAtNs_);
    browser_->setExportFolder(browser_->folderShown());
    platform_.processEvents(1000);
    SelectNormalPaint(ws);
    syncToolbar();
    applyPictureCursor();
    platform_.processEvents(1000);
    ws.WideRoller = true;  // the "WideRoller" button down
    syncToolbar();
    platform_.processEvents(1000);
    ws.WideRoller = true;
    ws.ChalkLineMode = false;
    ws.MaxY = static_cast<float>(Workspace::kHeight - 1);
    ws.MaxX = static_cast<float>(Workspace::kWidth - 1);
    ws.ChalkStartX = ws.ChalkStartY = -1;
    ws.ChalkEndX = ws.ChalkEndY = 0;
    ws.StrokeLeft = ws.StrokeTop = ws.StrokeRight = ws.StrokeBottom = 0;
    ws.PickupLabelVisible = false;
    ws.SetReferenceMode = false;
    ws.IgnoreUntilMouseUp = false;
    ws.LoadingPicture = false;
    loader_->forgetPicture();
    // The folder that holds PICS: the program folder, or the user's own
    // folder when the program's cannot be written.
    boxes_->setSchemeFileName(store::FolderOf(browser_->picsPath()) + QStringLiteral("NoName.csc"));
    UpdatePictureCursor();
    ToolStateChanged();
    BackgroundTimer->start();
    ws.PictureModified = false;
    startupDone_ = true;
    if (!loader_->startupPicture().isEmpty()) loader_->OpenStartupPicture();
}

void TintrollaForm::BackgroundTimer_Timer() {
    const Workspace& ws = workspace();
    // One load at a time: a newer request waits for a master decode to give up.
    if (ws.LoadingPicture || loader_->masterDecoding()) return;
    if (loader_->loadPending())
        loader_->OpenPicture();
    else if (loader_->masterPending())
        loader_->LoadMaster();
    else if (!ws.PictureLoaded)
        DrawTitleScreen();
}

void TintrollaForm::stopTimers() {
    BackgroundTimer->stop();
    StartupTimer->stop();
}

void TintrollaForm::DrawTitleScreen() {
    // Redraws never overlap: the poll waits while one runs.
    const bool polling = BackgroundTimer->isActive();
    BackgroundTimer->stop();
    title_->draw();
    if (polling) BackgroundTimer->start();
}

void TintrollaForm::setStartupPicture(const QString& path) { loader_->setStartupPicture(path); }

void TintrollaForm::TakeHandedPicture(const QString& path) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    loader_->setStartupPicture(path);
    openHandedWhenFree();
}

void TintrollaForm::openHandedWhenFree() {
    if (loader_->startupPicture().isEmpty() || !startupDone_) return;  // the start-up opens it
    // Opening inside a question or dialog would run in the middle of it, and
    // the gate refuses it while a picture loads: the photo waits for either.
    if (QApplication::activeModalWidget() || gate_.loadRunning()) {
        QTimer::singleShot(250, this, &TintrollaForm::openHandedWhenFree);
        return;
    }
    gate_.run(QStringLiteral("Open"), CommandGate::Effect::Changes, [this] {
        // A photo nobody clicked here may be turned away: Cancel (or a save
        // that failed or was called off) keeps the work and drops the photo.
        if (!saver_->MayDropWork()) {
            loader_->setStartupPicture(QString());
            return;
        }
        workspace().PictureModified = false;   // answered: the request asks nothing more
        loader_->OpenStartupPicture();
    });
}

void TintrollaForm::endPickupAndSetReference() {
    EndModalTools(workspace());
    UpdatePictureCursor();
    ToolStateChanged();
}

// Back to the title screen: the next poll finds no picture and draws it.
// Unsaved work is asked about first, as closing does: Yes saves it (a save
// that fails or is called off stays), No drops it, Cancel stays.
void TintrollaForm::AboutMenuItem_Click() {
    Workspace& ws = workspace();
    if (ws.PictureLoaded && !saver_->MayDropWork()) return;
    ws.PictureModified = false;
    loader_->forgetPicture();
    unsetCursor();
    ws.Cursor = PictureCursor::Default;
    applyPictureCursor();
    workShown(false);
    browser_->clearSelection();
}

void TintrollaForm::closeEvent(QCloseEvent* event) {
    if (!saver_->MayDropWork()) {
        event->ignore();
        return;
    }
    stopTimers();
    loader_->windowClosing();   // a load running under this close gives up
    event->accept();
}

void TintrollaForm::ExitMenuItem_Click() { close(); }
