/*
 * Helpers for the window tests: file and picture writers, a scoped environment variable, and a
 * fixture that builds the main window over a scripted platform. Tests drive the form by calling
 * its timer handlers directly and by queuing dialog answers on the platform, rather than waiting
 * for real timers. The destructor clears the modified flag and stops the timers so that no prompt
 * comes up at teardown.
 */
#include "support/FormFixture.h"

#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include "store/qt/BrowserLists.h"
#include "store/qt/SaveForm.h"

bool PutFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    // True only when the open succeeds and every byte of the data is written.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

bool PutPicture(const QString& path, QRgb colour, const char* format) {
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

// The old value and whether the variable was set at all are both recorded first, so the destructor
// can tell an unset variable from an empty one.
EnvAt::EnvAt(const char* name, const QString& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, QFile::encodeName(value));
}

EnvAt::~EnvAt() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
}

FormFixture::FormFixture(bool runStartup, const QString& programFolder)
    : folder_(programFolder.isEmpty() ? dir_.path() : programFolder) {
    if (programFolder.isEmpty()) QDir(folder_).mkpath(QStringLiteral("PICS"));
    form_ = std::make_unique<TintrollaForm>(platform_, folder_);
    if (runStartup) startup();
}

FormFixture::~FormFixture() {
    // Nothing modified is left to ask about when the window goes away.
    form_->workspace().PictureModified = false;
    form_->stopTimers();
}

void FormFixture::startup() {
    form_->StartupTimer_Timer();
    form_->stopTimers();
}

bool FormFixture::click(const QString& name) {
    form_->browser().rereadFileList();
    if (!form_->browser().files().selectName(name)) return false;
    form_->browser().File1_Click();
    return true;
}

bool FormFixture::loaded() {
    // Each call of the background handler moves the load on by one step. The cap of 50 polls makes
    // a load that never finishes return false instead of hanging the test.
    for (int i = 0; i < 50 && !ws().PictureLoaded; ++i) form_->BackgroundTimer_Timer();
    return ws().PictureLoaded;
}

QStringList FormFixture::titles() const {
    QStringList out;
    for (const platform::Message& m : platform_.messages) out << m.title;
    return out;
}

void FormFixture::saveAs(const QString& name, bool now) {
    // The queued handler fills in the save form's name, presses its button and reports the dialog
    // as accepted.
    platform_.dialogs.push_back([name](QDialog& d) {
        dynamic_cast<SaveForm&>(d).SaveFilename->setText(name);
        dynamic_cast<SaveForm&>(d).SaveButton_Click();
        return int(QDialog::Accepted);
    });
    if (now) form_->saver().SaveWork();
}
