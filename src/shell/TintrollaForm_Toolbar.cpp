/*
 * Builds the toolbar from a table of buttons and routes their clicks through the command gate.
 * Each button becomes an action registered in toolbarButtons_ by its key, and the paint and size
 * buttons each join an exclusive group. A click goes to Toolbar1_ButtonClick, which picks the
 * gate's effect, and then to toolbarCommand, which ends any modal tool and dispatches on the key.
 * syncToolbar is the reverse path: it sets Undo and Redo enabling and the pressed buttons from the
 * workspace.
 */
#include <QAction>
#include <QActionGroup>
#include <QToolBar>
#include <exception>

#include "paint/Tools.h"
#include "shell/Artwork.h"
#include "shell/TintrollaForm.h"

namespace {
struct ToolbarButton {
    // Names the action, finds it in toolbarButtons_ and picks its command.
    const char* key;
    // Shown on hover and also given to the gate as the command's name.
    const char* tooltip;
    // Picks the button's picture from the artwork.
    const char* image;
    // Puts a separator ahead of the button.
    bool separatorBefore;
};

// The buttons in toolbar order; each shows an image of the image list by key.
constexpr ToolbarButton kButtons[] = {
    {"Open", "Open", "Open", false},
    {"Save", "Save", "Save", false},
    {"PicsIcon", "PICs Folder", "PicsIconT", false},
    {"Desktop", "Desktop Shortcut", "DeskIconT", false},
    {"Delete", "Delete", "Delete", false},
    {"Print", "Print", "Print", false},
    {"Undo", "Undo", "Undo", true},
    {"Redo", "Redo", "Redo", false},
    {"NewColour", "New Color", "NewColourT", true},
    {"PickupColour", "Pickup Color", "DropperT", false},
    {"SetRefPoint", "Set Referance Point", "SetRefPointT", false},
    {"DryRoller", "Dry Paint", "DryRollerT1", true},
    {"NormalRoller", "Normal Paint", "NormalRollerT", false},
    {"WetRoller", "Wet Paint", "WetRollerT1", false},
    {"WideRoller", "Wide Roller", "LgRollerT", true},
    {"NarrowRoller", "Narrow Roller", "SmRollerT", false},
    {"FillRoller", "Fill", "FillRollerT", false},
    {"ChalkLine", "Chalk Line", "ChalkLineT", false},
};

// Names here must match keys in kButtons; a name that matches none adds nothing to the group.
const char* const kPaintGroup[] = {"DryRoller", "NormalRoller", "WetRoller"};
const char* const kSizeGroup[] = {"WideRoller", "NarrowRoller", "FillRoller", "ChalkLine"};
} // namespace

// Each button's action is made in table order, and paint and size buttons become checkable in
// their group.
void TintrollaForm::buildToolbar() {
    setWindowIcon(artwork::WindowIcon());
    auto* paintGroup = new QActionGroup(Toolbar1);
    auto* sizeGroup = new QActionGroup(Toolbar1);
    // Both groups are exclusive (the default): one button down in each.
    for (const ToolbarButton& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        if (b.separatorBefore) Toolbar1->addSeparator();
        // The button shows only its image; the text stays empty.
        QAction* action = Toolbar1->addAction(artwork::ToolbarImage(QString::fromLatin1(b.image)), QString());
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(b.tooltip));
        // The image key is kept on the action as its data.
        action->setData(QString::fromLatin1(b.image));
        for (const char* member : kPaintGroup)
            if (key == QLatin1String(member)) paintGroup->addAction(action)->setCheckable(true);
        for (const char* member : kSizeGroup)
            if (key == QLatin1String(member)) sizeGroup->addAction(action)->setCheckable(true);
        // The key is copied into the lambda, so each button sends its own key.
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        toolbarButtons_.insert(key, action);
    }
    // Nothing to save, print or delete, and nothing to undo, until a picture opens.
    for (const char* key : {"Save", "Print", "Delete", "Undo", "Redo"})
        setToolbarButtonEnabled(QString::fromLatin1(key), false);
    // Sets Undo and Redo again from the workspace's flags, and presses one paint and one size
    // button for the current tools.
    syncToolbar();
}

