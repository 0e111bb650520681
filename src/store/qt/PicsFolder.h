#pragma once
#include <QString>
#include <functional>

// Where the works are kept. Beside the program is the first choice (the build
// folder, a copy carried on a stick); an installed program cannot or should
// not write there, so each user then gets a PICS folder of their own.
namespace store {

struct PicsPlace {
    QString path;       // the PICS folder, no trailing "/"
    bool ready = false; // it exists and works can be saved into it
};

// True when `folder` is an existing folder this user may create files in.
// A folder with no write permission at all counts as read-only even for
// root, who could write into it anyway.
bool CanWriteFolder(const QString& folder);

// The sample works an installed program brings (share/tintrolla/PICS seen
// from its bin folder); empty when the program is not installed that way.
QString InstalledSamplesFolder(const QString& programFolder);

// Finds or makes the PICS folder:
//  - "PICS" beside the program when it is there and can be written;
//  - when there is none, it is made beside a program that is not installed
//    (a build or a portable copy), if that folder can be written;
//  - otherwise "PICS" in `userFolder`, made on first use with the sample
//    works copied in: the installed ones, or those of a read-only PICS
//    beside the program.
// No folder that `canWrite` refuses is written to. When no place will do,
// `ready` is false and `path` says where the user's PICS was looked for.
PicsPlace FindPicsFolder(const QString& programFolder, const QString& userFolder, const QString& installedSamples,
                         const std::function<bool(const QString&)>& canWrite = CanWriteFolder);

} // namespace store
