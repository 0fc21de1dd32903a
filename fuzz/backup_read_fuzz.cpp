// Feeds arbitrary bytes to the checks a restore makes of a class folder's backup: the record of
// which folder it is of, and each file's check by its place in the folder. A record that reads
// must be written the same again from the folder it names; no check may crash or hang.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "vocabulary/backup_files.h"
#include "vocabulary/score_record.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vocabulary;
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const std::optional<QString> folder = ReadBackupRecord(input)) {
    const std::optional<QString> again = ReadBackupRecord(BackupRecordBytes(*folder));
    if (!again) fail("A written record does not read");
  }
  for (const char* place :
       {"Resources/data.dat", "RESOURCES/Students.txt", "Week 1.txt", "Resources/Pics/owl.jpg"}) {
    BackupFileFault(QString::fromLatin1(place), input);
  }
  const QByteArray whole = input.left(input.size() / kScoreRecordLength * kScoreRecordLength);
  if (BackupFileFault(QStringLiteral("Resources/data.dat"), whole)
          .contains(QStringLiteral("whole"))) {
    fail("Whole records said to be cut short");
  }
  return 0;
}
