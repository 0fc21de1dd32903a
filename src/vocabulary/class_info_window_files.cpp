/*
 * Carries out the administration window's file actions. Two actions work on the picture folder of
 * the data folder: copying pictures into it and emptying it. Three work on the word-list folder
 * through ClassBackup: backing it up, restoring it and purging the backup. A finished backup
 * records its folder in a registry setting. Restore and Purge read that setting back through
 * lastBackedUpFolder and stop when it is unset. The actions that delete or replace data ask first,
 * and each action ends with a coloured line in its status label, plus a message box for any
 * failure reason.
 */
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "platform/files/locations.h"
#include "platform/windows/progress_box.h"
#include "shared/file_services.h"
#include "shared/reg_settings.h"
#include "vocabulary/class_backup.h"
#include "vocabulary/class_info_window.h"

namespace vocabulary {
namespace {

const QString kAppName = QStringLiteral("Lexorama");
const QString kSettingSection = QStringLiteral("Setting");
// Holds the word-list folder of the last finished backup; BackUp writes it and lastBackedUpFolder
// reads it.
const QString kCurrentFilePathKey = QStringLiteral("CurrentFilePath");

}  // namespace

void ClassInfoWindow::AddPictures() {
  const QString chosen =
      shared::BrowseForFolder(lexorama_.runtime().interaction(), QStringLiteral("Please select a folder."));
  if (chosen.isEmpty()) return;
  const QString pictures = platform::locations::resolve(lexorama_.practice.DataFolder,
                                                        QStringLiteral("Resources\\Pics"));
  QString jpgFailure;
  QString gifFailure;
  // Each pattern is copied separately and the counts are summed, e.g. 3 jpg files and 2 gif files
  // give 5 copied.
  const int copied = shared::CopyMatchingFiles(lexorama_, chosen, pictures,
                                               QStringLiteral("*.jpg"), &jpgFailure) +
                     shared::CopyMatchingFiles(lexorama_, chosen, pictures,
                                               QStringLiteral("*.gif"), &gifFailure);
  // Only one failure text is shown: the jpg one when both copies failed.
  const QString failure = jpgFailure.isEmpty() ? gifFailure : jpgFailure;
  QString text = QString::number(copied) + QStringLiteral(" files copied to ") +
                 platform::locations::forDisplay(pictures);
  if (!failure.isEmpty()) {
    text += QStringLiteral("\r\nNot every picture could be copied (%1).").arg(failure);
  }
  lexorama_.MsgBox(text);
  // A failure after some copies reads "Not all pictures added.", and one with none copied reads
  // "No pictures added."; with no failure, a folder holding no pictures is still reported in red.
  if (!failure.isEmpty()) {
    report(picturesAddedStatus,
           copied > 0 ? QStringLiteral("Not all pictures added.")
                      : QStringLiteral("No pictures added."),
           false);
  } else if (copied > 0) {
    report(picturesAddedStatus, QStringLiteral("Pictures added."), true);
  } else {
    report(picturesAddedStatus, QStringLiteral("No pictures added."), false);
  }
}

void ClassInfoWindow::DeletePictures() {
  // Nothing is deleted unless the answer is Yes; any other answer returns at once.
  if (lexorama_.MsgBox(QStringLiteral("Pressing Yes will delete all the pictures in the Lexorama "
                                      "picture folder.\r\nDo you want to do this?"),
                       platform::vbYesNo) != platform::vbYes) {
    return;
  }
  const QString pictures = platform::locations::resolve(lexorama_.practice.DataFolder,
                                                        QStringLiteral("Resources\\Pics"));
  // A missing folder is reported apart from one that could not be emptied, so the status says
  // which it was.
  if (!QFileInfo(pictures).isDir()) {
    report(picturesDeletedStatus, QStringLiteral("There is no picture folder."), false);
  } else if (shared::EmptyFolder(pictures)) {
    report(picturesDeletedStatus, QStringLiteral("Pictures deleted."), true);
  } else {
    report(picturesDeletedStatus, QStringLiteral("Some pictures could not be deleted."), false);
  }
}

// A progress box for a backup or a restore, which goes once the work is done, before any
// message about it.
shared::CopyProgress ClassInfoWindow::showingProgress(const char* text) {
  // The box is held by a shared pointer inside the returned callback, so it lives as long as the
  // callback's copies do and is freed with the last of them.
  auto box = std::make_shared<platform::ProgressBox>(this, QString::fromLatin1(text));
  return [box](qsizetype done, qsizetype total) { return box->update(done, total); };
}

void ClassInfoWindow::BackUp() {
  // The registry setting is read with the practice's last opened file as its default.
  const QString openPath =
      shared::GetRegSetting(lexorama_.runtime().registry(), kAppName, kSettingSection,
                            QStringLiteral("OpenPath"), lexorama_.practice.LastOpenedFile);
  // An empty or relative path gives no folder to back up, so nothing is started.
  if (openPath.isEmpty() || !QFileInfo(openPath).isAbsolute()) {
    lexorama_.MsgBox(QStringLiteral("Open a word list first: its folder is the one backed up."));
    return;
  }
  // The backed-up folder is the one holding the open word list, e.g. /class/words.txt backs up
  // /class.
  const QString wordListFolder = QFileInfo(openPath).absolutePath();
  const BackupOutcome outcome =
      ClassBackup(wordListFolder).backUp(showingProgress("Backing up..."));
  switch (outcome.kind) {
    case BackupOutcome::Kind::Cancelled:
      report(backUpStatus, QStringLiteral("Backup cancelled."), false);
      return;
    case BackupOutcome::Kind::Done:
      // Only a finished backup is recorded, so after a cancelled or failed one, Restore and Purge
      // still point at the previous backup's folder.
      shared::SaveRegSetting(lexorama_.runtime().registry(), kAppName, kSettingSection,
                             kCurrentFilePathKey, wordListFolder);
      report(backUpStatus, QStringLiteral("Data backed up."), true);
      return;
    // Every other outcome counts as a failure and shows its reason.
    default:
      report(backUpStatus, QStringLiteral("Backup failed."), false);
      lexorama_.MsgBox(outcome.reason, platform::vbExclamation);
      return;
  }
}

// The class folder that the last backup was of; "" when there was none.
QString ClassInfoWindow::lastBackedUpFolder() const {
  const QString folder = shared::GetRegSetting(lexorama_.runtime().registry(), kAppName,
                                               kSettingSection, kCurrentFilePathKey, QString());
  // An empty or relative setting counts as no backup, so Restore and Purge stop with their
  // no-backup messages.
  return QFileInfo(folder).isAbsolute() ? folder : QString();
}

void ClassInfoWindow::Restore() {
  if (lexorama_.MsgBox(QStringLiteral("Restoring the last back up will replace your current "
                                      "student, teacher, password and data files with those "
                                      "from your most recent backup."),
                       platform::vbOKCancel,
                       QStringLiteral("Restore data from last backup")) != platform::vbOK) {
    return;
  }
  const QString classFolder = lastBackedUpFolder();
  ClassBackup backup(classFolder);
  // The empty check comes first, so exists is not asked of a backup with no folder.
  if (classFolder.isEmpty() || !backup.exists()) {
    lexorama_.MsgBox(QStringLiteral("There is no backup to restore."));
    report(restoreStatus, QStringLiteral("No backup to restore."), false);
    return;
  }
  // A non-empty refusal stops the restore before restore is called, and the refusal is shown.
  if (const QString refusal = backup.restoreRefusal(); !refusal.isEmpty()) {
    report(restoreStatus, QStringLiteral("Data not restored."), false);
    lexorama_.MsgBox(refusal, platform::vbExclamation);
    return;
  }
  // Yes is assumed when no file would be replaced. Otherwise the teacher chooses: Yes passes true
  // to restore, No still restores but passes false, and Cancel stops.
  int answer = platform::vbYes;
  if (const int existing = backup.filesReplaced(); existing > 0) {
    answer = lexorama_.MsgBox(
        QStringLiteral("The folder \"%1\" already holds %2 of these files.\r\n"
                       "Do you want to replace them?")
            .arg(platform::locations::forDisplay(classFolder))
            .arg(existing),
        platform::vbYesNoCancel | platform::vbQuestion);
  }
  if (answer == platform::vbCancel) {
    report(restoreStatus, QStringLiteral("Restore cancelled."), false);
    return;
  }
  const BackupOutcome outcome =
      backup.restore(answer == platform::vbYes, showingProgress("Restoring..."));
  // Done and Cancelled return with only a status line; NotDone and Partly break out to show the
  // outcome's reason.
  switch (outcome.kind) {
    case BackupOutcome::Kind::Done:
      report(restoreStatus, QStringLiteral("Data restored."), true);
      return;
    case BackupOutcome::Kind::Cancelled:
      report(restoreStatus, QStringLiteral("Restore cancelled."), false);
      return;
    case BackupOutcome::Kind::NotDone:
      report(restoreStatus, QStringLiteral("Data not restored."), false);
      break;
    case BackupOutcome::Kind::Partly:
      report(restoreStatus, QStringLiteral("Data not all restored."), false);
      break;
  }
  lexorama_.MsgBox(outcome.reason, platform::vbExclamation);
}

void ClassInfoWindow::Purge() {
  const QString classFolder = lastBackedUpFolder();
  // The question names the last backed-up folder, or the data folder when none is recorded; in
  // that second case the check below stops after the question, and nothing is deleted.
  ClassBackup backup(classFolder.isEmpty() ? lexorama_.practice.DataFolder : classFolder);
  if (lexorama_.MsgBox(QStringLiteral("Permanently delete ") + backup.name() + QStringLiteral("?"),
                       platform::vbYesNo | platform::vbQuestion,
                       QStringLiteral("Delete Directory?")) != platform::vbYes) {
    return;
  }
  if (classFolder.isEmpty() || !backup.exists()) {
    lexorama_.MsgBox(QStringLiteral("There are no backup files to delete."));
    return;
  }
  // An empty text means the purge succeeded; otherwise the text is shown as the failure message.
  if (const QString failed = backup.purge(); failed.isEmpty()) {
    report(backUpStatus, QStringLiteral("Backup files have been deleted."), true);
  } else {
    report(backUpStatus, QStringLiteral("Some backup files could not be deleted."), false);
    lexorama_.MsgBox(failed, platform::vbExclamation);
  }
}

}  // namespace vocabulary
