// Step 3 of the setup window: opening a word list. The list, its names and the test name change
// only once the file and its folder's name lists have been read whole.
#include <QFile>
#include <QFileInfo>

#include "platform/files/locations.h"
#include "platform/system/errors.h"
#include "shared/reg_settings.h"
#include "vocabulary/class_backup.h"
#include "vocabulary/name_lists.h"
#include "vocabulary/password_check.h"
#include "vocabulary/practice_setup_window.h"

namespace vocabulary {
namespace {

const QString kInvalidFormatTitle = QStringLiteral("Invalid file format...");
const QString kAppName = QStringLiteral("Lexorama");
const QString kSettingSection = QStringLiteral("Setting");
const QString kOpenPathKey = QStringLiteral("OpenPath");
// Lists of a size no teacher writes are not read whole.
constexpr qint64 kLargestWordList = 4 * 1024 * 1024;

// absolutePath has no trailing slash, so one is added: "lists/week1.txt" gives the absolute path
// of lists followed by '/'. Callers append file names to it directly.
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath() + '/'; }

}  // namespace

void PracticeSetupWindow::readStoredOpenPath() {
  try {
    // If the setting cannot be read, StoredOpenPath keeps the value it had.
    practice_.StoredOpenPath = shared::GetRegSetting(lexorama_.runtime().registry(), kAppName,
                                                     kSettingSection, kOpenPathKey, QString());
  } catch (const platform::RuntimeError&) {
    // Without the setting the Open box starts among the samples.
  }
}

void PracticeSetupWindow::OpenWordList() {
  // The dialog starts at the last opened file, and starts in the sample folder only when there is
  // none.
  openDialog.FileName = practice_.StoredOpenPath;
  if (openDialog.FileName.isEmpty()) {
    openDialog.InitDir = platform::locations::sampleWordListsFolder();
  }
  openDialog.DialogTitle = QStringLiteral("Open");
  openDialog.Filter = QStringLiteral("All Files (*.*)|*.*");
  openDialog.CancelError = true;
  // When no file is chosen, nothing in the practice state changes.
  if (!openDialog.TryShowOpen()) return;
  const QString path = openDialog.FileName;
  if (path.isEmpty()) return;

  // The path is remembered before the file is read, so the next Open box starts here even if this
  // file is refused.
  practice_.LastOpenedFile = path;
  practice_.StoredOpenPath = path;
  try {
    shared::SaveRegSetting(lexorama_.runtime().registry(), kAppName, kSettingSection,
                           kOpenPathKey, path);
  } catch (const platform::RuntimeError&) {
    // The next Open box merely starts elsewhere.
  }

  QList<WordListItem> items;
  QString name;
  QStringList teachers;
  QStringList students;
  const QString dataFolder = folderOf(path);
  // A restore of this class cut off midway is finished or undone before any of its files is read.
  // Only a class with a backup can have one, and no other folder is searched for it.
  if (ClassBackup(dataFolder).exists()) RecoverInterruptedRestore(dataFolder);
  // The word list is read first, and if it fails the name lists are not read. Each failure has
  // already been reported to the student.
  if (!readWordList(path, items, name) || !readNameLists(dataFolder, teachers, students)) return;

  practice_.WordList = items;
  practice_.AssignmentPath = path;
  practice_.DataFolder = dataFolder;
  practice_.AssignmentName = name;
  wordListPathBox->setText(path);
  // Both boxes go back to their prompts, so names have to be chosen again for the new list.
  fillNameLists(teachers, students);
  // The password value is replaced only when one could be read; otherwise the earlier value stays.
  if (const std::optional<QString> value = ReadPasswordValue()) practice_.PasswordValue = *value;
  // This list may be taken down as the window becomes active again after the dialog. Marking it
  // lets the focus filter open it once more.
  listAfterDialog_ = teacherBox;
  teacherBox->setFocus();
  teacherBox->showPopup();
}

bool PracticeSetupWindow::readWordList(const QString& path, QList<WordListItem>& items,
                                       QString& name) {
  QFile file(path);
  // The size is checked before opening. A missing file has size 0 here, so it is left for open to
  // report.
  if (QFileInfo(path).size() > kLargestWordList) {
    lexorama_.MsgBox(QStringLiteral("This file is too large to be a word list."));
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    lexorama_.MsgBox(QStringLiteral("The file %1 cannot be read: %2")
                         .arg(platform::locations::forDisplay(path), file.errorString()));
    return false;
  }
  const WordListResult result = ParseWordListBytes(file.readAll());
  if (const auto* error = std::get_if<WordListError>(&result)) {
    // Only a line without a slash gets the invalid-format title; other problems get no title.
    const bool format = error->problem == WordListProblem::LineWithoutSlash;
    lexorama_.MsgBox(WordListErrorText(*error), platform::vbOKOnly,
                     format ? kInvalidFormatTitle : QString());
    return false;
  }
  // A path that yields no test name is reported as the same format error.
  if (!AssignmentNameOf(path, name)) {
    lexorama_.MsgBox(WordListErrorText({WordListProblem::LineWithoutSlash}), platform::vbOKOnly,
                     kInvalidFormatTitle);
    return false;
  }
  items = std::get<QList<WordListItem>>(result);
  return true;
}

bool PracticeSetupWindow::readNameLists(const QString& dataFolder, QStringList& teachers,
                                        QStringList& students) {
  // Both lists are read before either is checked, and one message covers a failure of either.
  const std::optional<NameList> readTeachers =
      ReadNameList(TeachersFilePath(dataFolder), kMaxTeachers);
  const std::optional<NameList> readStudents =
      ReadNameList(StudentsFilePath(dataFolder), kMaxStudents);
  if (!readTeachers || !readStudents) {
    lexorama_.MsgBox(UnreadableNameListsText(dataFolder));
    return false;
  }
  // Each list is filtered and reported on its own.
  teachers = storableNames(TeachersFilePath(dataFolder), readTeachers->names, NameKind::Teacher);
  students = storableNames(StudentsFilePath(dataFolder), readStudents->names, NameKind::Student);
  return true;
}

QStringList PracticeSetupWindow::storableNames(const QString& path, const QStringList& names,
                                               NameKind kind) {
  const QStringList unstorable = UnstorableNames(names, kind);
  // With nothing to leave out, the list is returned as it was read.
  if (unstorable.isEmpty()) return names;
  lexorama_.MsgBox(UnstorableNamesText(path, unstorable, kind,
                                       QStringLiteral("These names are left out of the lists in "
                                                      "Step 4. Please ask your teacher to change "
                                                      "them.")),
                   platform::vbExclamation);
  QStringList kept = names;
  // removeAll drops every copy of a refused name, duplicates included.
  for (const QString& name : unstorable) kept.removeAll(name);
  return kept;
}

}  // namespace vocabulary
