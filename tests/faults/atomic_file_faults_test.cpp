// Every save that goes through the atomic writer (each program's Save, the settings, the file copy
// and the PDF printer), with a fault at each of its file calls.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#include "faults/file_faults.h"
#include "platform/files/atomic_file.h"
#include "platform/files/registry.h"
#include "platform/files/textfile.h"
#include "platform/files/usersettings.h"
#include "platform/printing/qt_printer.h"
#include "shared/file_services.h"

namespace {

using faults::Fault;
using faults::FileCall;

const QByteArray kOld("the essay saved before\r\n");
const QByteArray kNew("the essay as it is now\r\n");
const QByteArray kLater("the essay saved once more\r\n");

void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Clearing what earlier, interrupted saves left: the new data is in place before it.
bool clearingLeftovers(const FileCall& call, const std::vector<FileCall>&) {
  return call.function == "unlink";
}

// The PDF writer closes its file before the save syncs it: the sync finds what the close lost.
bool closedBeforeTheSync(const FileCall& call, const std::vector<FileCall>& calls) {
  const auto sync = std::find_if(calls.begin(), calls.end(),
                                 [](const FileCall& each) { return each.function == "fsync"; });
  return clearingLeftovers(call, calls) ||
         (call.function == "close" && sync != calls.end() && call.index < sync->index);
}

// A save and what it promises: `run` returns "" on success, else its message; `before` is what
// the file held (nothing when there was no file); `isNew` tells the new bytes whole.
struct SaveUnderTest {
  std::function<void(const QString& folder)> prepare = {};
  std::function<QString(const QString& folder)> run;
  QString file;
  std::optional<QByteArray> before = {};
  std::function<bool(const QByteArray&)> isNew;
  // Whether a fault at the call may leave the new data safely in place.
  std::function<bool(const FileCall&, const std::vector<FileCall>&)> harmless = clearingLeftovers;
  // Whether the save knows a full disk as such at every call.
  bool namesFullDisk = true;
};

std::function<bool(const QByteArray&)> equalTo(const QByteArray& expected) {
  return [expected](const QByteArray& bytes) { return bytes == expected; };
}

// One row per fault point: the file holds what it held or all of the new bytes, failure is
// reported exactly when the new bytes are not safely in place, and a later save leaves nothing
// but the file.
void walkFaults(const SaveUnderTest& save) {
  std::optional<QTemporaryDir> folder;
  faults::walkFaultPoints(
      {.prepare = [&] {
         folder.emplace();
         save.prepare(folder->path());
         return folder->path();
       },
       .save = save.run,
       .check = [&](const QString& at, const faults::FaultPoint& row) {
         const auto files = faults::snapshot(at);
         const auto found = files.find(save.file);
         const std::optional<QByteArray> now =
             found == files.end() ? std::nullopt : std::optional(found->second);
         const bool isNew = now && save.isNew(*now);
         EXPECT_TRUE(now == save.before || isNew) << (now ? now->left(80).toStdString() : "none");
         if (row.failure) {
           EXPECT_EQ(row.failure->isEmpty(), save.harmless(row.call, row.calls))
               << row.failure->toStdString();
           if (row.failure->isEmpty()) {
             EXPECT_TRUE(isNew);
           }
         }
         EXPECT_EQ(platform::textfile::writeBytesAtomic(QDir(at).filePath(save.file), kLater),
                   QString());
         const auto cleared = faults::snapshot(at);
         ASSERT_EQ(cleared.size(), 1u);
         EXPECT_EQ(cleared.begin()->first, save.file);
         EXPECT_TRUE(faults::folders(at).empty());
       },
       .namesFullDisk = save.namesFullDisk});
}

// The save over an earlier file, and as the first save of its file.
void walkOverAnEarlierFileAndAFirstTime(SaveUnderTest save) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "a first save");
    save.prepare = [&](const QString& folder) {
      if (earlier) put(QDir(folder).filePath(save.file), kOld);
    };
    save.before = earlier ? std::optional(kOld) : std::nullopt;
    walkFaults(save);
  }
}

