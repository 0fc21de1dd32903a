/*
 * Drives the class info window through the Lexorama fixture against a temporary class folder. Each
 * test writes name lists, word lists, a password check file or pictures, then works the window's
 * radio options, buttons and boxes. It then checks the status labels, the messages shown and the
 * bytes left on disk. Message box answers are queued on the interaction stub before the action
 * that raises them. The folder-walking helper compares whole trees byte for byte, so a refused
 * backup or restore can be shown to leave everything as it was.
 */
#include <QDirIterator>
#include <functional>
#include <QFile>
#include <map>
#include <QTest>
#include <gtest/gtest.h>

#include "lexorama_fixture.h"
#include "platform/files/locations.h"
#include "platform/system/runtime_library.h"
#include "shared/reg_settings.h"
#include "vocabulary/class_backup.h"
#include "vocabulary/class_info_window.h"
#include "vocabulary/main_window.h"
#include "vocabulary/name_lists.h"
#include "vocabulary/password_check.h"
#include "vocabulary/password_dialog.h"

namespace {

using namespace vocabulary;
using vocabulary_testing::LexoramaTest;
using vocabulary_testing::PromptKind;

class ClassInfoTest : public LexoramaTest {
 protected:
  // Writes the class name lists and points the practice data folder at the class folder before any
  // test body runs. Files a test writes before its first window() call are what the window reads
  // when it loads.
  ClassInfoTest() {
    writeNameLists();
    lexorama.practice.DataFolder = classFolder();
  }
  // The forms registry loads the window on first use. A test may call this alone, as the
  // score-file test does, just to make the window read its lists and raise its messages.
  ClassInfoWindow& window() { return lexorama.forms().get<ClassInfoWindow>(); }
  // Collects item texts in display order, including an empty row, so whole lists can be compared
  // after sorting.
  static QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Statuses show success or failure by the Window colour of their palette; this and red() compare
  // it with the two platform colour values the helpers are named for.
  static bool green(const QLabel* status) {
    return status->palette().color(QPalette::Window) == platform::rtl::Color(0x00FF00);
  }
  static bool red(const QLabel* status) {
    return status->palette().color(QPalette::Window) == platform::rtl::Color(0x0000FF);
  }
  // ClassBackup is built from the class folder path, so this is the backup of the fixture's class;
  // a second folder of the same name gets a different one.
  static QString backup() { return ClassBackup(classFolder()).folder(); }
  // Every file below `folder` with its bytes.
  static std::map<QString, QByteArray> files(const QString& folder) {
    std::map<QString, QByteArray> found;
    // Hidden is included so dot files in a backup are compared too, and Subdirectories walks into
    // Resources and Pics.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      // Keys are relative to the given folder, so one tree before and after an action, or two
      // trees, compare by name.
      found[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return found;
  }
  // Truncates before writing, so bytes shorter than the file's old contents leave no old tail. It
  // is used both to damage a backup and to put it back. A failed ASSERT here ends only this
  // helper, not the calling test.
  static void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // The backup option takes the class from the OpenPath setting, so storing a word list there
  // first decides which class folder is backed up.
  void backUp(const QString& wordList) {
    shared::SaveRegSetting(lexorama.runtime().registry(), "Lexorama", "Setting", "OpenPath",
                           wordList);
    choose(window().backUpOption);
  }
  static void writeCheckFile(const QByteArray& bytes) {
    // The password folder is created first so the check file can be opened for writing in a fresh
    // test root.
    QDir().mkpath(platform::locations::passwordFolder());
    QFile file(PasswordCheckFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Triggering the entry shows the password dialog. processEvents lets the dialog's result either
  // load the class info window or raise its refusal message before the caller checks.
  void login(QAction* entry, const QString& password) {
    entry->trigger();
    lexorama.forms().get<PasswordDialog>().passwordBox->setText(password);
    lexorama.forms().get<PasswordDialog>().okButton->click();
    processEvents();
  }
  // Each window action is a radio option confirmed by OK. A later bare OK click repeats whichever
  // option is still selected.
  void choose(QRadioButton* option) {
    option->click();
    window().okButton->click();
  }
  QString registry(const QString& section, const QString& key) {
    // An empty default makes an unset setting compare equal to "".
    return shared::GetRegSetting(lexorama.runtime().registry(), "Lexorama", section, key, "");
  }
};

TEST_F(ClassInfoTest, ThePasswordOpensItAndANewPasswordWorksAtOnce) {
  // With this check file the password QUERN is accepted below.
  writeCheckFile("395\r\n");
  lexorama.forms().get<MainWindow>();
  open(writeWordList("Week 1.txt", 6));
  MainWindow& main = lexorama.forms().get<MainWindow>();
  ASSERT_TRUE(main.editClassInfoAction->isEnabled());
  login(main.editClassInfoAction, "QUERN");
  ASSERT_TRUE(lexorama.forms().isLoaded<ClassInfoWindow>());
  EXPECT_EQ("Edit Students, Teachers or Data", window().Caption());
  // The new password box starts out holding the password just used to log in.
  EXPECT_EQ("QUERN", window().newPasswordBox->text());

  window().newPasswordBox->setText("Owl");
  choose(window().changePasswordOption);
  EXPECT_EQ("Password changed.", window().passwordStatus->text());
  EXPECT_TRUE(green(window().passwordStatus));
  // The check file gets a new value and no Password setting is stored, so the check file alone
  // decides the next login.
  EXPECT_EQ("306\r\n", readFile(PasswordCheckFilePath()));
  EXPECT_EQ("", registry("Settings", "Password"));

  // After a reload, the old password raises one message (answered OK) and leaves the window
  // unloaded, while the new one opens it. The change therefore holds at once, without a restart.
  lexorama.forms().unload<ClassInfoWindow>();
  interaction->answerMessage(platform::vbOK);
  login(main.editClassInfoAction, "QUERN");
  EXPECT_FALSE(lexorama.forms().isLoaded<ClassInfoWindow>());
  login(main.editClassInfoAction, "Owl");
  EXPECT_TRUE(lexorama.forms().isLoaded<ClassInfoWindow>());
}

TEST_F(ClassInfoTest, AnEmptyOrOversizedPasswordOrAFailedWriteIsRefused) {
  writeCheckFile("395\r\n");
  // No login here: window() loads it directly, and the check file is only rewritten by a
  // successful change.
  window().newPasswordBox->clear();
  choose(window().changePasswordOption);
  EXPECT_TRUE(red(window().passwordStatus));
  // A 129-character password is refused like the empty one, and the check file keeps its bytes.
  window().newPasswordBox->setText(QString(129, QChar(0xFF)));
  window().okButton->click();
  EXPECT_TRUE(red(window().passwordStatus));
  EXPECT_EQ("395\r\n", readFile(PasswordCheckFilePath()));

  QFile::remove(PasswordCheckFilePath());
  // A folder at the check file's path makes the write fail. The single queued OK answers the one
  // error message the test expects.
  QDir().mkpath(PasswordCheckFilePath());  // a folder where the file should be
  interaction->answerMessage(platform::vbOK);
  window().newPasswordBox->setText("Owl");
  window().okButton->click();
  EXPECT_EQ("Password not changed.", window().passwordStatus->text());
  EXPECT_TRUE(red(window().passwordStatus));
  EXPECT_EQ(1U, messages().size());
}

// Each case makes one file readable only by its owner, then saves through the control that writes
// it. The message must name the file and end with the retry step for that control, and the file's
// bytes must not change.
TEST_F(ClassInfoTest, AFileThatCannotBeReplacedIsToldWithWhatATeacherCanDoHere) {
  writeCheckFile("395\r\n");
  const QString students = classFolder() + "Resources/students.txt";
  struct Case {
    QString file;
    std::function<void()> save;
    QString told;
  } cases[] = {
      {students, [this] { window().saveStudentsButton->click(); },
       "A teacher can allow changes to the file (in the file manager: Properties, Permissions) "
       "and then press Save Changes again."},
      {PasswordCheckFilePath(),
       [this] {
         window().newPasswordBox->setText("Owl");
         choose(window().changePasswordOption);
       },
       "A teacher can allow changes to the file (in the file manager: Properties, Permissions) "
       "and then press OK again."},
  };
  for (const Case& c : cases) {
    const QByteArray before = readFile(c.file);
    // The permission is not put back, so both statuses are still red once the loop ends.
    QFile::setPermissions(c.file, QFileDevice::ReadOwner);
    interaction->answerMessage(platform::vbOK);
    c.save();
    EXPECT_TRUE(messages().back().text.startsWith("Could not save " + c.file))
        << messages().back().text.toStdString();
    EXPECT_TRUE(messages().back().text.endsWith(c.told)) << messages().back().text.toStdString();
    EXPECT_EQ(before, readFile(c.file));
  }
  EXPECT_TRUE(red(window().studentsStatus));
  EXPECT_TRUE(red(window().passwordStatus));
}

TEST_F(ClassInfoTest, NameListsLoadSortedAndSaveInTheirFormat) {
  writeFile("class/Resources/students.txt", "zed, Al\r\n\r\nAdams, Bo\r\n");
  writeFile("class/Resources/teachers.txt", "Okafor\r\n\r\nhale\r\n");
  // The blank line becomes one empty first row, and names sort without regard to case: Adams
  // before zed, hale before Okafor.
  EXPECT_EQ((QStringList{"", "Adams, Bo", "zed, Al"}), items(window().studentList));
  EXPECT_EQ((QStringList{"", "hale", "Okafor"}), items(window().teacherList));

  window().newTeacherBox->setText("Byrne");
  window().addTeacherButton->click();
  window().addTeacherButton->click();  // an empty box adds nothing
  // After Byrne is added the rows are "", Byrne, hale, Okafor, so row 3 removes Okafor.
  window().teacherList->setCurrentRow(3);
  window().deleteTeacherButton->click();
  window().saveTeachersButton->click();
  // The leading empty row is not written; each kept name ends in CRLF.
  EXPECT_EQ("Byrne\r\nhale\r\n", readFile(classFolder() + "Resources/teachers.txt"));
  EXPECT_EQ("Teacher changes updated.", window().teachersStatus->text());
  EXPECT_TRUE(green(window().teachersStatus));

  window().studentList->clear();
  window().newStudentBox->setText("Lee, Kim");
  window().addStudentButton->click();
  // An empty row after a name is written as a blank line, and the emptied list below is saved as a
  // single CRLF.
  window().studentList->addItem("");
  window().saveStudentsButton->click();
  EXPECT_EQ("Lee, Kim\r\n\r\n", readFile(classFolder() + "Resources/students.txt"));
  window().studentList->clear();
  window().saveStudentsButton->click();
  EXPECT_EQ("\r\n", readFile(classFolder() + "Resources/students.txt"));
  EXPECT_EQ("Student changes updated.", window().studentsStatus->text());
}

TEST_F(ClassInfoTest, NamesPastTheListsLimitsAreToldBeforeSavingAndKept) {
  // Numbered so that the sorted lists keep the files' order.
  QByteArray students;
  // 1,005 students and 101 teachers, just past the limits of 1,000 and 100 that the window shows.
  for (int i = 1; i <= 1005; ++i) {
    students += QString("Student %1\r\n").arg(i, 4, 10, QChar('0')).toLatin1();
  }
  QByteArray teachers;
  for (int i = 1; i <= 101; ++i) {
    teachers += QString("T%1\r\n").arg(i, 3, 10, QChar('0')).toLatin1();
  }
  writeFile("class/Resources/students.txt", students);
  writeFile("class/Resources/teachers.txt", teachers);
  // Both over-limit messages come when window() first reads the lists, one per file.
  interaction->answerMessage(platform::vbOK).answerMessage(platform::vbOK);
  EXPECT_EQ(1000, window().studentList->count());
  EXPECT_EQ(100, window().teacherList->count());
  ASSERT_EQ(2u, messages().size());
  EXPECT_EQ("The list " + platform::locations::forDisplay(StudentsFilePath(classFolder())) +
                " holds 1,005 names, but only the first 1,000 can be shown here: 5 names were not "
                "read. Save Changes keeps them at the end of the list.",
            messages()[0].text);
  EXPECT_TRUE(messages()[1].text.contains("holds 101 names, but only the first 100"));
  EXPECT_TRUE(messages()[1].text.endsWith(": 1 name was not read. Save Changes keeps it at the end "
                                         "of the list."));

  // Deleting Student 0001 and saving writes the 999 shown names followed by the 5 unread ones. The
  // result is the original file without its first line.
  window().studentList->setCurrentRow(0);
  window().deleteStudentButton->click();
  window().saveStudentsButton->click();
  EXPECT_EQ(students.mid(QByteArray("Student 0001\r\n").size()),
            readFile(classFolder() + "Resources/students.txt"));
  // Saving the teachers unchanged writes the 100 shown names and the one unread name, giving back
  // the same bytes.
  window().saveTeachersButton->click();
  EXPECT_EQ(teachers, readFile(classFolder() + "Resources/teachers.txt"));
  // Neither save repeats the warning about unread names.
  EXPECT_EQ(2u, messages().size());
}

TEST_F(ClassInfoTest, NamesTheScoreFileCannotHoldWholeAreRefusedOnAddAndToldWhenRead) {
  // The students file is written as UTF-8.
  writeFile("class/Resources/students.txt", QString("Ortiz, Ana\r\n王小明\r\n").toUtf8());
  writeFile("class/Resources/teachers.txt", "Ms Hale\r\nJones Hour 1\r\n");
  interaction->answerMessage(platform::vbOK).answerMessage(platform::vbOK);
  window();
  ASSERT_EQ(2u, messages().size());
  // Each name the score file cannot keep is listed with, in brackets, the characters it cannot
  // hold.
  EXPECT_EQ("The list " + platform::locations::forDisplay(StudentsFilePath(classFolder())) +
                " holds names Lexorama's score file cannot keep whole:\r\n"
                "王小明 (王 小 明)\r\nPlease change these names here and press Save Changes.",
            messages()[0].text);
  // Jones Hour 1 has 12 characters against a limit of 10 for a teacher, blanks included.
  EXPECT_TRUE(messages()[1].text.contains("\r\nJones Hour 1 (12 characters, at most 10)\r\n"));
  // Names refused on reading are still shown, so the teacher can change them here.
  EXPECT_EQ((QStringList{"Jones Hour 1", "Ms Hale"}), items(window().teacherList));

  // Each refused name stays in its box to be changed; the message says what the file keeps.
  struct Case {
    QLineEdit* box;
    QPushButton* add;
    QString name;
    QString told;
  };
  // Each case raises one message and leaves its list unchanged; the loop queues one OK per case.
  const Case refused[] = {
      {window().newStudentBox, window().addStudentButton, "Łukasz Łoś",
       "Lexorama cannot keep scores for the name \"Łukasz Łoś\": its score file cannot hold the "
       "characters Ł ś. Please type the name another way, for example with the letters A to Z."},
      {window().newTeacherBox, window().addTeacherButton, "李", "cannot hold the character 李."},
      {window().newTeacherBox, window().addTeacherButton, "Jones Hour 2",
       "Lexorama cannot keep scores for the teacher name \"Jones Hour 2\": its score file keeps "
       "at most 10 characters of a teacher's name, blanks included, and this name has 12. "
       "Please type a shorter name."},
      {window().newStudentBox, window().addStudentButton, "Montgomery-Smith, Ann",
       "keeps at most 20 characters of a student's name, blanks included, and this name has 21."},
  };
  for (const Case& c : refused) {
    interaction->answerMessage(platform::vbOK);
    c.box->setText(c.name);
    c.add->click();
    EXPECT_TRUE(messages().back().text.contains(c.told)) << messages().back().text.toStdString();
    EXPECT_EQ(c.name, c.box->text());
  }
  // Neither refused teacher name reached the list.
  EXPECT_EQ((QStringList{"Jones Hour 1", "Ms Hale"}), items(window().teacherList));

  // Accented letters such as ë, ü and Á are accepted where Ł and ś were refused.
  window().newStudentBox->setText("Zoë Müller");
  window().addStudentButton->click();
  window().newTeacherBox->setText("Jones Hr 2");
  window().addTeacherButton->click();
  window().newStudentBox->setText("Álvarez, Eva");
  window().addStudentButton->click();
  // Á sorts before O, and 王小明 comes last.
  EXPECT_EQ((QStringList{"Álvarez, Eva", "Ortiz, Ana", "Zoë Müller", "王小明"}),
            items(window().studentList));
  EXPECT_EQ((QStringList{"Jones Hour 1", "Jones Hr 2", "Ms Hale"}), items(window().teacherList));
  // Six messages in all: two on reading and four refusals. The three accepted names raise none.
  EXPECT_EQ(6u, messages().size());
}

TEST_F(ClassInfoTest, PicturesAreAddedAndDeletedInsideThePictureFolderOnly) {
  writeFile("camera/owl.jpg", "owl");
  writeFile("camera/fox.GIF", "fox");
  writeFile("camera/notes.txt", "no");
  // The folder answer picks camera as the source, and the OK answers the count of copied files.
  interaction->answerFolder(testing_support::testRoot() + "/camera").answerMessage(platform::vbOK);
  choose(window().addPicturesOption);
  // Only the two picture files are copied, fox.GIF despite its upper-case extension; notes.txt is
  // skipped.
  EXPECT_TRUE(messages().back().text.startsWith("2 files copied to "));
  EXPECT_EQ("Pictures added.", window().picturesAddedStatus->text());
  EXPECT_EQ("owl", readFile(classFolder() + "Resources/Pics/owl.jpg"));
  EXPECT_FALSE(QFileInfo::exists(classFolder() + "Resources/Pics/notes.txt"));

  const QString outside = writeFile("keep/precious.jpg", "mine");
  // A symbolic link in the picture folder points at a file outside it.
  QFile::link(outside, classFolder() + "Resources/Pics/link.jpg");
  // Answering No leaves the pictures and sets a status ending in a question mark.
  interaction->answerMessage(platform::vbNo);
  choose(window().deletePicturesOption);
  EXPECT_EQ("Pictures deleted?", window().picturesDeletedStatus->text());
  interaction->answerMessage(platform::vbYes);
  // OK repeats the delete option, now confirmed with Yes.
  window().okButton->click();
  EXPECT_EQ("Pictures deleted.", window().picturesDeletedStatus->text());
  EXPECT_TRUE(QDir(classFolder() + "Resources/Pics").isEmpty());
  // The link is removed, but the file it pointed to keeps its bytes.
  EXPECT_EQ("mine", readFile(outside));
}

TEST_F(ClassInfoTest, BackUpRestoreAndPurgeRoundTrip) {
  const QString wordList = writeWordList("Week 1.txt", 6);
  // The same step backUp() performs: OpenPath names the word list whose class is backed up.
  shared::SaveRegSetting(lexorama.runtime().registry(), "Lexorama", "Setting", "OpenPath", wordList);
  choose(window().backUpOption);
  EXPECT_EQ("Data backed up.", window().backUpStatus->text());
  EXPECT_EQ(readFile(wordList), readFile(backup() + "/Week 1.txt"));
  EXPECT_EQ(readFile(classFolder() + "Resources/students.txt"),
            readFile(backup() + "/Resources/students.txt"));
  // The backup also records the class folder's absolute path as CurrentFilePath.
  EXPECT_EQ(QDir(classFolder()).absolutePath(), registry("Setting", "CurrentFilePath"));

  const QByteArray students = readFile(classFolder() + "Resources/students.txt");
  writeFile("class/Resources/students.txt", "lost\r\n");
  QFile::remove(wordList);
  // OK answers the first message, titled for the restore. Yes answers the question that the class
  // already holds 2 of the backed-up files.
  interaction->answerMessage(platform::vbOK).answerMessage(platform::vbYes);
  choose(window().restoreOption);
  EXPECT_EQ("Restore data from last backup", messages().at(0).title);
  EXPECT_TRUE(messages().back().text.contains("already holds 2 of these files"));
  EXPECT_EQ("Data restored.", window().restoreStatus->text());
  EXPECT_EQ(students, readFile(classFolder() + "Resources/students.txt"));
  // The removed word list comes back with the rest of the backup.
  EXPECT_TRUE(QFileInfo::exists(wordList));

  const QString outside = writeFile("keep/precious.txt", "mine");
  // A link inside the backup to a folder outside it. The purge must delete the backup without
  // following the link into keep.
  QFile::link(testing_support::testRoot() + "/keep", backup() + "/keep-link");
  interaction->answerMessage(platform::vbYes);
  choose(window().purgeOption);
  EXPECT_EQ("Delete Directory?", messages().back().title);
  EXPECT_EQ("Backup files have been deleted.", window().backUpStatus->text());
  EXPECT_FALSE(QFileInfo::exists(backup()));
  EXPECT_EQ("mine", readFile(outside));

  // With no backup left, a second purge ends with the message that there is nothing to delete.
  interaction->answerMessage(platform::vbYes).answerMessage(platform::vbOK);
  window().okButton->click();
  EXPECT_EQ("There are no backup files to delete.", messages().back().text);
}

TEST_F(ClassInfoTest, BackUpAndRestoreWithoutTheirPathsSaySo) {
  interaction->answerMessage(platform::vbOK);
  // No OpenPath is set, so the backup raises one message and its status ends in a question mark.
  choose(window().backUpOption);
  EXPECT_EQ("Data backed up?", window().backUpStatus->text());
  EXPECT_EQ(1U, messages().size());

  // CurrentFilePath names no backed-up folder, so the restore finds nothing to restore and turns
  // its status red.
  shared::SaveRegSetting(lexorama.runtime().registry(), "Lexorama", "Setting", "CurrentFilePath",
                         "Week 1");
  interaction->answerMessage(platform::vbOK).answerMessage(platform::vbOK);
  choose(window().restoreOption);
  EXPECT_EQ("There is no backup to restore.", messages().back().text);
  EXPECT_TRUE(red(window().restoreStatus));

  const std::size_t shown = messages().size();
  // The restore option is still selected. Cancel on its first prompt stops it after that one
  // message.
  interaction->answerMessage(platform::vbCancel);
  window().okButton->click();
  EXPECT_EQ(shown + 1, messages().size());
}

TEST_F(ClassInfoTest, TwoClassFoldersOfOneNameKeepBackupsOfTheirOwn) {
  const QString firstList = writeWordList("Week 1.txt", 6);
  const QString second = testing_support::testRoot() + "/b/class";
  writeFile("b/class/Resources/students.txt", "Zed, Zoe\r\n");
  const QString secondList = writeFile("b/class/Animals.txt", "cat/a pet\r\n\r\n");
  // Both class folders are named class under different parents. Each backUp call picks its folder
  // through the word list it stores as OpenPath.
  backUp(firstList);
  backUp(secondList);
  EXPECT_EQ("Data backed up.", window().backUpStatus->text());
  // The two backups are kept apart, so Animals.txt is only in the second one.
  ASSERT_NE(backup(), ClassBackup(second).folder());
  EXPECT_EQ(readFile(classFolder() + "Resources/students.txt"),
            readFile(backup() + "/Resources/students.txt"));
  EXPECT_FALSE(QFileInfo::exists(backup() + "/Animals.txt"));
  EXPECT_EQ("Zed, Zoe\r\n", readFile(ClassBackup(second).folder() + "/Resources/students.txt"));

  // Restore puts back the class backed up last, into that class only.
  writeFile("class/Resources/students.txt", "changed\r\n");
  writeFile("b/class/Resources/students.txt", "changed\r\n");
  interaction->answerMessage(platform::vbOK).answerMessage(platform::vbYes);
  choose(window().restoreOption);
  EXPECT_EQ("Data restored.", window().restoreStatus->text());
  EXPECT_EQ("Zed, Zoe\r\n", readFile(second + "/Resources/students.txt"));
  EXPECT_EQ("changed\r\n", readFile(classFolder() + "Resources/students.txt"));
  // The restore wrote only into the second folder; nothing from it reached the first.
  EXPECT_FALSE(QFileInfo::exists(classFolder() + "Animals.txt"));

  // A new backup takes the earlier one's place whole: a file gone from the class is gone from it.
  QFile::remove(firstList);
  // Backing up the first folder again, now without Week 1.txt, replaces its earlier backup.
  backUp(writeWordList("Week 2.txt", 3));
  EXPECT_FALSE(QFileInfo::exists(backup() + "/Week 1.txt"));
  EXPECT_TRUE(QFileInfo::exists(backup() + "/Week 2.txt"));
  // Two folders remain in the password folder, one per class, not one per backup.
  EXPECT_EQ(2, QDir(platform::locations::passwordFolder())
                   .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                   .size());
}

TEST_F(ClassInfoTest, ARestoreThatWouldNotBeSoundIsRefusedAndTheClassKept) {
  const QString wordList = writeWordList("Week 1.txt", 6);
  // A 66-byte score file that the backup takes as sound. The rows below change its content or
  // length.
  writeFile("class/Resources/data.dat", QByteArray(66, 'a'));
  backUp(wordList);
  // Returns a lambda that overwrites one backup file. The by-value capture keeps the path and
  // bytes alive until the row runs.
  const auto inBackup = [](const char* file, const QByteArray& bytes) {
    return [=] { put(backup() + "/" + file, bytes); };
  };
  struct Row {
    const char* name;
    std::function<void()> damage;
    const char* told;
  };
  // Each row damages one thing and names the reason the refusal message must give.
  const Row rows[] = {
      {"garbage in the score file", inBackup("Resources/data.dat", QByteArray(66, '\x03')),
       "Resources/data.dat is damaged: its record 1 does not"},
      {"a record cut short", inBackup("Resources/data.dat", QByteArray(70, 'a')),
       "Resources/data.dat is damaged: it does not hold whole score records"},
      {"a binary name list", inBackup("Resources/students.txt", QByteArray("Ann\0\x01\x02", 6)),
       "Resources/students.txt is damaged: it is not text"},
      {"a word list of control bytes", inBackup("Week 1.txt", "\x01\x02\x1b[0m"),
       "Week 1.txt is damaged: it is not text"},
      {"the backup of another folder",
       inBackup(".lexorama-backup", "Lexorama backup of\r\n/elsewhere\r\n"),
       "it does not say that it is a backup of this folder"},
      {"a read-only class file",
       [] { QFile(classFolder() + "Resources/teachers.txt").setPermissions(QFile::ReadOwner); },
       "Resources/teachers.txt is read-only"},
  };
  // A copy of the sound backup, written back after each row so that no row sees an earlier row's
  // damage.
  const auto earlierBackup = files(backup());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The students file is set to differ from its backup, so any partial restore would show in the
    // comparison below.
    writeFile("class/Resources/students.txt", "kept\r\n");
    row.damage();
    const auto live = files(classFolder());
    interaction->answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    choose(window().restoreOption);
    EXPECT_EQ("Data not restored.", window().restoreStatus->text());
    EXPECT_TRUE(red(window().restoreStatus));
    EXPECT_TRUE(messages().back().text.contains(row.told)) << messages().back().text.toStdString();
    // The class folder, hidden files included, is byte-for-byte as it was before the refused
    // restore.
    EXPECT_EQ(live, files(classFolder()));
    // Undoes the read-only row's permission; for the other rows it changes nothing.
    QFile(classFolder() + "Resources/teachers.txt")
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    for (const auto& [file, bytes] : earlierBackup) put(backup() + "/" + file, bytes);
  }
}

TEST_F(ClassInfoTest, ABackupIntoAReadOnlyFolderSaysWhyAndKeepsTheEarlierOne) {
  const QString wordList = writeWordList("Week 1.txt", 6);
  backUp(wordList);
  const auto earlier = files(backup());
  // Read and execute only, so the password folder can be listed but nothing can be written into
  // it.
  QFile::setPermissions(platform::locations::passwordFolder(), QFile::ReadOwner | QFile::ExeOwner);
  writeWordList("Week 2.txt", 3);
  interaction->answerMessage(platform::vbOK);
  choose(window().backUpOption);
  // Write permission comes back before any check, so a failed EXPECT cannot leave the folder
  // unwritable for later tests.
  QFile::setPermissions(platform::locations::passwordFolder(),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ("Backup failed.", window().backUpStatus->text());
  EXPECT_TRUE(messages().back().text.contains("is read-only"))
      << messages().back().text.toStdString();
  EXPECT_TRUE(messages().back().text.contains("The earlier backup is kept as it was."));
  // The earlier backup is left byte-for-byte as it was.
  EXPECT_EQ(earlier, files(backup()));
}

}  // namespace
