#include "platform/files/folder_sync.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {

QByteArray encodedPath(const QString& path) { return QFile::encodeName(path); }

int folderSyncError(int folderDescriptor) {
  return ::fsync(folderDescriptor) == 0 || errno == EINVAL ? 0 : errno;
}

int folderSyncError(const QString& folder) {
  const int fd = ::open(encodedPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = folderSyncError(fd);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace platform::files
