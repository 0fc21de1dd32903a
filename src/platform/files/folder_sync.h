#pragma once

#include <QByteArray>
#include <QString>

namespace platform::files {

// A path as the system's file calls take it.
QByteArray encodedPath(const QString& path);

// Makes what was renamed or created in a folder durable: 0, or the system's error. A disk that
// cannot sync a folder (EINVAL) keeps no separate record of it to sync.
int folderSyncError(int folderDescriptor);
int folderSyncError(const QString& folder);
// The same, true when the disk says it is done.
inline bool syncFolder(const QString& folder) { return folderSyncError(folder) == 0; }

// Renames `from` to `to` with renameat2's `flags`: 0, or the system's error. A disk that knows no
// such flags gets the plain rename where only RENAME_NOREPLACE was asked and nothing has the name.
int renameEntry(const QString& from, const QString& to, unsigned int flags);

}  // namespace platform::files
