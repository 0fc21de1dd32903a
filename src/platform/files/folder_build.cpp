#include "platform/files/folder_build.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_errors.h"
#include "platform/files/folder_sync.h"

namespace platform::files {
namespace {

constexpr qsizetype kNameLimit = 255;  // bytes of one name in a folder
constexpr int kRandomLetters = 6;
const QString kWorkingSuffix = QStringLiteral("-new-XXXXXX");
const QString kJournalSuffix = QStringLiteral("-journal");

bool existsAt(const QString& path) {
  struct stat status {};
  return ::lstat(encodedPath(path).constData(), &status) == 0;
}

// "." & name & suffix, with `name` cut short so that the whole fits in a folder.
QString hiddenName(QString name, const QString& suffix) {
  while (!name.isEmpty() && encodedPath(QLatin1Char('.') + name + suffix).size() > kNameLimit) {
    name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
  }
  return QLatin1Char('.') + name + suffix;
}

// What the working folders of `target` are called, before their random letters.
QString workingStem(const QString& target) {
  return hiddenName(QFileInfo(target).fileName(), kWorkingSuffix).chopped(kRandomLetters);
}

QString journalPath(const QString& target) {
  return QDir(target).filePath(hiddenName(QFileInfo(target).fileName(), kJournalSuffix));
}

// Makes a new folder in `parent` named `stem` and random letters; "" when it cannot (errno says
// why).
QString makeFolder(const QString& parent, const QString& stem) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString name = stem;
    for (int i = 0; i < kRandomLetters; ++i) {
      name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    }
    const QString path = QDir(parent).filePath(name);
    if (::mkdir(encodedPath(path).constData(), 0700) == 0) return path;
    if (errno != EEXIST) return QString();
  }
  return QString();
}

