/*
 * Backs a class folder up to a folder of its own and restores it. backUp copies every file into a
 * FolderSwap, writes the record naming the class folder, and only then puts the new backup in
 * place. restore first checks the backup with restoreRefusal, then copies each file as a hidden
 * ".name.restoring" beside its target and writes the restoring mark. It then links each replaced
 * file as ".name.earlier" and renames the copy over it; any failure undoes the files already
 * placed. RecoverInterruptedRestore, run at the start of both, finishes a restore cut off after
 * the mark was written and undoes one cut off before.
 */
#include "vocabulary/class_backup.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/files/file_errors.h"
#include "platform/files/folder_swap.h"
#include "platform/files/locations.h"
#include "platform/files/textfile.h"
#include "vocabulary/backup_files.h"

namespace vocabulary {
namespace {

using Kind = BackupOutcome::Kind;

// Present in a class folder while a restore replaces its files: every file is then copied beside
// its place, so an interrupted restore is finished rather than undone.
const QString kRestoringMark = QStringLiteral(".lexorama-restoring");

// Paths in the file system's encoding, for the POSIX calls rename and link.
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

QString shown(const QString& path) { return platform::locations::forDisplay(path); }

// The first eight hex digits of the SHA-256 of the identity path, so that two class folders with
// the same name get different backup folders.
QString pathMark(const QString& identityPath) {
  return QString::fromLatin1(
      QCryptographicHash::hash(identityPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

// The hidden files of a restore beside the file they are for: ".name.restoring" (the backup's
// copy) and ".name.earlier" (the file it replaces), and what a copy cut off left of the first.
const QRegularExpression& restoreWork() {
  // Capture 1 is the target's name and capture 2 says which work file it is: ".a.txt.restoring"
  // gives "a.txt" and "restoring".
  static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.(restoring|earlier)$"));
  return pattern;
}
const QRegularExpression& unfinishedCopy() {
  // The name must end in ".restoring." and six letters or digits, so it never matches restoreWork,
  // whose names end in "restoring" or "earlier".
  static const QRegularExpression pattern(
      QStringLiteral("^\\.\\..+\\.restoring\\.[A-Za-z0-9]{6}$"));
  return pattern;
}

QString hiddenBeside(const QString& file, const QString& purpose) {
  const QFileInfo info(file);
  // The work file goes in the same folder as the file: "sub/a.txt" with "earlier" gives
  // "sub/.a.txt.earlier".
  return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + purpose);
}

// The files below `folder`, relative to it, without following links to folders and without a
// restore's own working files.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  const QDir root(folder);
  // Hidden and system files are listed too. Links to folders are not followed, since the
  // FollowSymlinks flag is not given.
  QDirIterator it(folder,
                  QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    // Work files and the mark are left out, so neither a backup nor a restore ever copies a
    // restore's leftovers.
    if (!entry.isFile() || restoreWork().match(entry.fileName()).hasMatch() ||
        unfinishedCopy().match(entry.fileName()).hasMatch() || entry.fileName() == kRestoringMark) {
      continue;
    }
    files.append(root.relativeFilePath(entry.filePath()));
  }
  // The list is sorted, so files are copied in the same order each time.
  files.sort();
  return files;
}

bool renamed(const QString& from, const QString& to) {
  // On POSIX, rename replaces an existing `to` in one step, so the target never goes missing.
  return std::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}

// Copies `source` to `destination`, making the folders it needs. "" when done, else why not.
QString copied(const QString& source, const QString& destination) {
  // mkpath also succeeds when the folders are already there.
  if (!QDir().mkpath(QFileInfo(destination).absolutePath())) {
    return platform::files::errorReason(errno);
  }
  return shared::CopyFileWhole(source, destination);
}

// Makes every folder a restore wrote into durable: "" when done, else the first that the disk
// did not take, relative to the class folder.
QString unsyncedFolder(const QString& classFolder, const QStringList& files) {
  QStringList folders;
  // QFileInfo("a.txt").path() is ".", so a top-level file syncs the class folder itself.
  for (const QString& file : files) folders << QFileInfo(file).path();
  folders.removeDuplicates();
  for (const QString& folder : folders) {
    if (!platform::files::syncFolder(QDir(classFolder).filePath(folder))) return folder;
  }
  return QString();
}

// One file of a restore: the backup's copy beside its place, and the file it replaced.
struct Placement {
  // The file's absolute path in the class folder.
  QString target;
  // The hidden copy; cleared once it has been renamed onto the target.
  QString staged;
  // A hard link to the file that was replaced; empty when the target did not exist.
  QString earlier;
  // Set once the copy has become the target, so undo knows to revert it.
  bool placed = false;
};

// Puts back what the placed files replaced. The names of the files that could not be.
QStringList undo(std::vector<Placement>& placements) {
  QStringList notBack;
  // Walks backwards, the reverse of placing. A staged copy is always removed. A placed file either
  // has its earlier link renamed back or, having had none, is deleted.
  for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
    if (!it->staged.isEmpty()) QFile::remove(it->staged);
    if (!it->placed) continue;
    const bool back =
        it->earlier.isEmpty() ? QFile::remove(it->target) : renamed(it->earlier, it->target);
    if (!back) notBack << shown(it->target);
  }
  return notBack;
}

}  // namespace

ClassBackup::ClassBackup(const QString& classFolder)
    : classFolder_(ClassFolderIdentity(classFolder)) {
  // Kept in the password folder, named by the class folder's name, " BackUp " and the path mark.
  folder_ = QDir(platform::locations::passwordFolder())
                .filePath(QFileInfo(classFolder_).fileName() + QStringLiteral(" BackUp ") +
                          pathMark(classFolder_));
}

QString ClassBackup::name() const {
  // The name shown to users leaves out the path mark.
  return QFileInfo(classFolder_).fileName() + QStringLiteral(" BackUp");
}

bool ClassBackup::exists() const { return QFileInfo(folder_).isDir(); }

BackupOutcome ClassBackup::backUp(const shared::CopyProgress& progress) {
  const auto notDone = [this](const QString& why) {
    QString text =
        QStringLiteral("The backup of %1 could not be made: %2.").arg(shown(classFolder_), why);
    // This is added whenever a backup folder exists at this point, since the new backup is only
    // put in place at the end.
    if (exists()) text += QStringLiteral("\r\nThe earlier backup is kept as it was.");
    return BackupOutcome{Kind::NotDone, text};
  };
  if (!QFileInfo(classFolder_).isDir()) return notDone(QStringLiteral("the folder is not there"));
  // A relative path beginning with ".." lies outside the class folder; any other means the backup
  // would be copied into itself. Example: class folder /c with backups in /c/p gives "p/...",
  // which is refused.
  if (QDir(classFolder_).relativeFilePath(folder_).indexOf(QStringLiteral("..")) != 0) {
    return notDone(QStringLiteral("the backups are kept inside it"));
  }
  // A half-done restore is finished or undone first, so the backup is of one consistent state.
  RecoverInterruptedRestore(classFolder_);
  platform::files::FolderSwap swap(folder_);
  if (!swap.error().isEmpty()) return notDone(swap.error());
  const QStringList files = filesBelow(classFolder_);
  const QDir source(classFolder_);
  const QDir built(swap.path());
  for (qsizetype i = 0; i < files.size(); ++i) {
    // Before each file, the callback gets the count of files done and the total; returning false
    // cancels, and the partial copy is not put in place.
    if (progress && !progress(i, files.size())) return {Kind::Cancelled, {}};
    const QString failed = copied(source.filePath(files.at(i)), built.filePath(files.at(i)));
    if (!failed.isEmpty()) {
      return notDone(QStringLiteral("%1 could not be copied, as %2").arg(files.at(i), failed));
    }
  }
  // A last call reports the count done equal to the total.
  if (progress) progress(files.size(), files.size());
  // The record is written after every file, through AtomicFile's open, write and commit.
  platform::files::AtomicFile record(built.filePath(kBackupRecordName));
  if (!record.open() || !record.write(BackupRecordBytes(classFolder_)) || !record.commit()) {
    return notDone(QStringLiteral("its record could not be written, as %1")
                       .arg(platform::files::errorReason(record.errorNumber())));
  }
  // The new backup replaces the old one only after all copies and the record have succeeded.
  if (const QString failed = swap.putInPlace(); !failed.isEmpty()) return notDone(failed);
  return {};
}

QStringList ClassBackup::backupFiles() const {
  QStringList files = filesBelow(folder_);
  // The record belongs to the backup itself and is never restored.
  files.removeAll(kBackupRecordName);
  return files;
}

QString ClassBackup::restoreRefusal() const {
  if (!exists())
    return QStringLiteral("There is no backup of %1 to restore.").arg(shown(classFolder_));
  const auto refused = [this](const QString& why) {
    return QStringLiteral(
               "The backup of %1 cannot be restored: %2.\r\nYour files were left as "
               "they were.")
        .arg(shown(classFolder_), why);
  };
  QFile recordFile(QDir(folder_).filePath(kBackupRecordName));
  // At most 4096 bytes are read, and a record file that does not open counts as no record.
  const std::optional<QString> of =
      recordFile.open(QIODevice::ReadOnly) ? ReadBackupRecord(recordFile.read(4096)) : std::nullopt;
  // The record must name exactly this class folder's identity path, so a backup of another folder
  // moved here is refused.
  if (!of || *of != classFolder_) {
    return refused(QStringLiteral("it does not say that it is a backup of this folder"));
  }
  const QDir backup(folder_);
  const QDir live(classFolder_);
  for (const QString& file : backupFiles()) {
    // Only the files with a form of their own are read here; others are copied as they are.
    if (BackupFileHasForm(file)) {
      QFile copy(backup.filePath(file));
      if (!copy.open(QIODevice::ReadOnly)) {
        return refused(QStringLiteral("its file %1 may not be read").arg(file));
      }
      if (const QString fault = BackupFileFault(file, copy.readAll()); !fault.isEmpty()) {
        return refused(QStringLiteral("its file %1 is damaged: %2").arg(file, fault));
      }
    }
    // Each target is checked whether it exists or not. A folder in its place, or a read-only
    // folder or file, refuses the restore before anything changes.
    const QFileInfo target(live.filePath(file));
    if (target.isDir()) {
      return refused(QStringLiteral("a folder has the name of %1").arg(shown(target.filePath())));
    }
    // A target folder that does not exist yet is not checked; copied creates it later.
    const QFileInfo targetFolder(target.absolutePath());
    if (targetFolder.isDir() && !platform::textfile::mayWrite(targetFolder)) {
      return refused(QStringLiteral("the folder %1 is read-only; a teacher must allow changes to "
                                    "it first")
                         .arg(shown(targetFolder.filePath())));
    }
    if (target.exists() && !platform::textfile::mayWrite(target)) {
      return refused(QStringLiteral("%1 is read-only; a teacher must allow changes to it first")
                         .arg(shown(target.filePath())));
    }
  }
  return QString();
}

int ClassBackup::filesReplaced() const {
  const QDir live(classFolder_);
  const QStringList files = backupFiles();
  // Counts the backup's files that already exist in the class folder, which a restore with
  // replaceExisting overwrites.
  return static_cast<int>(std::count_if(files.begin(), files.end(), [&live](const QString& file) {
    return QFileInfo::exists(live.filePath(file));
  }));
}

BackupOutcome ClassBackup::restore(bool replaceExisting, const shared::CopyProgress& progress) {
  if (const QString refusal = restoreRefusal(); !refusal.isEmpty()) {
    return {Kind::NotDone, refusal};
  }
  // Leftovers of an earlier interrupted restore are resolved before new work files are made beside
  // the same targets.
  RecoverInterruptedRestore(classFolder_);
  const QDir backup(folder_);
  const QDir live(classFolder_);
  QStringList files = backupFiles();
  if (!replaceExisting) {
    // Without replaceExisting, only files absent from the class folder are restored.
    files.removeIf([&live](const QString& file) { return QFileInfo::exists(live.filePath(file)); });
  }
  std::vector<Placement> placements;
  // Any failure undoes what was placed and deletes the mark, so a later RecoverInterruptedRestore
  // does not finish this restore. Partly lists the files that could not be put back.
  const auto notDone = [&](const QString& file, const QString& why) {
    const QStringList notBack = undo(placements);
    QString text = QStringLiteral(
                       "The backup of %1 could not be restored: %2 could not be "
                       "written, as %3.")
                       .arg(shown(classFolder_), file, why);
    QFile::remove(live.filePath(kRestoringMark));
    if (notBack.isEmpty()) {
      return BackupOutcome{Kind::NotDone,
                           text + QStringLiteral("\r\nYour files were left as they were.")};
    }
    return BackupOutcome{Kind::Partly, text +
                                           QStringLiteral("\r\nThese files could not be put "
                                                          "back as they were: ") +
                                           notBack.join(QStringLiteral(", "))};
  };
  for (qsizetype i = 0; i < files.size(); ++i) {
    // A cancel during copying has only staged copies to remove, since nothing has been placed yet.
    if (progress && !progress(i, files.size())) {
      undo(placements);
      return {Kind::Cancelled, {}};
    }
    const QString target = live.filePath(files.at(i));
    // The placement is recorded before the copy, so undo also deletes a partly written staged
    // copy.
    placements.push_back({target, hiddenBeside(target, QStringLiteral("restoring")), {}});
    if (const QString failed = copied(backup.filePath(files.at(i)), placements.back().staged);
        !failed.isEmpty()) {
      return notDone(files.at(i), failed);
    }
  }
  if (progress) progress(files.size(), files.size());
  // From here on an interrupted restore is finished by the next one.
  if (QFile restoring(live.filePath(kRestoringMark));
      !restoring.open(QIODevice::WriteOnly) || !platform::files::syncFolder(classFolder_)) {
    // The mark is written and the class folder synced before any file is replaced. If either
    // fails, nothing has been placed, and notDone removes the staged copies.
    return notDone(kRestoringMark, platform::files::errorReason(errno));
  }
  for (Placement& placement : placements) {
    const QString file = live.relativeFilePath(placement.target);
    if (QFileInfo::exists(placement.target)) {
      // A hard link keeps the old file under a second name while the target stays in place; the
      // rename below then swaps the new content in at once.
      placement.earlier = hiddenBeside(placement.target, QStringLiteral("earlier"));
      if (::link(encoded(placement.target).constData(), encoded(placement.earlier).constData()) !=
          0) {
        // The link was not made, so no earlier name is kept.
        placement.earlier.clear();
        return notDone(file, platform::files::errorReason(errno));
      }
    }
    if (!renamed(placement.staged, placement.target)) {
      const int error = errno;
      // The target was not replaced, so its extra link is simply removed.
      if (!placement.earlier.isEmpty()) QFile::remove(placement.earlier);
      return notDone(file, platform::files::errorReason(error));
    }
    // The staged name no longer exists. Clearing it and setting placed hands this file over to
    // undo.
    placement.staged.clear();
    placement.placed = true;
  }
  // Every folder written into is synced before the earlier copies are dropped; if one fails,
  // everything is undone.
  if (const QString folder = unsyncedFolder(classFolder_, files); !folder.isEmpty()) {
    return notDone(folder, platform::files::errorReason(errno));
  }
  for (const Placement& placement : placements) {
    // The earlier links go before the mark. If a restore is cut off between the two, recovery
    // finds the targets present and deletes the leftover earlier files.
    if (!placement.earlier.isEmpty()) QFile::remove(placement.earlier);
  }
  QFile::remove(live.filePath(kRestoringMark));
  return {};
}

QString ClassBackup::purge() {
  if (shared::DeleteFolder(folder_)) return QString();
  return QStringLiteral("Some files of the backup %1 could not be deleted.").arg(shown(folder_));
}

void RecoverInterruptedRestore(const QString& classFolder) {
  const QDir live(classFolder);
  // With the mark present, every staged copy was made, so recovery finishes the restore; without
  // it, recovery undoes it.
  const bool finish = QFileInfo::exists(live.filePath(kRestoringMark));
  QDirIterator it(classFolder, QDir::Files | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    // Symbolic links are neither renamed nor deleted.
    if (entry.isSymLink()) continue;
    if (unfinishedCopy().match(entry.fileName()).hasMatch()) {
      // A cut-off copy is always deleted, mark or not.
      QFile::remove(entry.filePath());
      continue;
    }
    const QRegularExpressionMatch work = restoreWork().match(entry.fileName());
    if (!work.hasMatch()) continue;
    const QString target = entry.dir().filePath(work.captured(1));
    // A copy of the backup goes in when every copy was made; a file it replaced goes back when
    // nothing took its place.
    const bool copyOfBackup = work.captured(2) == QLatin1String("restoring");
    // Example with the mark present: ".a.txt.restoring" is renamed onto a.txt, and
    // ".b.txt.earlier" is deleted since b.txt exists. Without the mark, the staged copy is
    // deleted, and an earlier file comes back only where its target is missing.
    if (copyOfBackup ? finish : !QFileInfo::exists(target)) {
      renamed(entry.filePath(), target);
    } else {
      QFile::remove(entry.filePath());
    }
  }
  // The mark is removed last, after every work file has been handled.
  QFile::remove(live.filePath(kRestoringMark));
}

}  // namespace vocabulary
