/*
 * Builds the picture browser's three lists: a combo box of mounted volumes, an indented folder
 * chain with the open folder's subfolders, and the files of that folder matching a wildcard
 * pattern. The volume list comes from the kernel mount table, or from QStorageInfo when that table
 * cannot be read, and is filtered by the store volume rules. Each entry keeps its full path, as
 * item data or item text, so selection survives a rebuild. Both folder-backed lists watch their
 * folder through a QFileSystemWatcher whose signal restarts a 150 ms single-shot timer, so a burst
 * of changes ends in one refill.
 */
#include "store/qt/BrowserLists.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStorageInfo>

#include "store/Volumes.h"

// --- Drives ------------------------------------------------------------------

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    reread();
    // quiet_ is true while reread or setDriveOf change the list, so only a user's pick reaches
    // driveChosen.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!quiet_) emit driveChosen();
    });
}

namespace {

// Mount points worth offering. The kernel's mount table is read as text so
// that no pseudo file system is ever asked for its size.
QStringList OfferedMounts() {
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
    std::vector<std::string> points;
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (table.open(QIODevice::ReadOnly)) {
        // Both sides are local byte encodings, so mount points with non-ASCII names compare as the
        // table spells them.
        points = store::UserVolumes(table.readAll().toStdString(), home);
    } else {
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            const store::MountEntry entry{volume.device().toStdString(), QFile::encodeName(volume.rootPath()).toStdString(),
                                          volume.fileSystemType().toStdString()};
            if (store::IsUserVolume(entry, home)) points.push_back(entry.mountPoint);
        }
    }
    QStringList out;
    for (const std::string& p : points) out << QFile::decodeName(QByteArray::fromStdString(p));
    return out;
}

} // namespace

void DriveListBox::reread() {
    // The current drive is read before clear() and found again by its data afterwards; if it is
    // gone, the first entry added stays current.
    quiet_ = true;
    const QString current = drive();
    clear();
    for (const QString& point : OfferedMounts()) {
        const QStorageInfo volume(point);
        // Only what is mounted and answers: an empty card reader or a share
        // that went away is left out.
        if (!volume.isValid() || !volume.isReady() || volume.rootPath() != point) continue;
        // A point that appears twice in the mount table is added once.
        if (findData(point) < 0) addItem(point, point);
    }
    if (!alwaysListed_.isEmpty()) {
        // Only the volume's root is listed, so a folder on the root volume adds "/" when it is
        // missing.
        const QString root = QStorageInfo(alwaysListed_).rootPath();
        if (!root.isEmpty() && findData(root) < 0) addItem(root, root);
    }
    if (const int i = findData(current); i >= 0) setCurrentIndex(i);
    quiet_ = false;
}

void DriveListBox::setAlwaysListed(const QString& folder) {
    alwaysListed_ = folder;
    reread();
}

void DriveListBox::showPopup() {
    reread();  // a stick plugged in since the list last opened shows up
    QComboBox::showPopup();
}

QString DriveListBox::drive() const { return currentData().toString(); }

void DriveListBox::setDriveOf(const QString& path) {
    const QString root = QStorageInfo(path).rootPath();
    // An empty root means QStorageInfo found no volume for the path, and the list is left as it
    // is.
    if (root.isEmpty()) return;
    quiet_ = true;
    int i = findData(root);
    if (i < 0) {
        addItem(root, root);
        i = count() - 1;
    }
    setCurrentIndex(i);
    quiet_ = false;
}

// --- Folders -----------------------------------------------------------------

FolderListBox::FolderListBox(QWidget* parent)
    : QListWidget(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { setPath(pathOf(item)); });
    // A subfolder made or removed by another program shows up or goes.
    settle_->setSingleShot(true);
    settle_->setInterval(150);
    connect(settle_, &QTimer::timeout, this, [this] {
        // Each directoryChanged restarts the timer, so this runs 150 ms after the last change. A
        // folder that no longer exists is left as shown.
        if (QFileInfo(path_).isDir()) fill();
    });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
}

