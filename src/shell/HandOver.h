#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// A photo given to a second start of the program ("Open with" while the
// program is already open) goes to the window that is open already, as a
// desktop user expects, instead of opening a second window.
class HandOver : public QObject {
    Q_OBJECT
public:
    // Where the running program listens: in the login session's private
    // folder ($XDG_RUNTIME_DIR), or else in a 0700 folder of the user's own
    // in the temporary folder, with the display in its name. Empty when no
    // such folder can be had: each start then opens its own window.
    static QString DefaultName();

    explicit HandOver(QObject* parent = nullptr);
    // Starts taking photos handed over under `name`. False when another
    // program listens there already.
    bool listen(const QString& name);
    // Hands `path` to the program listening under `name`; false when none
    // took it (no program open, or it did not answer in time), and the
    // caller opens its own window.
    static bool handTo(const QString& name, const QString& path);

signals:
    void pictureHanded(const QString& path);

private:
    QLocalServer* server_;
};
