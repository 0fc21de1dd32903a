#include "platform/files/folder_swap.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/files/file_errors.h"
#include "platform/files/locations.h"
#include "platform/files/textfile.h"

namespace platform::files {
namespace {

// The hidden names of the folders built for `name`: ".name.swap-XXXXXX".
QString builtPattern(const QString& name) {
  return QLatin1Char('.') + name + QStringLiteral(".swap-");
}

void clearInterruptedSwaps(const QFileInfo& target) {
  const QRegularExpression ours(QLatin1Char('^') +
                                QRegularExpression::escape(builtPattern(target.fileName())) +
                                QStringLiteral(".{6}$"));
  for (const QFileInfo& entry :
       target.dir().entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (!entry.isSymLink() && ours.match(entry.fileName()).hasMatch()) {
      QDir(entry.filePath()).removeRecursively();
    }
  }
}

// Every folder of a tree, so that the entries written into each can be made durable: 0, or the
// system's error of a folder that could not be.
int syncTree(const QString& root) {
  int error = folderSyncError(root);
  QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const int more = folderSyncError(it.next());
    if (error == 0) error = more;
  }
  return error;
}

}  // namespace

FolderSwap::FolderSwap(const QString& target) : target_(QFileInfo(target).absoluteFilePath()) {
  const QFileInfo info(target_);
  if (!textfile::mayWrite(QFileInfo(info.absolutePath()))) {
    error_ = QStringLiteral("the folder %1 is read-only")
                 .arg(locations::forDisplay(info.absolutePath()));
    return;
  }
  clearInterruptedSwaps(info);
  QByteArray pattern = encodedPath(info.dir().filePath(builtPattern(info.fileName()) + "XXXXXX"));
  if (::mkdtemp(pattern.data()) == nullptr) {
    error_ = errorReason(errno);
    return;
  }
  built_ = QFile::decodeName(pattern);
  // Made for this program's eyes while it is built; once in place it is open as any folder is.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(pattern.constData(), 0777 & ~mask);
}

FolderSwap::~FolderSwap() {
  if (!built_.isEmpty() && !placed_) QDir(built_).removeRecursively();
}

QString FolderSwap::putInPlace() {
  if (const int error = syncTree(built_)) return errorReason(error);
  const bool earlier = QFileInfo(target_).isDir() && !QFileInfo(target_).isSymLink();
  const unsigned int flags = earlier ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (const int error = renameEntry(built_, target_, flags)) return errorReason(error);
  if (const int error = folderSyncError(QFileInfo(target_).absolutePath())) {
    // The swap may not last: the earlier folder is put back, and the new one goes.
    renameEntry(target_, built_, flags);
    return errorReason(error);
  }
  placed_ = true;
  // The earlier folder now has the hidden name; a kill before it is gone leaves it for the next
  // swap to clear.
  if (earlier) QDir(built_).removeRecursively();
  return QString();
}

}  // namespace platform::files
