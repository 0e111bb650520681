#pragma once
// The desktop's trash, where a deleted work can be taken back from the file
// manager.
#include <QString>

#include "store/SaveSet.h"

namespace store {

// Whether files in `folder` go to the user's trash: it lies on the same file
// system (the trash folder under the data home, XDG_DATA_HOME or
// ~/.local/share), so a move there is a rename.
bool TrashTakes(const QString& folder);

// Moves one file to the trash (QFile::moveToTrash): 0, or the errno of the
// move that failed.
int MoveToTrash(const std::string& path);

// The line the delete question adds: where the files go.
QString WhereDeletedFilesGo(bool trash);

} // namespace store
