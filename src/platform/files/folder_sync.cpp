/*
 * Thin wrappers over the system's file calls that return the error number, or 0, instead of a
 * flag: path encoding, folder syncs by descriptor or by path, and renames that may refuse to
 * replace or may swap.
 */
#include "platform/files/folder_sync.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

QByteArray encodedPath(const QString& path) { return QFile::encodeName(path); }

int folderSyncError(int folderDescriptor) {
  // EINVAL counts as success, for a folder that cannot be synced at all.
  return ::fsync(folderDescriptor) == 0 || errno == EINVAL ? 0 : errno;
}

int folderSyncError(const QString& folder) {
  const int fd = ::open(encodedPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = folderSyncError(fd);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

int renameEntry(const QString& from, const QString& to, unsigned int flags) {
  const QByteArray source = encodedPath(from);
  const QByteArray target = encodedPath(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), flags) == 0) return 0;
  const int error = errno;
  // Only a refused no-replace rename falls back: the target is checked with lstat first, then
  // moved with a plain rename.
  if ((error != EINVAL && error != ENOSYS) || flags != RENAME_NOREPLACE) return error;
  // Such a disk would replace an empty folder without a word.
  struct stat status {};
  if (::lstat(target.constData(), &status) == 0) return EEXIST;
  return std::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

}  // namespace platform::files
