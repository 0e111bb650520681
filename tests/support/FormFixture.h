#pragma once
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "platform/ScriptedPlatform.h"
#include "shell/TintrollaForm.h"

// Files for the window tests.
bool PutFile(const QString& path, const QByteArray& data);
QByteArray ReadFile(const QString& path);
// The files of a folder, hidden ones too, by name.
QStringList FilesIn(const QString& folder);
// An 80 x 60 picture of one colour.
bool PutPicture(const QString& path, QRgb colour, const char* format = "BMP");

// An environment variable set (or unset, given a null value) while this lives.
class EnvAt {
public:
    EnvAt(const char* name, const QString& value);
    ~EnvAt();

private:
    const char* name_;
    const QByteArray old_;
    const bool had_;
};

// A main window in a temporary program folder (with an empty PICS folder),
// or in the program folder given, answered by a scripted platform. The
// start-up sequence runs at once unless asked not to; the background timer is
// stopped so a test drives the poll itself (loaded()).
class FormFixture {
public:
    explicit FormFixture(bool runStartup = true, const QString& programFolder = {});
    ~FormFixture();

    TintrollaForm& form() { return *form_; }
    Workspace& ws() { return form_->workspace(); }
    platform::ScriptedPlatform& platform() { return platform_; }
    QString programFolder() const { return folder_; }
    QString picsFolder() const { return folder_ + QStringLiteral("/PICS"); }

    // Runs the start-up sequence now, then stops the background poll.
    void startup();
    // Clicks a file of the list as it is now (false when it is not listed).
    bool click(const QString& name);
    // Runs the background poll until the load ends; whether a picture is loaded.
    bool loaded();
    // The titles of the messages shown so far.
    QStringList titles() const;
    // Answers the next save form with `name`; saves at once unless told not to.
    void saveAs(const QString& name, bool now = true);

private:
    QTemporaryDir dir_;
    QString folder_;
    platform::ScriptedPlatform platform_;
    std::unique_ptr<TintrollaForm> form_;
};