QString FolderListBox::pathOf(const QListWidgetItem* item) {
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString FolderListBox::highlightedPath() const {
    return currentRow() < 0 ? QString() : pathOf(currentItem());
}

bool FolderListBox::setPath(const QString& wanted) {
    if (wanted.isEmpty()) return false;
    const QFileInfo info(wanted);
    if (!info.exists() || !info.isDir() || !info.isReadable()) return false;
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = path != path_;
    path_ = path;
    // The watcher holds only path_. Reopening the same folder leaves the watch untouched.
    if (const QStringList watched = watcher_->directories(); watched != QStringList{path_}) {
        if (!watched.isEmpty()) watcher_->removePaths(watched);
        watcher_->addPath(path_);
    }
    // A pending refill is dropped because fill() runs now.
    settle_->stop();
    fill();
    // No entry is highlighted after opening, so highlightedPath() is empty until the user moves.
    setCurrentRow(-1);
    if (changed) emit pathChanged();
    return true;
}

void FolderListBox::fill() {
    // The highlight is restored only if it matches a subfolder. Chain entries are never
    // re-highlighted.
    const QString highlighted = highlightedPath();
    const int scroll = verticalScrollBar()->value();
    const QString path = path_;
    clear();
    // The chain from the root down, each entry indented one step further.
    QStringList chain;
    // For "/home/u/PICS" the chain is "/", "/home", "/home/u", "/home/u/PICS", indented by 0, 2, 4
    // and 6 spaces. The subfolders are then indented by 8.
    for (QDir d(path);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        // dirName() of the root is empty, so the root is shown by its full path.
        const QString name = QDir(folder).isRoot() ? folder : QDir(folder).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
        item->setData(Qt::UserRole, folder);
        ++depth;
    }
    const QStringList subfolders =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
        item->setData(Qt::UserRole, QDir(path).filePath(name));
        if (item->data(Qt::UserRole).toString() == highlighted) setCurrentItem(item);
    }
    verticalScrollBar()->setValue(scroll);
}

// --- Files -------------------------------------------------------------------

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { emit fileClicked(); });
    // A copy or a save touches the folder several times in a row.
    settle_->setSingleShot(true);
    settle_->setInterval(150);
    connect(settle_, &QTimer::timeout, this, &FileListBox::follow);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
}

void FileListBox::setPath(const QString& path) {
    path_ = path;
    watch();
    reread();
}

void FileListBox::watch() {
    const QStringList watched = watcher_->directories();
    // A folder that is already watched is not removed and added again.
    if (watched.size() == 1 && watched.constFirst() == path_) return;
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    // A path that is no folder leaves the watcher empty.
    if (!path_.isEmpty() && QFileInfo(path_).isDir()) watcher_->addPath(path_);
}

void FileListBox::setPattern(const QString& pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    reread();
}

bool FileListBox::matches(const QString& name, const QString& pattern) {
    // Each part is trimmed and becomes a whole-name, case-insensitive wildcard. With
    // "*.jpg;*.gif", "A.JPG" matches but "a.jpg.txt" does not. An empty pattern has no parts, so
    // nothing is listed.
    for (const QString& part : pattern.split(';', Qt::SkipEmptyParts)) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(part.trimmed()),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch()) return true;
    }
    return false;
}

QStringList FileListBox::listed() const {
    QStringList out;
    if (path_.isEmpty()) return out;
    const QStringList names = QDir(path_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        if (matches(name, pattern_)) out << name;
    return out;
}

// Each whole name is a tooltip: the list cuts long ones.
void FileListBox::fill(const QStringList& names) {
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, this);
        item->setToolTip(name);
    }
}

void FileListBox::reread() {
    // A follow() still pending would only repeat this listing.
    settle_->stop();
    clear();
    fill(listed());
    setCurrentRow(-1);
}

void FileListBox::follow() {
    watch();  // a folder removed and made again is watched anew
    const QStringList names = listed();
    // When the names are unchanged, the selection, the scroll position and the items are left
    // alone.
    if (names == entries()) return;
    const QString selected = selectedName();
    const int scroll = verticalScrollBar()->value();
    clear();
    fill(names);
    setCurrentRow(-1);
    // The chosen picture stays chosen while it is there; nothing is opened.
    if (const int row = static_cast<int>(names.indexOf(selected)); !selected.isEmpty() && row >= 0) setCurrentRow(row);
    verticalScrollBar()->setValue(scroll);
}

QStringList FileListBox::entries() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

QString FileListBox::selectedName() const {
    const QListWidgetItem* it = currentItem();
    // After clearSelection() the current item remains but is not selected. Such an item counts as
    // no selection.
    return (currentRow() >= 0 && it && it->isSelected()) ? it->text() : QString();
}

bool FileListBox::selectName(const QString& name) {
    // "House.jpg" and "house.JPG" are two files here: the very name wins.
    int found = -1;
    // An exact match stops the search. Otherwise only the first case-insensitive match is kept.
    // For the list "house.JPG", "House.jpg" and the name "House.jpg", row 0 is remembered and then
    // row 1 wins.
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() == name) {
            found = i;
            break;
        }
        if (found < 0 && item(i)->text().compare(name, Qt::CaseInsensitive) == 0) found = i;
    }
    if (found >= 0) setCurrentRow(found);
    return found >= 0;
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // A key that leaves the row unchanged, such as Down on the last row, emits nothing.
    if (currentRow() != before && currentRow() >= 0) emit fileClicked();
}
