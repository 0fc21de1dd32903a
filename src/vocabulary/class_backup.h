#pragma once

#include <QString>
#include <QStringList>

#include "shared/file_services.h"

// The backups of class folders (the folder of a word list with its "Resources"): each class
// folder has its own, kept in the folder of the password check file, and a restore puts back only
// a backup of that very folder, and only when every file of it reads as what it must be.
namespace vocabulary {

// What became of a backup or a restore.
struct BackupOutcome {
  enum class Kind {
    Done,
    Cancelled,
    NotDone,  // nothing was changed
    Partly,   // a restore that could not put back all it had replaced
  };
  Kind kind = Kind::Done;
  QString reason;  // for NotDone and Partly: what happened, to show the teacher
};

class ClassBackup {
 public:
  explicit ClassBackup(const QString& classFolder);

  // The class folder's name with " BackUp", as the teacher is asked about it.
  QString name() const;
  // Where the backup is: its class folder's name and a short mark of the folder's full path, so
  // that two folders of one name in different places never share a backup.
  const QString& folder() const { return folder_; }
  bool exists() const;

  // Copies the class folder whole into a new backup, which takes the place of the earlier one
  // only once complete; `progress` is told the files copied.
  BackupOutcome backUp(const shared::CopyProgress& progress);

  // Why the backup may not be restored ("" when it may): missing, of another folder, a file of
  // it that does not read as it must, or a file of the class folder that may not be replaced.
  QString restoreRefusal() const;
  // How many files of the class folder a restore would replace.
  int filesReplaced() const;
  // Copies the backup's files into the class folder: those there already too when
  // `replaceExisting`. Every file is copied beside its place first; a failure on the way puts
  // back what was replaced.
  BackupOutcome restore(bool replaceExisting, const shared::CopyProgress& progress);

  // Deletes the backup. "" when done, else why not.
  QString purge();

 private:
  QStringList backupFiles() const;

  QString classFolder_;
  QString folder_;
};

// Finishes or undoes a restore of `classFolder` that was cut off (the program killed on the
// way): once every file was copied beside its place the restore is finished, else undone.
void RecoverInterruptedRestore(const QString& classFolder);

}  // namespace vocabulary
