#include "shell/HandOver.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kWaitMs = 1000;
constexpr int kAnswerMs = 5000;  // the open program may be decoding a large photo
constexpr qint64 kMostBytes = 64 * 1024;  // a path, with room to spare
} // namespace

namespace {
// A folder only this user can enter: made 0700 where missing; refused when
// it is a link, someone else's, or open to others.
bool PrivateFolder(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    return ::lstat(local.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}
} // namespace

QString HandOver::DefaultName() {
    // One per login session and display: a copy started on another display,
    // or by another user, never hands its photo to a window it cannot see.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = QStringLiteral("none");
    display.replace('/', '_');
    const QString leaf = QStringLiteral("au.com.moonfield.tintrolla-") + display;
    // The session's own folder where the desktop gives one; else one of ours.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && PrivateFolder(runtime)) return runtime + '/' + leaf;
    const QString folder = QDir::tempPath() + QStringLiteral("/tintrolla-%1").arg(::getuid());
    return PrivateFolder(folder) ? folder + '/' + leaf : QString();
}

HandOver::HandOver(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // One line: the photo's file address (no line breaks, whatever its name).
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->bytesAvailable() > kMostBytes) {
                    socket->abort();
                    return;
                }
                if (!socket->canReadLine()) return;
                const QString path = QUrl::fromEncoded(socket->readLine().chopped(1)).toLocalFile();
                socket->write("ok\n");
                socket->disconnectFromServer();
                // Told once this handler has returned: the window may ask about
                // unsaved work, and a question's event loop can end the socket
                // under a handler still running.
                if (!path.isEmpty())
                    QMetaObject::invokeMethod(this, [this, path] { emit pictureHanded(path); }, Qt::QueuedConnection);
            });
        }
    });
}

bool HandOver::listen(const QString& name) {
    if (name.isEmpty()) return false;  // no private place: no hand-over
    // Someone answering there is a program open already (listening would
    // take the name from it); a socket nobody answers is what a program that
    // died left behind.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kWaitMs)) return false;
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

bool HandOver::handTo(const QString& name, const QString& path) {
    if (name.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(QUrl::fromLocalFile(path).toEncoded() + '\n');
    if (!socket.waitForBytesWritten(kWaitMs)) return false;
    // Taken once the program says so; before that it may be closing.
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kAnswerMs)) return false;
    return socket.readLine() == "ok\n";
}
