#pragma once
#include <QList>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/Picture.h"
#include "platform/Platform.h"

class BrightnessForm;

namespace platform {

// One answer of the brightness and contrast form: the scroll bars moved in
// this order, the check box set (left as it opened when empty), then OK or Cancel.
struct BrightnessScript {
    enum class Bar { Brightness, Contrast };
    std::vector<std::pair<Bar, int>> moves;
    std::optional<bool> adjustPaintedAreas;
    bool ok = true;
};

// What the brightness and contrast form showed: as it opened, and its
// preview once the script's moves were made.
struct BrightnessSeen {
    QString caption;
    int brightness = 0;
    int contrast = 0;
    int scrollMin = 0;
    int scrollMax = 0;
    bool adjustPaintedAreas = false;
    Picture openingPreview;
    Picture movedPreview;
};

// A platform for tests: every question is recorded and answered from a
// script queued beforehand. An unscripted message gets its first button
// (Ok or Yes); an unscripted dialog is cancelled.
class ScriptedPlatform : public Platform {
public:
    // --- what to answer ---
    std::deque<Answer> answers;
    std::deque<FileChoice> openChoices;
    std::deque<FileChoice> saveChoices;
    std::deque<std::optional<int32_t>> colors;
    std::deque<bool> printers;
    // Runs against the real dialog object (fill its fields, then return
    // QDialog::Accepted or Rejected).
    std::deque<std::function<int(QDialog&)>> dialogs;
    // Unscripted, the brightness and contrast form is cancelled untouched.
    std::deque<BrightnessScript> brightnessScripts;
    // Called by message before it answers, e.g. to run the event loop as a
    // real modal box would while it waits.
    std::function<void(const Message&)> whileAsking;
    // Called by choosePrinter before it answers, e.g. to print to a PDF file.
    std::function<void(QPrinter&)> preparePrinter;

    // --- what was asked ---
    QList<Message> messages;
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;
    QList<int32_t> colorStarts;
    QList<QUrl> urls;
    QList<BrightnessSeen> brightnessSeen;
    int printerRequests = 0;
    QList<int> printerFlags;
    int dialogCount = 0;
    int beeps = 0;
    int eventRounds = 0;

    Answer message(QWidget* parent, const Message& message) override;
    FileChoice openFile(QWidget* parent, const FileRequest& request) override;
    FileChoice saveFile(QWidget* parent, const FileRequest& request) override;
    std::optional<int32_t> chooseColor(QWidget* parent, int32_t start) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer, int flags) override;
    int execDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;
    void beep() override;
    void processEvents(int rounds) override;

private:
    // The brightness and contrast form's answer, from brightnessScripts.
    int answerBrightnessForm(BrightnessForm& form);
};

} // namespace platform
