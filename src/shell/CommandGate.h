#pragma once
#include <QString>
#include <functional>

class QWidget;
namespace platform {
class Platform;
}

// The one way in for every command a user gives: a menu item, its shortcut,
// a toolbar button, a colour box, a dropped file, a photo handed over.
//
// While a picture loads it yields to events, so commands arrive in the
// middle of it. One that would change the work or write files is refused
// there (with a beep): the load ends by marking the work saved, and a change
// made under it would be lost without a question. Commands that only look
// (zoom, help, choosing a tool) always run.
//
// A command that fails says why in a message, however it was started, and
// the program goes on.
class CommandGate {
public:
    enum class Effect {
        Looks,     // the view, help, the tool in hand
        Changes,   // the workspace, the work's files or exports
    };

    // `loadRunning` tells whether a load runs (or waits to run) now.
    CommandGate(platform::Platform& platform, QWidget* window, std::function<bool()> loadRunning);

    bool loadRunning() const { return loadRunning_(); }
    // Whether a command of this effect may run now.
    bool allows(Effect effect) const { return effect == Effect::Looks || !loadRunning(); }
    // Runs `command` named `name` (as the user knows it, e.g. "Undo") unless
    // refused; false when it was refused or failed.
    bool run(const QString& name, Effect effect, const std::function<void()>& command);

private:
    void showFailure(const QString& name, const QString& reason);

    platform::Platform& platform_;
    QWidget* window_;
    std::function<bool()> loadRunning_;
};
