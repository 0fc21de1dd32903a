/*
 * Saves a file by writing a hidden, randomly named file in the same folder, syncing it, renaming
 * it over the target and syncing the folder. If the folder refuses to create that file, open may
 * instead truncate and rewrite the target itself, once free space covers expectedSize. Calls run
 * open, then write, then commit; every failure and the destructor go through discard, which closes
 * the descriptor and removes an unfinished beside file.
 */
#include "platform/files/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/files/folder_sync.h"
#include "platform/files/textfile.h"

namespace platform::files {
namespace {

// How many names openBeside tries before it fails with EEXIST.
constexpr int kNameTries = 64;
constexpr int kRandomLetters = 6;
const QLatin1StringView kLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// The hidden name beside `target` that a save of it writes first.
QString besideName(const QFileInfo& target) {
  QString letters;
  for (int i = 0; i < kRandomLetters; ++i) {
    letters += kLetters[QRandomGenerator::global()->bounded(int(kLetters.size()))];
  }
  // For /home/a/notes.txt this gives /home/a/.notes.txt. followed by six random letters; staying
  // in the target's folder keeps the rename on one file system.
  return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
         letters;
}

bool isRefusal(int error) { return error == EACCES || error == EPERM; }

}  // namespace

// A link is followed: the file it leads to is the one replaced, and the link stays.
AtomicFile::AtomicFile(QString path) : path_(std::move(path)) {
  const QFileInfo entry(path_);
  if (entry.isSymLink() && entry.exists()) path_ = entry.canonicalFilePath();
}

AtomicFile::~AtomicFile() { discard(); }

QString AtomicFile::errorString() const { return qt_error_string(error_); }

bool AtomicFile::fail(int error) {
  error_ = error;
  discard();
  return false;
}

bool AtomicFile::open(qint64 expectedSize) {
  const QFileInfo target(path_);
  if (target.isDir()) return fail(EISDIR);
  // A target textfile::mayWrite rejects fails with EACCES before anything is created.
  if (target.isFile() && !textfile::mayWrite(target)) return fail(EACCES);
  if (openBeside()) return true;
  // Only a refusal (EACCES or EPERM) with a known size and an existing regular target falls back
  // to writing in place; a negative expectedSize means no fallback.
  if (!isRefusal(error_) || expectedSize < 0 || !target.isFile()) return fail(error_);
  return openInPlace(expectedSize);
}

bool AtomicFile::openBeside() {
  const QFileInfo target(path_);
  for (int i = 0; i < kNameTries; ++i) {
    written_ = besideName(target);
    // O_EXCL makes a name already taken fail with EEXIST instead of being overwritten, so the loop
    // tries a fresh name.
    fd_ = ::open(encodedPath(written_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno != EEXIST) {
      error_ = errno;
      written_.clear();
      return false;
    }
  }
  if (fd_ < 0) {
    error_ = EEXIST;
    written_.clear();
    return false;
  }
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  if (::stat(encodedPath(path_).constData(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
  return true;
}

bool AtomicFile::openInPlace(qint64 expectedSize) {
  const QFileInfo target(path_);
  struct statvfs disk {};
  if (::statvfs(encodedPath(target.absolutePath()).constData(), &disk) != 0) return fail(errno);
  // Truncating frees the old file's room, so it counts as free: 100 bytes available and a 50-byte
  // file allow 150.
  const qint64 room = qint64(disk.f_bavail) * qint64(disk.f_frsize) + target.size();
  if (room < expectedSize) return fail(ENOSPC);
  fd_ = ::open(encodedPath(path_).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd_ < 0) return fail(errno);
  written_ = path_;
  inPlace_ = true;
  // The old contents are gone from here on.
  replaced_ = true;
  return true;
}

bool AtomicFile::write(const char* data, qint64 size) {
  if (fd_ < 0) return fail(error_ ? error_ : EBADF);
  while (size > 0) {
    const ssize_t taken = ::write(fd_, data, size_t(size));
    if (taken < 0 && errno == EINTR) continue;
    if (taken < 0) return fail(errno);
    // A write that takes nothing would take nothing again: the disk has no room.
    if (taken == 0) return fail(ENOSPC);
    data += taken;
    size -= taken;
  }
  return true;
}

bool AtomicFile::commit() {
  if (fd_ < 0) return fail(error_ ? error_ : EBADF);
  if (::fsync(fd_) != 0) return fail(errno);
  // fd_ is cleared before close so that a failed close is not closed again by discard.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(errno);
  if (inPlace_) {
    written_.clear();
    return true;
  }
  if (::rename(encodedPath(written_).constData(), encodedPath(path_).constData()) != 0) {
    return fail(errno);
  }
  written_.clear();
  replaced_ = true;
  // The folder sync puts the rename itself on disk; if it fails, the file still counts as
  // replaced.
  if (const int error = folderSyncError(QFileInfo(path_).absolutePath())) return fail(error);
  clearLeftovers();
  return true;
}

// Only files of exactly the name this class gives go: ".name." and six letters or digits.
void AtomicFile::clearLeftovers() const {
  const QFileInfo target(path_);
  const QRegularExpression leftover(QStringLiteral("^\\.") +
                                    QRegularExpression::escape(target.fileName()) +
                                    QStringLiteral("\\.[A-Za-z0-9]{%1}$").arg(kRandomLetters));
  const QDir folder(target.absolutePath());
  const QFileInfoList entries =
      folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries) {
    if (leftover.match(entry.fileName()).hasMatch()) {
      ::unlink(encodedPath(entry.absoluteFilePath()).constData());
    }
  }
}

void AtomicFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // In place, written_ is the target itself, so it is never unlinked.
  if (!inPlace_ && !written_.isEmpty()) ::unlink(encodedPath(written_).constData());
  written_.clear();
}

}  // namespace platform::files
