/*
 * Builds the window's menu bar through a maker that holds the form only while buildMenus runs.
 * Each top menu, submenu and item is registered by object name in the form's maps. Each item's
 * triggered signal runs its command through the form's command gate with an effect, Changes or
 * Looks. Enabling and check marks are not kept up to date as the state changes: top menus and a
 * shortcut watcher call updateMenus just before use. Option items keep a check box in step with
 * the item's own mark, and tool items change the workspace and then refresh the window.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "imaging/qt/BrightnessForm.h"
#include "paint/Tools.h"
#include "print/HelpTopics.h"
#include "shell/MenuShortcutWatcher.h"
#include "shell/TintrollaForm.h"

namespace {
using Effect = CommandGate::Effect;
// Passed as the shortcut of items that have none.
const QKeySequence none;
// Turns a combination such as Qt::CTRL | Qt::Key_V into the one-key sequence an item takes.
QKeySequence key(QKeyCombination k) { return QKeySequence(k); }
} // namespace

// Makes the menus, menu by menu. Every item runs through the command gate;
// its effect says whether it changes the work or files (refused while a
// picture loads).
struct TintrollaForm::MenuMaker {
    // The form every menu and item is added to and registered in; the maker only borrows it while
    // buildMenus runs.
    TintrollaForm& w;

    // Shared by top menus and submenus: the menu is parented to its widget and stored in menus_
    // under its name. Its menu action goes into menuItems_ under the same name, so one lookup by
    // name finds submenus as well as items.
    QMenu* addMenu(QWidget* parent, const char* name, const QString& caption) {
        auto* menu = new QMenu(caption, parent);
        menu->setObjectName(QString::fromLatin1(name));
        w.menus_.insert(menu->objectName(), menu);
        w.menuItems_.insert(menu->objectName(), menu->menuAction());
        return menu;
    }
    QMenu* topMenu(const char* name, const QString& caption) {
        QMenu* menu = addMenu(w.menuBar(), name, caption);
        w.menuBar()->addMenu(menu);
        // Enabling and check marks are worked out as the menu opens.
        TintrollaForm& form = w;   // the maker is gone by the time a menu opens
        // The form is the connection's context, so the connection goes with the form. Every top
        // menu reworks all menus, not only itself, as it opens.
        QObject::connect(menu, &QMenu::aboutToShow, &w, [&form] { form.updateMenus(); });
        return menu;
    }
    // Submenus get no aboutToShow hook of their own: they open from their top menu, whose hook has
    // already run.
    QMenu* subMenu(QMenu* parent, const char* name, const QString& caption) {
        QMenu* menu = addMenu(parent, name, caption);
        parent->addMenu(menu);
        return menu;
    }
    // The gate is given the action's iconText as the command's name (Qt derives it from the
    // caption when none is set), the effect, and the command. These are captured by value so they
    // outlive this call. Qt flips a checkable item's mark before triggered fires, so commands read
    // the new state.
    QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut, Effect effect,
                  std::function<void()> command, bool checkable = false) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setCheckable(checkable);
        TintrollaForm& form = w;
        QObject::connect(action, &QAction::triggered, &w, [&form, action, effect, command] {
            form.gate_.run(action->iconText(), effect, command);
        });
        // Registered by object name, which option() and other lookups use to find the item.
        w.menuItems_.insert(action->objectName(), action);
        return action;
    }
    // For commands that are member functions of the form: the pointer is bound to the form in a
    // lambda, and the general overload does the rest.
    QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut, Effect effect,
                  void (TintrollaForm::*handler)(), bool checkable = false) {
        TintrollaForm& form = w;
        return item(menu, name, caption, shortcut, effect, [&form, handler] { (form.*handler)(); }, checkable);
    }
    // A change of the tool in hand, then the window shows it.
    std::function<void()> tools(void (*change)(Workspace&)) {
        TintrollaForm& form = w;
        // Captures the form, not the maker, since it runs long after the maker is gone.
        return [&form, change] {
            change(form.workspace());
            form.ToolStateChanged();
        };
    }
    // An option item: its own check mark was just inverted; the check box
    // follows it and then runs its click handler.
    std::function<void()> option(const char* name, QCheckBox* TintrollaForm::*box, void (TintrollaForm::*handler)()) {
        TintrollaForm& form = w;
        return [&form, name, box, handler] {
            (form.*box)->setChecked(form.menuItems_.value(QString::fromLatin1(name))->isChecked());
            // A null handler, as Load with Picture passes, leaves only the check box to change.
            if (handler) (form.*handler)();
        };
    }

    void fileMenu() {
        // Items capture this reference to the form, not the maker, so their lambdas stay valid
        // after buildMenus returns.
        TintrollaForm& w = this->w;   // what the items call
        QMenu* file = topMenu("FileMenu", QStringLiteral("&File"));
        QMenu* open = subMenu(file, "OpenMenuItem", QStringLiteral("&Open        "));
        item(open, "OpenFromClipboardMenuItem", QStringLiteral("from &Clipboard"), key(Qt::CTRL | Qt::Key_V),
             Effect::Changes, [&w = w] { w.loader_->OpenFromClipboardMenuItem_Click(); });
        item(open, "OpenFromFileMenuItem", QStringLiteral("from &File"), key(Qt::CTRL | Qt::Key_O),
             Effect::Changes, [&w = w] { w.loader_->OpenFromFileMenuItem_Click(); });
        item(file, "SaveMenuItem", QStringLiteral("&Save"), key(Qt::CTRL | Qt::Key_S), Effect::Changes, [&w = w] { w.saver_->SaveWork(); });
        QMenu* exportMenu = subMenu(file, "ExportMenu", QStringLiteral("&Export"));
        // Export items are Changes too, so the gate refuses them while a picture loads, like Open
        // and Save.
        item(exportMenu, "ToClipboardMenuItem", QStringLiteral("to &Clipboard"), key(Qt::CTRL | Qt::Key_C),
             Effect::Changes, [&w = w] { w.exporter_->ToClipboardMenuItem_Click(); });
        item(exportMenu, "ExportToFileMenuItem", QStringLiteral("to &File"), key(Qt::CTRL | Qt::Key_E),
             Effect::Changes, [&w = w] { w.exporter_->ExportToFileMenuItem_Click(); });
        item(exportMenu, "ExportFullResolutionMenuItem", QStringLiteral("to File at &Full Resolution…"), none,
             Effect::Changes, [&w = w] { w.exporter_->ExportFullResolutionMenuItem_Click(); });
        file->addSeparator();
        item(file, "PrintMenuItem", QStringLiteral("&Print"), key(Qt::CTRL | Qt::Key_P), Effect::Changes, [&w = w] { w.printout_->PrintMenuItem_Click(); });
        item(file, "DeleteMenuItem", QStringLiteral("&Delete"), key(Qt::Key_Delete), Effect::Changes, [&w = w] { w.browser_->DeletePicture(); });
        file->addSeparator();
        // Exit only looks, so it still runs during a load; close() reaches closeEvent, which asks
        // about unsaved work first.
        item(file, "ExitMenuItem", QStringLiteral("E&xit"), none, Effect::Looks, &TintrollaForm::ExitMenuItem_Click);
    }
    void editMenu() {
        TintrollaForm& w = this->w;   // what the items call
        QMenu* edit = topMenu("EditMenu", QStringLiteral("&Edit"));
        // After an undo, redo or clear, the window is refreshed from the workspace, as it is after
        // tool changes.
        item(edit, "UndoMenuItem", QStringLiteral("&Undo"), key(Qt::CTRL | Qt::Key_Z), Effect::Changes, [&w = w] { w.engine().UndoStroke(); w.ToolStateChanged(); });
        item(edit, "RedoMenuItem", QStringLiteral("&Redo"), key(Qt::CTRL | Qt::Key_R), Effect::Changes, [&w = w] { w.engine().RedoStroke(); w.ToolStateChanged(); });
        edit->addSeparator();
        item(edit, "ClearAllMenuItem", QStringLiteral("&Clear All"), key(Qt::SHIFT | Qt::Key_Delete), Effect::Changes, [&w = w] { w.engine().ClearAll(); w.ToolStateChanged(); });
        edit->addSeparator();
        // The && in the caption shows as one ampersand. The dialog is told whether a load is
        // pending and is given masterChanged as its callback.
        item(edit, "BrightnessMenuItem", QStringLiteral("&Adjust Brightness && Contrast"), key(Qt::CTRL | Qt::Key_A), Effect::Changes, [&w = w] { AdjustBrightness(*w.ws_, *w.engine_, *w.Picture1, w.platform_, &w, w.loader_->loadPending(), [&w = w] { w.masterChanged(); }); });
        item(edit, "RefreshMenuItem", QStringLiteral("Re&fresh Picture"), key(Qt::CTRL | Qt::Key_F), Effect::Changes, &TintrollaForm::RefreshMenuItem_Click);
        edit->addSeparator();
        // Checkable, but unlike option() this lambda flips the check box itself rather than
        // copying the item's mark. The check box's toggled signal brings the value to the
        // workspace, and then AutoCropCheckbox_Click opens the selected picture again.
        item(edit, "AutoCropMenuItem", QStringLiteral("A&uto Crop Picture"), key(Qt::CTRL | Qt::Key_F2), Effect::Changes, [&w = w] {
            w.AutoCropCheckbox->setChecked(!w.AutoCropCheckbox->isChecked());
            w.AutoCropCheckbox_Click();
        }, true);
    }
    void coloursMenu() {
        TintrollaForm& w = this->w;   // what the items call
        QMenu* colours = topMenu("ColoursMenu", QStringLiteral("&Colors"));
        item(colours, "NewColourMenuItem", QStringLiteral("&New"), key(Qt::Key_F8), Effect::Changes, [&w = w] { w.boxes_->NewColourMenuItem_Click(); });
        item(colours, "PickupColourMenuItem", QStringLiteral("&Pickup"), key(Qt::CTRL | Qt::Key_F8), Effect::Looks, tools(StartPickup));
        item(colours, "SetReferenceColourMenuItem", QStringLiteral("Set &Reference"), key(Qt::SHIFT | Qt::Key_F8), Effect::Looks, tools(ToggleSetReference));
        item(colours, "ClearAllColorsMenuItem", QStringLiteral("&Clear All Colors"), key(Qt::CTRL | Qt::Key_F7), Effect::Changes, [&w = w] { w.boxes_->ClearAllColorsMenuItem_Click(); });
        colours->addSeparator();
        item(colours, "LoadSchemeMenuItem", QStringLiteral("&Load Scheme"), key(Qt::CTRL | Qt::Key_F9), Effect::Changes, [&w = w] { w.boxes_->LoadSchemeMenuItem_Click(); });
        item(colours, "SaveSchemeMenuItem", QStringLiteral("&Save Scheme"), key(Qt::SHIFT | Qt::Key_F9), Effect::Changes, [&w = w] { w.boxes_->SaveSchemeMenuItem_Click(); });
        colours->addSeparator();
        // Cards are the user's own data, not the work: these only look.
        item(colours, "ColourCardsMenuItem", QStringLiteral("Colour Car&ds"), key(Qt::CTRL | Qt::Key_K), Effect::Looks, [&w = w] { w.chooser_->ColourCardsMenuItem_Click(); });
        item(colours, "ImportCardMenuItem", QStringLiteral("&Import Colour Card\u2026"), none, Effect::Looks, [&w = w] { w.chooser_->ImportCardMenuItem_Click(); });
        colours->addSeparator();
        // Changes, though no handler runs: only the check box follows the mark.
        item(colours, "LoadWithPictureMenuItem", QStringLiteral("L&oad Color Scheme with Picture"), key(Qt::CTRL | Qt::Key_F6),
             Effect::Changes, option("LoadWithPictureMenuItem", &TintrollaForm::LoadwithPictureCheckbox, nullptr), true);
    }
    // Needs no local form: its items go through tools(), option() or member pointers.
    void rollerMenu() {
        QMenu* roller = topMenu("RollerMenu", QStringLiteral("&Roller"));
        QMenu* paint = subMenu(roller, "RollerPaintMenu", QStringLiteral("&Paint"));
        // The three paint kinds are checkable but not grouped here; updateMenus decides which one
        // is marked as the menu opens.
        item(paint, "RollerDryMenuItem", QStringLiteral("&Dry"), key(Qt::Key_F2), Effect::Looks, tools(SelectDryPaint), true);
        item(paint, "RollerNormalMenuItem", QStringLiteral("&Normal"), key(Qt::Key_F3), Effect::Looks, tools(SelectNormalPaint), true);
        item(paint, "RollerWetMenuItem", QStringLiteral("&Wet"), key(Qt::Key_F4), Effect::Looks, tools(SelectWetPaint), true);
        QMenu* size = subMenu(roller, "RollerSizeMenu", QStringLiteral("&Size"));
        item(size, "RollerWideMenuItem", QStringLiteral("&Wide"), key(Qt::Key_F5), Effect::Looks, &TintrollaForm::RollerWideMenuItem_Click, true);
        item(size, "RollerNarrowMenuItem", QStringLiteral("&Narrow"), key(Qt::Key_F6), Effect::Looks, &TintrollaForm::RollerNarrowMenuItem_Click, true);
        item(size, "RollerFillMenuItem", QStringLiteral("&Fill"), key(Qt::Key_F9), Effect::Looks, &TintrollaForm::RollerFillMenuItem_Click, true);
        item(size, "ChalkLineMenuItem", QStringLiteral("Place Chalk &Line"), key(Qt::Key_F7), Effect::Looks, &TintrollaForm::ChalkLineMenuItem_Click, true);
        roller->addSeparator();
        // Changes, since BlendEdgesCheckbox_Click renders the edges again. Expand and Protect only
        // end pickup or set-reference and refresh the pointer, so they only look.
        item(roller, "BlendEdgesMenuItem", QStringLiteral("&Blend Edges"), key(Qt::CTRL | Qt::Key_F3),
             Effect::Changes, option("BlendEdgesMenuItem", &TintrollaForm::BlendEdgesCheckbox, &TintrollaForm::BlendEdgesCheckbox_Click), true);
        item(roller, "ExpandEdgesMenuItem", QStringLiteral("&Expand Edges"), key(Qt::CTRL | Qt::Key_F4),
             Effect::Looks, option("ExpandEdgesMenuItem", &TintrollaForm::ExpandEdgesCheckbox, &TintrollaForm::endPickupAndSetReference), true);
        item(roller, "ProtectPaintedAreasMenuItem", QStringLiteral("Pr&otect Painted Areas"), key(Qt::CTRL | Qt::Key_F5),
             Effect::Looks, option("ProtectPaintedAreasMenuItem", &TintrollaForm::ProtectPaintCheckbox, &TintrollaForm::endPickupAndSetReference), true);
    }
    void viewMenu() {
        TintrollaForm& w = this->w;   // what the items call
        QMenu* view = topMenu("ViewMenu", QStringLiteral("&View"));
        // Factors 1 to 3 pass through; ZoomMenuItem_Click falls back to Fit when a factor is too
        // big for the screen.
        item(view, "Zoom1MenuItem", QStringLiteral("Zoom &1x"), key(Qt::CTRL | Qt::Key_1), Effect::Looks, [&w = w] { w.ZoomMenuItem_Click(1); }, true);
        item(view, "Zoom2MenuItem", QStringLiteral("Zoom &2x"), key(Qt::CTRL | Qt::Key_2), Effect::Looks, [&w = w] { w.ZoomMenuItem_Click(2); }, true);
        item(view, "Zoom3MenuItem", QStringLiteral("Zoom &3x"), key(Qt::CTRL | Qt::Key_3), Effect::Looks, [&w = w] { w.ZoomMenuItem_Click(3); }, true);
        // 0 stands for Fit.
        item(view, "ZoomFitMenuItem", QStringLiteral("Zoom to &Fit"), none, Effect::Looks, [&w = w] { w.ZoomMenuItem_Click(0); }, true);
        view->addSeparator();
        // Compare and Show Photo toggle the picture view and then reapply the pointer; updateMenus
        // sets their marks.
        item(view, "CompareMenuItem", QStringLiteral("&Compare"), none, Effect::Looks, &TintrollaForm::CompareMenuItem_Click, true);
        item(view, "ShowPhotoMenuItem", QStringLiteral("Show &Photo"), none, Effect::Looks, &TintrollaForm::ShowPhotoMenuItem_Click, true);
        // Opening only looks; the scheme chosen there is loaded as a command that changes the work.
        item(view, "CompareSchemesMenuItem", QStringLiteral("Compare &Schemes\u2026"), none, Effect::Looks, [&w = w] { w.chooser_->CompareSchemesMenuItem_Click(); });
    }
    void helpMenu() {
        TintrollaForm& w = this->w;   // what the items call
        QMenu* help = topMenu("HelpMenu", QStringLiteral("&Help"));
        QMenu* tips = subMenu(help, "HelpTipsMenu", QStringLiteral("&Tips"));
        // Each topic becomes a Tips item named by its control field. Its caption and name are
        // converted with explicit lengths, so the strings need no terminating null.
        const auto topics = HelpTopics();
        for (size_t i = 0; i < topics.size(); ++i) {
            QAction* action = tips->addAction(QString::fromUtf8(topics[i].caption.data(), static_cast<qsizetype>(topics[i].caption.size())));
            action->setObjectName(QString::fromUtf8(topics[i].control.data(), static_cast<qsizetype>(topics[i].control.size())));
            // Built by hand rather than with item(). The topic's index i is captured by value and
            // handed to HelpTopicMenuItem_Click, so the third topic opens topic 2. The gate gets
            // the iconText as the name, as in item().
            QObject::connect(action, &QAction::triggered, &w, [&w = w, action, i] {
                w.gate_.run(action->iconText(), Effect::Looks, [&w = w, i] { w.HelpTopicMenuItem_Click(static_cast<int>(i)); });
            });
            w.menuItems_.insert(action->objectName(), action);
    }
    // Ctrl+F1; it only looks, so it runs during a load.
    item(help, "VisitMoonfieldMenuItem", QStringLiteral("&Visit Moonfield"), key(Qt::CTRL | Qt::Key_F1),
         Effect::Looks, &TintrollaForm::VisitMoonfieldMenuItem_Click);
    // Changes: AboutMenuItem_Click asks about unsaved work and then drops the picture back to the
    // title screen.
    item(help, "AboutMenuItem", QStringLiteral("&About"), none, Effect::Changes, &TintrollaForm::AboutMenuItem_Click);
    }
};

// The menus appear on the bar in the order they are built, since topMenu appends each one.
void TintrollaForm::buildMenus() {
    MenuMaker m{*this};
    m.fileMenu();
    m.editMenu();
    m.coloursMenu();
    m.rollerMenu();
    m.viewMenu();
    m.helpMenu();
    // A shortcut works out the menus first, as opening them would.
    new MenuShortcutWatcher(this, [this] { updateMenus(); });
    // Run once now, so enabling and marks are right before any menu opens or any shortcut is
    // pressed.
    updateMenus();
}
