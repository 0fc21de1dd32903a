// Every program's Save, the settings and the file copy, with a fault at each of their file calls.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "faults/file_faults.h"
#include "platform/files/textfile.h"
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

// A save and what it promises: `run` returns "" on success, else its message; `before` is what
// the file held (nothing when there was no file).
struct SaveUnderTest {
  std::function<void(const QString& folder)> prepare;
  std::function<QString(const QString& folder)> run;
  QString file;
  std::optional<QByteArray> before;
  QByteArray after;
};

// The only calls whose failure leaves the new data safely in place: clearing what earlier,
// interrupted saves left.
bool safeWithout(const FileCall& call) { return call.function == "unlink"; }

// One row per fault point: the file holds what it held or all of the new bytes, failure is
// reported exactly when the new bytes are not safely in place, and a later save leaves nothing
// but the file.
void walkFaults(const SaveUnderTest& save) {
  QTemporaryDir probe;
  save.prepare(probe.path());
  const std::vector<FileCall> calls =
      faults::fileCalls(probe.path(), [&] { EXPECT_EQ(save.run(probe.path()), QString()); });
  ASSERT_FALSE(calls.empty());
  for (const FileCall& call : calls) {
    for (const Fault fault : faults::faultsFor(call)) {
      SCOPED_TRACE(faults::describe(call, fault));
      QTemporaryDir folder;
      save.prepare(folder.path());
      const QString path = QDir(folder.path()).filePath(save.file);
      std::optional<QString> failure;
      faults::runWithFault(folder.path(), call.index, fault,
                           [&] { failure = save.run(folder.path()); });
      const auto files = faults::snapshot(folder.path());
      const auto found = files.find(save.file);
      const std::optional<QByteArray> now =
          found == files.end() ? std::nullopt : std::optional(found->second);
      EXPECT_TRUE(now == save.before || now == save.after) << (now ? now->toStdString() : "none");
      if (failure) {
        EXPECT_EQ(failure->isEmpty(), safeWithout(call)) << failure->toStdString();
        if (failure->isEmpty()) {
          EXPECT_EQ(now, save.after);
        }
        if (fault == Fault::DiskFull && !failure->isEmpty()) {
          EXPECT_TRUE(failure->contains("the disk is full")) << failure->toStdString();
        }
      }
      EXPECT_EQ(platform::textfile::writeBytesAtomic(path, kLater), QString());
      const auto cleared = faults::snapshot(folder.path());
      ASSERT_EQ(cleared.size(), 1u);
      EXPECT_EQ(cleared.begin()->first, save.file);
    }
  }
}

TEST(SaveFaults, SavingTextOverAnEarlierFileOrAFirstTime) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "a first save");
    walkFaults({[&](const QString& folder) {
                  if (earlier) put(QDir(folder).filePath("doc.txt"), kOld);
                },
                [](const QString& folder) {
                  return platform::textfile::writeBytesAtomic(QDir(folder).filePath("doc.txt"),
                                                              kNew);
                },
                "doc.txt", earlier ? std::optional(kOld) : std::nullopt, kNew});
  }
}

TEST(SaveFaults, CopyingAFileOverAnEarlierCopyOrAFirstTime) {
  // Larger than one piece of the copy, so that it takes several writes.
  const QByteArray picture = QByteArray(3 << 20, 'p') + "end";
  QTemporaryDir source;
  const QString sourcePath = QDir(source.path()).filePath("pic.jpg");
  put(sourcePath, picture);
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier copy" : "a first copy");
    walkFaults({[&](const QString& folder) {
                  if (earlier) put(QDir(folder).filePath("pic.jpg"), kOld);
                },
                [&](const QString& folder) {
                  return shared::CopyFileWhole(sourcePath, QDir(folder).filePath("pic.jpg"));
                },
                "pic.jpg", earlier ? std::optional(kOld) : std::nullopt, picture});
  }
}

}  // namespace
