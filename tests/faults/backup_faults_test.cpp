// A class folder's backup (over an earlier one, and a first one) and its restore, with a fault at
// each of their file calls.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "faults/file_faults.h"
#include "platform/files/locations.h"
#include "support/fixture.h"
#include "vocabulary/class_backup.h"
#include "vocabulary/class_info_window.h"
#include "vocabulary/lexorama_fixture.h"

namespace {

using faults::Fault;
using faults::FileCall;
using Files = std::map<QString, QByteArray>;
using vocabulary::BackupOutcome;
using vocabulary::ClassBackup;

class BackupFaults : public testing_support::RuntimeTest {
 protected:
  BackupFaults() { platform::locations::passwordFolder(); }

  // The class as it was backed up ("earlier") or as it is now.
  void putClass(bool earlier) {
    QDir(classFolder).removeRecursively();
    writeFile("class/Week 1.txt", earlier ? "cat/a pet\r\n\r\n" : "dog/a pet\r\nfox/wild\r\n\r\n");
    writeFile("class/Resources/students.txt", earlier ? "Ortiz, Ana\r\n" : "Lee, Kim\r\n");
    writeFile("class/Resources/data.dat", QByteArray(66, earlier ? 'a' : 'b'));
    writeFile("class/Resources/Pics/owl.jpg", QByteArray(4096, earlier ? 'o' : 'p'));
    if (!earlier) writeFile("class/Week 2.txt", "new/list\r\n\r\n");
  }
  void clearBackups() {
    const QDir windows(platform::locations::passwordFolder());
    for (const QString& name :
         windows.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
      QDir(windows.filePath(name)).removeRecursively();
    }
  }
  static QString result(const BackupOutcome& outcome) {
    if (outcome.kind == BackupOutcome::Kind::Done) return QString();
    return outcome.reason.isEmpty() ? QStringLiteral("not done") : outcome.reason;
  }
  QString backUp() { return result(ClassBackup(classFolder).backUp({})); }
  // The class as it is now, after a backup of it as it was when `backedUp`.
  void prepareClass(bool backedUp) {
    clearBackups();
    putClass(true);
    if (backedUp) {
      ASSERT_EQ(backUp(), QString());
    }
    putClass(false);
  }
  QString restore() { return result(ClassBackup(classFolder).restore(true, {})); }

  // A restore that has put every file in place may not yet have removed the earlier ones beside
  // them, nor its mark: the next restore does.
  static Files withoutRestoreWork(Files files) {
    static const QRegularExpression earlier(
        QStringLiteral("(^|/)\\.[^/]+\\.earlier$|^\\.lexorama-restoring$"));
    std::erase_if(files, [](const auto& file) { return earlier.match(file.first).hasMatch(); });
    return files;
  }

  // One row per fault point: `watched` holds what it held or all of what the routine makes,
  // failure is reported exactly when it does not hold the new, and a later run without a fault
  // leaves nothing hidden beside it.
  void walkFaults(const std::function<void()>& prepare, const std::function<QString()>& run,
                  const QString& watched, const std::function<void()>& recover = {}) {
    Files before, after, windowsAfter;
    faults::walkFaultPoints(
        {.prepare = [&] {
           prepare();
           before = faults::snapshot(watched);
           return testing_support::testRoot();
         },
         .save = [&](const QString&) { return run(); },
         .probed = [&](const QString&, const auto&) {
           after = faults::snapshot(watched);
           ASSERT_NE(before, after);
           windowsAfter = faults::snapshot(platform::locations::passwordFolder());
         },
         .check = [&](const QString&, const faults::FaultPoint& row) {
           // A restore cut off by a kill is finished or undone before the class is used again.
           if (row.fault == Fault::Kill && recover) recover();
           const Files now = withoutRestoreWork(faults::snapshot(watched));
           EXPECT_TRUE(now == before || now == after) << now.size();
           if (row.failure) {
             EXPECT_EQ(row.failure->isEmpty(), now == after) << row.failure->toStdString();
           }
           EXPECT_EQ(run(), QString());
           EXPECT_EQ(after, faults::snapshot(watched));
           EXPECT_EQ(windowsAfter, faults::snapshot(platform::locations::passwordFolder()));
         }});
  }

  const QString classFolder = testing_support::testRoot() + "/class";
};

TEST_F(BackupFaults, BackingUpOverAnEarlierBackupOrAFirstTime) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier backup" : "a first backup");
    walkFaults([&] { prepareClass(earlier); }, [&] { return backUp(); },
               ClassBackup(classFolder).folder());
  }
}

TEST_F(BackupFaults, RestoringAClassFromItsBackup) {
  walkFaults([&] { prepareClass(true); }, [&] { return restore(); }, classFolder,
             [&] { vocabulary::RecoverInterruptedRestore(classFolder); });
}

class PictureFaults : public vocabulary_testing::LexoramaTest {};

TEST_F(PictureFaults, AddingPicturesOntoAFullDiskSaysSo) {
  writeNameLists();
  lexorama.practice.DataFolder = classFolder();
  writeFile("camera/owl.jpg", "owl");
  auto& window = lexorama.forms().get<vocabulary::ClassInfoWindow>();
  const auto addPictures = [&] {
    interaction->answerFolder(testing_support::testRoot() + "/camera")
        .answerMessage(platform::vbOK)
        .answerMessage(platform::vbOK);
    window.addPicturesOption->click();
    window.okButton->click();
  };
  const std::vector<FileCall> calls = faults::fileCalls(classFolder(), addPictures);
  const auto write = std::find_if(calls.begin(), calls.end(),
                                  [](const FileCall& call) { return call.function == "write"; });
  ASSERT_NE(write, calls.end());
  QDir(classFolder() + "Resources/Pics").removeRecursively();
  faults::runWithFault(classFolder(), write->index, Fault::DiskFull, addPictures);
  EXPECT_TRUE(messages().back().text.startsWith("0 files copied to "));
  EXPECT_TRUE(messages().back().text.contains("owl.jpg: the disk is full"))
      << messages().back().text.toStdString();
  EXPECT_EQ("No pictures added.", window.picturesAddedStatus->text());
}

}  // namespace
