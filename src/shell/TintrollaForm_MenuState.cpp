/*
 * Sets each menu item's enabled state and check mark from the workspace, the option boxes, the
 * toolbar and the view, and handles the simpler menu commands. updateMenus runs as a top-level
 * menu opens, so the marks reflect that moment; names missing from the tables are skipped silently
 * by the lookups.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QUrl>

#include "paint/Tools.h"
#include "paint/qt/PictureView.h"
#include "print/HelpTopics.h"
#include "shell/TintrollaForm.h"

void TintrollaForm::updateMenus() {
    const Workspace& ws = workspace();
    auto enable = [this](const char* name, bool on) {
        if (QAction* a = menuItems_.value(QString::fromLatin1(name))) a->setEnabled(on);
    };
    auto check = [this](const char* name, bool on) {
        if (QAction* a = menuItems_.value(QString::fromLatin1(name))) a->setChecked(on);
    };
    auto pressed = [this](const char* key) {
        const QAction* a = toolbarButtons_.value(QString::fromLatin1(key));
        return a && a->isChecked();
    };
    // Delete is not offered while a colour name is being edited.
    const bool renaming = boxes_->nameEditor().isVisibleTo(this);

    enable("ExportMenu", ws.PictureLoaded);
    enable("SaveMenuItem", ws.PictureLoaded);
    enable("PrintMenuItem", ws.PictureLoaded);
    enable("DeleteMenuItem", ws.PictureLoaded && !renaming);

    // Undo and Redo copy the toolbar buttons' enabled state, so they are only as current as the
    // toolbar's last sync.
    enable("UndoMenuItem", toolbarButtonEnabled(QStringLiteral("Undo")));
    enable("RedoMenuItem", toolbarButtonEnabled(QStringLiteral("Redo")));
    enable("ClearAllMenuItem", ws.StrokeNumber != 0);
    enable("BrightnessMenuItem", ws.PictureLoaded);
    enable("RefreshMenuItem", ws.PictureLoaded);
    check("AutoCropMenuItem", AutoCropCheckbox->isChecked());

    check("LoadWithPictureMenuItem", LoadwithPictureCheckbox->isChecked());

    check("RollerDryMenuItem", pressed("DryRoller"));
    check("RollerNormalMenuItem", pressed("NormalRoller"));
    check("RollerWetMenuItem", pressed("WetRoller"));
    const SizeTool size = CurrentSizeTool(ws);
    check("RollerWideMenuItem", size == SizeTool::Wide);
    check("RollerNarrowMenuItem", size == SizeTool::Narrow);
    check("RollerFillMenuItem", size == SizeTool::Fill);
    check("ChalkLineMenuItem", size == SizeTool::ChalkLine);
    check("BlendEdgesMenuItem", BlendEdgesCheckbox->isChecked());
    check("ExpandEdgesMenuItem", ExpandEdgesCheckbox->isChecked());
    check("ProtectPaintedAreasMenuItem", ProtectPaintCheckbox->isChecked());

    check("ZoomFitMenuItem", zoomFactor() == 0);
    check("Zoom1MenuItem", zoomFactor() == 1);
    check("Zoom2MenuItem", zoomFactor() == 2);
    check("Zoom3MenuItem", zoomFactor() == 3);
    // A zoom whose window would outgrow the screen is not offered.
    enable("Zoom1MenuItem", zoomFits(1));
    enable("Zoom2MenuItem", zoomFits(2));
    enable("Zoom3MenuItem", zoomFits(3));
    // The split view can always be switched off, but only a picture can be compared.
    enable("CompareMenuItem", ws.PictureLoaded || Picture1->comparing());
    check("CompareMenuItem", Picture1->comparing());
    enable("ShowPhotoMenuItem", ws.PictureLoaded || Picture1->photoPinned());
    check("ShowPhotoMenuItem", Picture1->photoPinned());
    enable("CompareSchemesMenuItem", ws.PictureLoaded);
}

void TintrollaForm::RefreshMenuItem_Click() {
    if (workspace().PictureLoaded) engine().RefreshAll();
}

void TintrollaForm::VisitMoonfieldMenuItem_Click() {
    // The browser may not start; nothing is said about it.
    (void)platform_.openUrl(QUrl(kHomePage));
}

void TintrollaForm::HelpTopicMenuItem_Click(int topic) {
    const auto topics = HelpTopics();
    // A topic that is negative or past the end of the list is ignored without a message.
    if (topic < 0 || static_cast<size_t>(topic) >= topics.size()) return;
    const HelpTopic& t = topics[static_cast<size_t>(topic)];
    const std::string text = HelpText(t);
    platform_.ask(this, QString::fromUtf8(t.title.data(), static_cast<qsizetype>(t.title.size())),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Wide, narrow and fill leave the pickup and set-reference tools as they are.
void TintrollaForm::RollerWideMenuItem_Click() {
    // The workspace's size tool changes first, then its cursor state and the window's pointer,
    // then ToolStateChanged syncs the toolbar, the boxes and the pointer again.
    SetSizeTool(workspace(), SizeTool::Wide);
    UpdatePictureCursor();
    ToolStateChanged();
}

void TintrollaForm::RollerNarrowMenuItem_Click() {
    SetSizeTool(workspace(), SizeTool::Narrow);
    UpdatePictureCursor();
    ToolStateChanged();
}

void TintrollaForm::RollerFillMenuItem_Click() {
    SetSizeTool(workspace(), SizeTool::Fill);
    UpdatePictureCursor();
    ToolStateChanged();
}

// Chalk line ends the modal tools; the roller size under it stays.
void TintrollaForm::ChalkLineMenuItem_Click() {
    workspace().ChalkLineMode = true;
    // endPickupAndSetReference also shows the current tool, so the chalk line appears without a
    // separate refresh.
    endPickupAndSetReference();
}
