#include "store/qt/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>

namespace store {

namespace {
// The nearest folder that exists at or above `path`.
QString ExistingAncestor(QString path) {
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const QString up = QFileInfo(path).absolutePath();
        if (up == path) break;
        path = up;
    }
    return path;
}
} // namespace

bool TrashTakes(const QString& folder) {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Qt 6.4 makes the trash only inside a data home that exists; without one
    // it moves the file into the current folder instead.
    const QFileInfo home(dataHome);
    if (dataHome.isEmpty() || !home.isDir() || !home.isWritable() || folder.isEmpty() || !QFileInfo::exists(folder))
        return false;
    const QStorageInfo trash(ExistingAncestor(QDir(dataHome).filePath(QStringLiteral("Trash"))));
    const QStorageInfo files(folder);
    return trash.isValid() && files.isValid() && !trash.isReadOnly() && trash.rootPath() == files.rootPath() &&
           trash.device() == files.device();
}

int MoveToTrash(const std::string& path) {
    errno = 0;
    if (QFile::moveToTrash(QString::fromLocal8Bit(path.c_str()))) return 0;
    return errno != 0 ? errno : EIO;
}

QString WhereDeletedFilesGo(bool trash) {
    return trash ? QStringLiteral("The files go to the Trash.") : QStringLiteral("The files are deleted for good.");
}

} // namespace store