TEST(SaveFaults, SavingTextOverAnEarlierFileOrAFirstTime) {
  walkOverAnEarlierFileAndAFirstTime(
      {.run = [](const QString& folder) {
         return platform::textfile::writeBytesAtomic(QDir(folder).filePath("doc.txt"), kNew);
       },
       .file = "doc.txt",
       .isNew = equalTo(kNew)});
}

TEST(SaveFaults, CopyingAFileOverAnEarlierCopyOrAFirstTime) {
  // Larger than one piece of the copy, so that it takes several writes.
  const QByteArray picture = QByteArray(3 << 20, 'p') + "end";
  QTemporaryDir source;
  const QString sourcePath = QDir(source.path()).filePath("pic.jpg");
  put(sourcePath, picture);
  walkOverAnEarlierFileAndAFirstTime(
      {.run = [&](const QString& folder) {
         return shared::CopyFileWhole(sourcePath, QDir(folder).filePath("pic.jpg"));
       },
       .file = "pic.jpg",
       .isNew = equalTo(picture)});
}

}  // namespace

TEST(SaveFaults, PrintingToAPdfFileOverAnEarlierOneOrAFirstTime) {
  walkOverAnEarlierFileAndAFirstTime(
      {.run = [](const QString& folder) {
         platform::QtPrinter printer(QDir(folder).filePath("essay.pdf"),
                                     SCRIBARY_PRINTING_MODULE);
         try {
           printer.Print("first page");
           printer.NewPage();
           printer.Print("second page");
           printer.EndDoc();
         } catch (const platform::PrinterError& error) {
           printer.KillDoc();
           return error.reason();
         }
         return QString();
       },
       .file = "essay.pdf",
       .isNew = [](const QByteArray& bytes) {
         return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
       },
       .harmless = closedBeforeTheSync,
       // Qt's PDF writer keeps no reason for a write that failed.
       .namesFullDisk = false});
}

TEST(SaveFaults, SavingASettingOverAnEarlierOne) {
  const auto save = [](const QString& folder, const QString& value) {
    platform::Registry registry(folder);
    return platform::UserSettings(registry).save("Quillora", "Window", "Left", value);
  };
  QTemporaryDir earlier;
  ASSERT_TRUE(save(earlier.path(), "900"));
  QFile hive(QDir(earlier.path()).filePath("user.reg"));
  ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
  const QByteArray before = hive.readAll();
  walkFaults({.prepare = [&](const QString& folder) {
                put(QDir(folder).filePath("user.reg"), before);
              },
              .run = [&](const QString& folder) {
                return save(folder, "1200") ? QString() : QString("not saved");
              },
              .file = "user.reg",
              .before = before,
              .isNew = [](const QByteArray& bytes) { return bytes.contains("\"1200\""); },
              // The settings say only whether they were saved.
              .namesFullDisk = false});
}

// A writable file in a folder that refuses new files is written in place, when the disk has room.
TEST(SaveFaults, AFolderThatRefusesNewFilesGetsTheFileWrittenInPlace) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("doc.txt");
  put(path, kOld);
  QString failure = "not run";
  faults::runWithFault(folder.path(), 0, Fault::Refused,
                       [&] { failure = platform::textfile::writeBytesAtomic(path, kNew); });
  EXPECT_EQ(failure, QString());
  EXPECT_EQ(faults::snapshot(folder.path()), (std::map<QString, QByteArray>{{"doc.txt", kNew}}));

  platform::files::AtomicFile tooLarge(path);
  bool opened = true;
  faults::runWithFault(folder.path(), 0, Fault::Refused,
                       [&] { opened = tooLarge.open(qint64(1) << 60); });
  EXPECT_FALSE(opened);
  EXPECT_EQ(tooLarge.errorNumber(), ENOSPC);
  EXPECT_EQ(faults::snapshot(folder.path()), (std::map<QString, QByteArray>{{"doc.txt", kNew}}));

  // A new file there is refused as the folder refuses it.
  faults::runWithFault(folder.path(), 0, Fault::Refused, [&] {
    failure = platform::textfile::writeBytesAtomic(QDir(folder.path()).filePath("new.txt"), kNew);
  });
  EXPECT_TRUE(failure.startsWith("Could not save ")) << failure.toStdString();
  EXPECT_EQ(faults::snapshot(folder.path()).size(), 1u);
}
