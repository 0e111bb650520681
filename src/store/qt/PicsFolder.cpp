#include "store/qt/PicsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "store/qt/QtPaths.h"

namespace store {

namespace {

// The deepest part of `path` that exists; empty when that is no folder.
QString NearestExisting(const QString& path) {
    QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
    while (!info.exists()) {
        const QString up = info.absolutePath();
        if (up == info.absoluteFilePath()) return {};
        info = QFileInfo(up);
    }
    return info.isDir() ? info.absoluteFilePath() : QString();
}

// Makes `folder` and the folders above it that are missing, asking
// `canWrite` before each one is made.
bool MakeFolder(const QString& folder, const std::function<bool(const QString&)>& canWrite) {
    const QString base = NearestExisting(folder);
    if (base.isEmpty() || !canWrite(base)) return false;
    return QDir().mkpath(folder);
}

// Copies the sample works into a new PICS folder. They become the user's
// own files: readable by all, writable by the user, whatever the installed
// copies allow.
void CopySamples(const QString& samplesFolder, const QString& pics) {
    if (samplesFolder.isEmpty()) return;
    const QFileInfoList files = QDir(samplesFolder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString target = pics + '/' + file.fileName();
        if (QFileInfo::exists(target) || !QFile::copy(file.absoluteFilePath(), target)) continue;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                          QFile::ReadGroup | QFile::ReadOther);
    }
}

} // namespace

bool CanWriteFolder(const QString& folder) {
    const QByteArray local = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(local.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    // access() asks the system itself: read-only mounts, owners and the
    // user's groups count, which the permission bits alone do not tell.
    return ::access(local.constData(), W_OK | X_OK) == 0;
}

QString InstalledSamplesFolder(const QString& programFolder) {
    const QString installed =
        QDir::cleanPath(StripTrailingBackslash(programFolder) + QStringLiteral("/" TINTROLLA_SAMPLES_FROM_BIN));
    return QFileInfo(installed).isDir() ? installed : QString();
}

PicsPlace FindPicsFolder(const QString& programFolder, const QString& userFolder, const QString& installedSamples,
                         const std::function<bool(const QString&)>& canWrite) {
    const QString folder = StripTrailingBackslash(programFolder);
    const QString beside = folder + QStringLiteral("/PICS");
    const QFileInfo besideInfo(beside);
    if (besideInfo.isDir() && canWrite(beside)) return {beside, true};
    // A new PICS beside an installed program would land among the system's
    // programs (or in ~/.local/bin): that copy keeps its works with the user.
    if (!besideInfo.exists() && installedSamples.isEmpty() && canWrite(folder) && QDir().mkpath(beside))
        return {beside, true};

    if (userFolder.isEmpty()) return {beside, false};
    const QString own = StripTrailingBackslash(userFolder) + QStringLiteral("/PICS");
    const QFileInfo ownInfo(own);
    if (ownInfo.isDir()) return {own, canWrite(own)};
    if (ownInfo.exists() || !MakeFolder(own, canWrite)) return {own, false};  // a file may be in the way
    CopySamples(installedSamples.isEmpty() && besideInfo.isDir() ? beside : installedSamples, own);
    return {own, true};
}

} // namespace store