void closeHeld(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

enum class Lock { Held, Busy, Gone };

// Opens `path` and locks it for this build alone, held through `fd` until that is closed. Gone
// when it cannot be opened (errno says why) or another build cleared it away before the lock
// was taken. A disk that keeps no locks lets every build through.
Lock lockEntry(const QString& path, int flags, int& fd) {
  fd = ::open(encodedPath(path).constData(), flags | O_CLOEXEC);
  if (fd < 0) return Lock::Gone;
  const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  struct stat status {};
  const bool gone = ::fstat(fd, &status) != 0 || status.st_nlink == 0;
  if (!busy && !gone) return Lock::Held;
  closeHeld(fd);
  return busy ? Lock::Busy : Lock::Gone;
}

// Writes `bytes` into the file `path` and syncs it: 0, or the system's error.
int writeSynced(const QString& path, const QByteArray& bytes) {
  const int fd =
      ::open(encodedPath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int error = 0;
  for (qsizetype done = 0; done < bytes.size() && error == 0;) {
    const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (written > 0) {
      done += written;
    } else if (written == 0 || errno != EINTR) {
      error = written == 0 ? ENOSPC : errno;
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The working folders in `parent` named from `stem`.
QFileInfoList workingFolders(const QString& parent, const QString& stem) {
  QFileInfoList found;
  for (const QFileInfo& entry : QDir(parent).entryInfoList(
           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    const QString name = entry.fileName();
    if (name.size() == stem.size() + kRandomLetters && name.startsWith(stem)) found.append(entry);
  }
  return found;
}

// Clears away the working folders in `parent` whose builds have ended.
void clearWorkingFolders(const QString& parent, const QString& stem) {
  for (const QFileInfo& entry : workingFolders(parent, stem)) {
    int fd = -1;
    if (lockEntry(entry.filePath(), O_RDONLY | O_DIRECTORY, fd) != Lock::Held) continue;
    QDir(entry.filePath()).removeRecursively();
    closeHeld(fd);
  }
}

// The replacement of a folder's files, noted in the folder before its first file is moved.
struct Journal {
  QString workingFolder;  // inside the folder
  QStringList moves;      // in order
  QStringList removals;
};

QByteArray journalLine(const char* word, const QString& name) {
  return QByteArray(word) + ' ' + encodedPath(name).toPercentEncoding() + '\n';
}

QByteArray journalBytes(const Journal& journal) {
  QByteArray bytes = journalLine("folder", journal.workingFolder);
  for (const QString& name : journal.moves) bytes += journalLine("move", name);
  for (const QString& name : journal.removals) bytes += journalLine("remove", name);
  return bytes + "end\n";
}

bool isPlainName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/'));
}

// The journal at `path`, when it was written whole.
std::optional<Journal> readJournal(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QList<QByteArray> lines = file.readAll().split('\n');
  if (lines.size() < 3 || lines.at(lines.size() - 2) != "end" || !lines.back().isEmpty()) {
    return std::nullopt;
  }
  Journal journal;
  for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
    const QByteArray& line = lines.at(i);
    const qsizetype blank = line.indexOf(' ');
    const QByteArray word = line.left(blank);
    const QString name = QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(blank + 1)));
    if (blank < 0 || !isPlainName(name)) return std::nullopt;
    if (i == 0 && word == "folder") {
      journal.workingFolder = name;
    } else if (i > 0 && word == "move") {
      journal.moves.append(name);
    } else if (i > 0 && word == "remove") {
      journal.removals.append(name);
    } else {
      return std::nullopt;
    }
  }
  if (journal.workingFolder.isEmpty()) return std::nullopt;
  return journal;
}

struct Applied {
  int moved = 0;
  QString failedMove;  // the file that could not be moved
  int error = 0;       // of that move, or of the folder's sync
  QStringList notRemoved;
};

// Moves the journal's files from its working folder into `target` (a move done before is not
// done again) and removes the files it names, then syncs the folder. Stops at a move that fails.
Applied applyJournal(const QDir& target, int targetFd, const Journal& journal) {
  Applied applied;
  const QDir working(target.filePath(journal.workingFolder));
  for (const QString& name : journal.moves) {
    const QString from = working.filePath(name);
    if (std::rename(encodedPath(from).constData(),
                    encodedPath(target.filePath(name)).constData()) != 0) {
      const int error = errno;
      if (error != ENOENT || existsAt(from)) {
        applied.failedMove = name;
        applied.error = error;
        return applied;
      }
    }
    ++applied.moved;
  }
  for (const QString& name : journal.removals) {
    // A folder that has taken the name since stays, as every folder does.
    if (::unlink(encodedPath(target.filePath(name)).constData()) != 0 && errno != ENOENT &&
        errno != EISDIR) {
      applied.notRemoved.append(name + QStringLiteral(": ") + errorReason(errno));
    }
  }
  applied.error = folderSyncError(targetFd);
  return applied;
}

QString failedMoveReason(const Applied& applied) {
  return QLatin1Char('"') + applied.failedMove + QStringLiteral("\" could not be put in place: ") +
         errorReason(applied.error);
}

// Drops the journal and the working folders of a replacement that is complete.
void clearReplacement(const QString& target, int targetFd) {
  const QString stem = workingStem(target);
  for (const QFileInfo& entry : workingFolders(target, stem)) {
    QDir(entry.filePath()).removeRecursively();
  }
  ::unlink(encodedPath(journalPath(target)).constData());
  folderSyncError(targetFd);
}

// Completes the replacement the journal in `target` notes (or drops a journal not written
// whole) and clears away what cut-short builds left inside; the build holds the folder. "" when
// done, else why a file still cannot be put in place.
QString finishInside(const QString& target, int targetFd) {
  const QString journal = journalPath(target);
  const bool noted = existsAt(journal);
  if (!noted && workingFolders(target, workingStem(target)).isEmpty()) return QString();
  if (noted) {
    if (const std::optional<Journal> noted = readJournal(journal)) {
      const Applied applied = applyJournal(QDir(target), targetFd, *noted);
      if (!applied.failedMove.isEmpty()) {
        return failedMoveReason(applied);
      }
      if (applied.error != 0) return errorReason(applied.error);
    }
  }
  clearReplacement(target, targetFd);
  return QString();
}

// Completes or clears away what cut-short builds of `target` left; false when some of it must
// wait for a later start.
bool finishTarget(const QString& target) {
  clearWorkingFolders(QFileInfo(target).path(), workingStem(target));
  if (!QFileInfo(target).isDir()) return true;
  int fd = -1;
  // A build that holds the folder now finishes what is left in it.
  if (lockEntry(target, O_RDONLY | O_DIRECTORY, fd) != Lock::Held) return true;
  const bool finished = finishInside(target, fd).isEmpty();
  closeHeld(fd);
  return finished;
}

QString busyReason() {
  return QStringLiteral("another save of it is under way");
}

}  // namespace

FolderBuild::FolderBuild(const QString& target, const QString& notesFolder)
    : target_(QFileInfo(target).absoluteFilePath()), intoExisting_(QFileInfo(target).isDir()) {
  if (begin(notesFolder)) start_ = Start::Ready;
}

FolderBuild::~FolderBuild() {
  if (!written_.isEmpty() && !pending_) QDir(written_).removeRecursively();
  closeHeld(targetLock_);
  if (noteLock_ >= 0 && !pending_) ::unlink(encodedPath(note_).constData());
  closeHeld(noteLock_);
}

// A note of the target in the notes folder, held while the build lasts: a later start finishes
// what the build leaves when it is cut short. Without it the next build of the target does.
void FolderBuild::writeNote(const QString& notesFolder) {
  if (notesFolder.isEmpty() || !QDir().mkpath(notesFolder)) return;
  QByteArray pattern = encodedPath(QDir(notesFolder).filePath(QStringLiteral("build-XXXXXX")));
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return;
  note_ = QFile::decodeName(pattern);
  noteLock_ = fd;
  const QByteArray line = encodedPath(target_) + '\n';
  if (::flock(fd, LOCK_EX) != 0 ||
      ::write(fd, line.constData(), size_t(line.size())) != line.size() || ::fsync(fd) != 0) {
    ::unlink(pattern.constData());
    closeHeld(noteLock_);
  }
}

bool FolderBuild::begin(const QString& notesFolder) {
  writeNote(notesFolder);
  const QString stem = workingStem(target_);
  clearWorkingFolders(QFileInfo(target_).path(), stem);
  if (intoExisting_) {
    const Lock lock = lockEntry(target_, O_RDONLY | O_DIRECTORY, targetLock_);
    if (lock != Lock::Held) {
      start_ = lock == Lock::Busy ? Start::Busy : Start::Failed;
      startReason_ = lock == Lock::Busy ? busyReason() : errorReason(errno);
      return false;
    }
    startReason_ = finishInside(target_, targetLock_);
    if (!startReason_.isEmpty()) {
      start_ = Start::EarlierUnfinished;
      return false;
    }
    written_ = makeFolder(target_, stem);
    if (written_.isEmpty()) startReason_ = errorReason(errno);
    return !written_.isEmpty();
  }
  written_ = makeFolder(QFileInfo(target_).path(), stem);
  if (written_.isEmpty()) {
    startReason_ = errorReason(errno);
    return false;
  }
  if (lockEntry(written_, O_RDONLY | O_DIRECTORY, targetLock_) != Lock::Held) {
    written_.clear();
    start_ = Start::Busy;
    startReason_ = busyReason();
    return false;
  }
  // Made for this build's eyes only; once in place it is open as any new folder is.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(encodedPath(written_).constData(), 0777 & ~mask);
  return true;
}

Placed FolderBuild::putInPlace(const QString& lastFile, const QStringList& keep) {
  if (start_ != Start::Ready) {
    Placed notStarted;
    notStarted.state = Placed::State::Unchanged;
    notStarted.reason = startReason_;
    return notStarted;
  }
  return intoExisting_ ? replaceFiles(lastFile, keep) : createTarget();
}

// The working folder becomes the target, unless something has taken its name meanwhile.
Placed FolderBuild::createTarget() {
  Placed placed;
  placed.state = Placed::State::Unchanged;
  placed.files = int(QDir(written_).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
  int error = folderSyncError(targetLock_);
  if (error != 0) {
    placed.reason = errorReason(error);
    return placed;
  }
  error = renameEntry(written_, target_, RENAME_NOREPLACE);
  if (error != 0) {
    placed.clash = error == EEXIST || error == ENOTEMPTY;
    placed.reason = placed.clash ? QStringLiteral("something of its name was made there meanwhile")
                                 : errorReason(error);
    return placed;
  }
  written_.clear();
  placed.filesPlaced = placed.files;
  placed.state = Placed::State::Done;
  error = folderSyncError(QFileInfo(target_).path());
  if (error != 0) {
    placed.state = Placed::State::Unconfirmed;
    placed.reason = errorReason(error);
  }
  return placed;
}

// Notes the replacement in a journal, then moves each written file over the target's file of
// its name and removes the target's other files. Cut short after the journal is written, it is
// completed by the next build or start.
Placed FolderBuild::replaceFiles(const QString& lastFile, const QStringList& keep) {
  Placed placed;
  placed.state = Placed::State::Unchanged;
  const QDir target(target_);
  const QDir working(written_);
  Journal journal{working.dirName(), working.entryList(QDir::Files | QDir::Hidden | QDir::System,
                                                       QDir::Name),
                  {}};
  placed.files = int(journal.moves.size());
  if (journal.moves.removeOne(lastFile)) journal.moves.append(lastFile);
  for (const QString& name : journal.moves) {
    const QFileInfo replaced(target.filePath(name));
    if (replaced.isDir() && !replaced.isSymLink()) {
      placed.reason = QStringLiteral("it holds a folder called \"%1\"").arg(name);
      return placed;
    }
  }
  const QString journalFile = journalPath(target_);
  for (const QFileInfo& entry :
       target.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                            QDir::NoDotAndDotDot)) {
    const QString name = entry.fileName();
    if (!entry.isDir() && !journal.moves.contains(name) && !keep.contains(name) &&
        entry.filePath() != journalFile) {
      journal.removals.append(name);
    }
  }
  int error = folderSyncError(written_);
  if (error == 0) error = writeSynced(journalFile, journalBytes(journal));
  if (error == 0) error = folderSyncError(targetLock_);
  if (error != 0) {
    placed.reason = errorReason(error);
    // A journal that stays whole is completed later; one written in part is dropped later.
    if (::unlink(encodedPath(journalFile).constData()) != 0 && errno != ENOENT &&
        readJournal(journalFile)) {
      pending_ = true;
      placed.state = Placed::State::Unfinished;
    }
    return placed;
  }
  pending_ = true;
  const Applied applied = applyJournal(target, targetLock_, journal);
  placed.filesPlaced = applied.moved;
  placed.notRemoved = applied.notRemoved;
  if (!applied.failedMove.isEmpty()) {
    placed.reason = failedMoveReason(applied);
    // Before its first move a replacement can still be given up.
    if (applied.moved == 0 && ::unlink(encodedPath(journalFile).constData()) == 0) {
      pending_ = false;
      return placed;
    }
    placed.state = Placed::State::Unfinished;
    return placed;
  }
  if (applied.error != 0) {
    placed.state = Placed::State::Unconfirmed;
    placed.reason = errorReason(applied.error);
    return placed;
  }
  pending_ = false;
  written_.clear();
  clearReplacement(target_, targetLock_);
  placed.state = Placed::State::Done;
  return placed;
}

void FolderBuild::finishCutShort(const QString& notesFolder) {
  for (const QFileInfo& entry : QDir(notesFolder).entryInfoList(QDir::Files | QDir::Hidden)) {
    int fd = -1;
    if (lockEntry(entry.filePath(), O_RDONLY, fd) != Lock::Held) continue;
    QFile note(entry.filePath());
    const QByteArray line = note.open(QIODevice::ReadOnly) ? note.readAll() : QByteArray();
    // A note written in part names no build to finish.
    if (!line.endsWith('\n') || finishTarget(QFile::decodeName(line.chopped(1)))) {
      ::unlink(encodedPath(entry.filePath()).constData());
    }
    closeHeld(fd);
  }
}

}  // namespace platform::files
