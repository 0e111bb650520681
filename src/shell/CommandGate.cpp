/*
 * Runs each user command through one check and one error net: a Changes command is refused with a
 * beep while a load runs, and any exception becomes an exclamation message titled "Error - " plus
 * the command's name.
 */
#include "shell/CommandGate.h"

#include <exception>
#include <utility>

#include "platform/Platform.h"

CommandGate::CommandGate(platform::Platform& platform, QWidget* window, std::function<bool()> loadRunning)
    : platform_(platform), window_(window), loadRunning_(std::move(loadRunning)) {}

bool CommandGate::run(const QString& name, Effect effect, const std::function<void()>& command) {
    if (!allows(effect)) {
        platform_.beep();
        return false;
    }
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        showFailure(name, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showFailure(name, QStringLiteral("An unexpected error ended it."));
    }
    // Refusal and failure both end here with false.
    return false;
}

void CommandGate::showFailure(const QString& name, const QString& reason) {
    platform_.message(window_, platform::Message{QStringLiteral("Error - ") + name, reason, platform::Buttons::Ok,
                                                 platform::Icon::Exclamation});
}