// For example, key "Undo" is named "Undo" and is in kChanging, so it changes and is refused while
// a picture loads. Key "DryRoller" is named "Dry Paint" and only looks.
void TintrollaForm::Toolbar1_ButtonClick(const QString& key) {
    // What a button changes: the work or files, or only the tool in hand and
    // the folder on show.
    static const QStringList kChanging = {QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Delete"),
                                          QStringLiteral("Print"), QStringLiteral("Undo"), QStringLiteral("Redo"),
                                          QStringLiteral("NewColour")};
    const QAction* button = toolbarButtons_.value(key);
    // A key with no button falls back to the key itself as the name.
    const QString name = button ? button->toolTip() : key;
    const auto effect = kChanging.contains(key) ? CommandGate::Effect::Changes : CommandGate::Effect::Looks;
    gate_.run(name, effect, [this, &key] { toolbarCommand(key); });
    // However the command ended, the toolbar, boxes and pointer show the
    // workspace; pickup and set-reference bring pointers of their own.
    if (key != QLatin1String("PickupColour") && key != QLatin1String("SetRefPoint")) ::UpdatePictureCursor(workspace());
    ToolStateChanged();
}

void TintrollaForm::toolbarCommand(const QString& key) {
    Workspace& ws = workspace();
    // Runs for every key first, so a pickup or set-reference in progress ends before any command;
    // a key that matches no branch does only this.
    EndModalTools(ws);
    if (key == QLatin1String("Open")) loader_->OpenFromFileMenuItem_Click();
    else if (key == QLatin1String("Save")) saver_->SaveWork();
    else if (key == QLatin1String("PicsIcon")) browser_->ShowPicsFolder(!startupDone_, startedAtNs_);
    else if (key == QLatin1String("Desktop")) browser_->ShowDesktopFolder();
    else if (key == QLatin1String("Delete")) browser_->DeletePicture();
    else if (key == QLatin1String("Print")) printout_->PrintMenuItem_Click();
    else if (key == QLatin1String("Undo")) engine().UndoStroke();
    else if (key == QLatin1String("Redo")) engine().RedoStroke();
    else if (key == QLatin1String("NewColour")) boxes_->NewColourMenuItem_Click();
    else if (key == QLatin1String("PickupColour")) StartPickup(ws);
    // The first step ended set-reference, so this always switches it on.
    else if (key == QLatin1String("SetRefPoint")) ToggleSetReference(ws);
    else if (key == QLatin1String("DryRoller")) SelectDryPaint(ws);
    else if (key == QLatin1String("NormalRoller")) SelectNormalPaint(ws);
    else if (key == QLatin1String("WetRoller")) SelectWetPaint(ws);
    else if (key == QLatin1String("WideRoller")) SetSizeTool(ws, SizeTool::Wide);
    else if (key == QLatin1String("NarrowRoller")) SetSizeTool(ws, SizeTool::Narrow);
    else if (key == QLatin1String("FillRoller")) SetSizeTool(ws, SizeTool::Fill);
    else if (key == QLatin1String("ChalkLine")) SetSizeTool(ws, SizeTool::ChalkLine);
}

void TintrollaForm::setToolbarButtonEnabled(const QString& key, bool enabled) {
    // An unknown key is ignored.
    if (QAction* a = toolbarButtons_.value(key)) a->setEnabled(enabled);
}

bool TintrollaForm::toolbarButtonEnabled(const QString& key) const {
    const QAction* a = toolbarButtons_.value(key);
    // An unknown key counts as disabled.
    return a && a->isEnabled();
}

void TintrollaForm::syncToolbar() {
    const Workspace& ws = workspace();
    setToolbarButtonEnabled(QStringLiteral("Undo"), ws.UndoEnabled);
    setToolbarButtonEnabled(QStringLiteral("Redo"), ws.RedoEnabled);
    // Checks or unchecks one button by key; a missing button is skipped.
    auto press = [this](const char* key, bool down) {
        if (QAction* a = toolbarButtons_.value(QString::fromLatin1(key))) a->setChecked(down);
    };
    press("DryRoller", ws.Kind == PaintKind::Dry);
    press("NormalRoller", ws.Kind == PaintKind::Normal);
    press("WetRoller", ws.Kind == PaintKind::Wet);
    // Size buttons follow CurrentSizeTool; for example, ChalkLine presses only the Chalk Line
    // button.
    const SizeTool size = CurrentSizeTool(ws);
    press("WideRoller", size == SizeTool::Wide);
    press("NarrowRoller", size == SizeTool::Narrow);
    press("FillRoller", size == SizeTool::Fill);
    press("ChalkLine", size == SizeTool::ChalkLine);
}
