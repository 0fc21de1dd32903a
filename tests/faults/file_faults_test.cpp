// The harness itself: it sees the file calls of Qt's own file classes, as of ours, and fails them.
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "faults/file_faults.h"

namespace {

// Qt's commit does not report a write its own flush failed: only the flush does.
bool saveWithQt(const QString& path) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("saved") == 5 && file.flush() &&
         file.commit();
}

TEST(FileFaults, SeesAndFailsTheCallsOfQtsOwnFileClasses) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("doc.txt");
  const std::vector<faults::FileCall> calls =
      faults::fileCalls(folder.path(), [&] { EXPECT_TRUE(saveWithQt(path)); });
  std::vector<std::string> functions;
  for (const faults::FileCall& call : calls) functions.push_back(call.function);
  EXPECT_NE(std::find(functions.begin(), functions.end(), "open"), functions.end());
  EXPECT_NE(std::find(functions.begin(), functions.end(), "write"), functions.end());
  for (const faults::FileCall& call : calls) {
    if (call.function != "write") continue;
    bool saved = true;
    faults::runWithFault(folder.path(), call.index, faults::Fault::DiskFull,
                         [&] { saved = saveWithQt(path + ".2"); });
    EXPECT_FALSE(saved) << faults::describe(call, faults::Fault::DiskFull);
  }
  // Calls elsewhere are not counted.
  QTemporaryDir elsewhere;
  EXPECT_TRUE(faults::fileCalls(folder.path(), [&] {
                saveWithQt(QDir(elsewhere.path()).filePath("other.txt"));
              }).empty());
}

}  // namespace
