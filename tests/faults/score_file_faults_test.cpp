// The score file's update of a student's record and its append of a new one, with a fault at each
// of their file calls.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "faults/file_faults.h"
#include "vocabulary/score_record.h"

namespace {

using faults::Fault;
using faults::FileCall;
using namespace vocabulary;

const ScoreKey kKey{QStringLiteral("Week 3"), QStringLiteral("Ms Hale"),
                    QStringLiteral("Ortiz, Ana")};

QByteArray record(const QString& student, std::int16_t score) {
  return EncodeScoreRecord({QStringLiteral("Week 3"),
                            QStringLiteral("Ms Hale"),
                            student,
                            {score, score, score, score, score, score, 10, 0}});
}

// Saving a better score: "" when saved, else the message the student is shown.
QString save(const QString& folder) {
  ScoreFile file(folder);
  try {
    SaveScores(file, kKey, {90, 90, 90, 90, 90, 90});
  } catch (const ScoreFileError& error) {
    return error.message();
  }
  return QString();
}

void walkFaults(const QByteArray& before) {
  const auto prepare = [&](const QString& folder) {
    QDir().mkpath(folder + "/Resources");
    QFile file(folder + "/Resources/data.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
  };
  QTemporaryDir probe;
  prepare(probe.path());
  const std::vector<FileCall> calls =
      faults::fileCalls(probe.path(), [&] { EXPECT_EQ(save(probe.path()), QString()); });
  const QByteArray after = faults::snapshot(probe.path()).at("Resources/data.dat");
  ASSERT_NE(before, after);
  ASSERT_FALSE(calls.empty());
  for (const FileCall& call : calls) {
    for (const Fault fault : faults::faultsFor(call)) {
      SCOPED_TRACE(faults::describe(call, fault));
      QTemporaryDir folder;
      prepare(folder.path());
      std::optional<QString> failure;
      faults::runWithFault(folder.path(), call.index, fault,
                           [&] { failure = save(folder.path()); });
      const QByteArray now = faults::snapshot(folder.path()).at("Resources/data.dat");
      EXPECT_TRUE(now == before || now == after) << now.size();
      if (failure) {
        // Said as it is: a failure leaves the file as it was, and says so.
        EXPECT_EQ(failure->isEmpty(), now == after) << failure->toStdString();
        if (!failure->isEmpty()) {
          EXPECT_TRUE(failure->startsWith(QStringLiteral("The score file ")));
          if (call.function != "open") {
            EXPECT_TRUE(failure->endsWith(QStringLiteral("It was left as it was.")))
                << failure->toStdString();
          } else if (fault == Fault::IoError) {
            EXPECT_TRUE(failure->contains(QStringLiteral("cannot be opened: input/output error.")))
                << failure->toStdString();
          }
        }
        if (fault == Fault::DiskFull && !failure->isEmpty()) {
          EXPECT_TRUE(failure->contains("the disk is full")) << failure->toStdString();
        }
      }
      EXPECT_EQ(save(folder.path()), QString());
      EXPECT_EQ(faults::snapshot(folder.path()).size(), 1u);
      EXPECT_EQ(faults::folders(folder.path()), std::set<QString>{QStringLiteral("Resources")});
    }
  }
}

TEST(ScoreFileFaults, UpdatingAStudentsRecordOrAppendingANewOne) {
  {
    SCOPED_TRACE("an update of the student's record between two others");
    walkFaults(record("Brook, Sam", 40) + record("Ortiz, Ana", 50) + record("Lee, Kim", 60));
  }
  {
    SCOPED_TRACE("an append after the others, over an unfinished tail");
    walkFaults(record("Brook, Sam", 40) + record("Lee, Kim", 60) + "torn");
  }
}

}  // namespace
