/*
 * Stands in for the real platform in tests. Each call records what it was asked in a public list
 * and takes its reply from the front of a matching queue. When that queue is empty it falls back
 * to a fixed default. Tests fill the queues first and read the lists afterwards. General dialogs
 * are answered by queued functions run against the real dialog. The brightness form instead has
 * its real scroll bars and check box driven, with snapshots of what it showed, before its own OK
 * or Cancel button is clicked.
 */
#include "platform/ScriptedPlatform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>

#include "imaging/qt/BrightnessForm.h"

namespace platform {

namespace {
// Pops the front of the queue, or returns `fallback` once the queue is used up, so a short script
// simply falls back to the default answers.
template <typename T>
T TakeOr(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

Answer ScriptedPlatform::message(QWidget*, const Message& m) {
    messages.append(m);
    // The message is already in `messages` when `whileAsking` runs, and no answer has been taken
    // yet.
    if (whileAsking) whileAsking(m);
    // An empty `answers` gives Yes to a YesNo or YesNoCancel box and Ok to any other.
    const Answer first = (m.buttons == Buttons::YesNo || m.buttons == Buttons::YesNoCancel) ? Answer::Yes : Answer::Ok;
    return TakeOr(answers, first);
}

FileChoice ScriptedPlatform::openFile(QWidget*, const FileRequest& r) {
    openRequests.append(r);
    return TakeOr(openChoices, FileChoice{});
}

FileChoice ScriptedPlatform::saveFile(QWidget*, const FileRequest& r) {
    saveRequests.append(r);
    return TakeOr(saveChoices, FileChoice{});
}

std::optional<int32_t> ScriptedPlatform::chooseColor(QWidget*, int32_t start) {
    colorStarts.append(start);
    return TakeOr(colors, std::optional<int32_t>{});
}

bool ScriptedPlatform::choosePrinter(QWidget*, QPrinter& printer, int flags) {
    ++printerRequests;
    printerFlags.append(flags);
    if (preparePrinter) preparePrinter(printer);
    return TakeOr(printers, false);
}

int ScriptedPlatform::execDialog(QDialog& dialog) {
    // The brightness form is answered from `brightnessScripts`. It neither counts in `dialogCount`
    // nor takes anything from `dialogs`.
    if (auto* form = qobject_cast<BrightnessForm*>(&dialog)) return answerBrightnessForm(*form);
    ++dialogCount;
    auto script = TakeOr(dialogs, std::function<int(QDialog&)>{});
    // An empty queue yields an empty function, which rejects the dialog.
    return script ? script(dialog) : static_cast<int>(QDialog::Rejected);
}

int ScriptedPlatform::answerBrightnessForm(BrightnessForm& form) {
    BrightnessSeen seen;
    seen.caption = form.windowTitle();
    seen.brightness = form.BrightnessScroll->value();
    seen.contrast = form.ContrastScroll->value();
    seen.scrollMin = form.BrightnessScroll->minimum();
    seen.scrollMax = form.BrightnessScroll->maximum();
    seen.adjustPaintedAreas = form.AdjustPaintedAreasCheckbox->isChecked();
    seen.openingPreview = form.preview().picture();
    // Unscripted: no moves, the check box left as it opened, and Cancel.
    const BrightnessScript script = TakeOr(brightnessScripts, BrightnessScript{{}, {}, false});
    // The moves go through the real scroll bars, so each one redraws the preview.
    for (const auto& [bar, value] : script.moves)
        (bar == BrightnessScript::Bar::Brightness ? form.BrightnessScroll : form.ContrastScroll)->setValue(value);
    if (script.adjustPaintedAreas) form.AdjustPaintedAreasCheckbox->setChecked(*script.adjustPaintedAreas);
    seen.movedPreview = form.preview().picture();
    brightnessSeen.append(seen);
    (script.ok ? form.OKbutton : form.CancelButton)->click();
    return form.result();
}

bool ScriptedPlatform::openUrl(const QUrl& url) {
    urls.append(url);
    return true;
}

void ScriptedPlatform::beep() { ++beeps; }

void ScriptedPlatform::processEvents(int rounds) {
    eventRounds += rounds;
    // Runs one pass of the event loop whatever `rounds` is; `rounds` is only added up.
    QCoreApplication::processEvents();
}

} // namespace platform
