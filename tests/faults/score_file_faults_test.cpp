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
using namespace vocabulary;

// Names the record of Ortiz, Ana, so the first row updates it in place and the second, where it is
// absent, appends it.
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
    // Other exception types are not caught here and would end the row.
    return error.message();
  }
  return QString();
}

void walkFaults(const QByteArray& before) {
  std::optional<QTemporaryDir> folder;
  QByteArray after;
  faults::walkFaultPoints(
      {.prepare = [&] {
         // Emplacing destroys the previous temporary folder, removing it, before a fresh one is
         // made for this row.
         folder.emplace();
         QDir().mkpath(folder->path() + "/Resources");
         QFile file(folder->path() + "/Resources/data.dat");
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(before);
         return folder->path();
       },
       .save = save,
       .probed = [&](const QString& at, const auto&) {
         // The clean run's bytes are the only other acceptable outcome, and they must differ, or a
         // row could not tell a failure from a success.
         after = faults::snapshot(at).at("Resources/data.dat");
         ASSERT_NE(before, after);
       },
       .check = [&](const QString& at, const faults::FaultPoint& row) {
         // at throws if data.dat is gone, so every row must leave the file in place.
         const QByteArray now = faults::snapshot(at).at("Resources/data.dat");
         EXPECT_TRUE(now == before || now == after) << now.size();
         // Said as it is: a failure leaves the file as it was, and says so.
         if (row.failure) {
           const QString& failure = *row.failure;
           // A killed row has no failure and skips these checks; otherwise the message is empty
           // exactly when the new bytes landed.
           EXPECT_EQ(failure.isEmpty(), now == after) << failure.toStdString();
           if (!failure.isEmpty()) {
             EXPECT_TRUE(failure.startsWith(QStringLiteral("The score file ")));
             // A failed open gives its own message instead of the left-as-it-was ending.
             if (row.call.function != "open") {
               EXPECT_TRUE(failure.endsWith(QStringLiteral("It was left as it was.")))
                   << failure.toStdString();
             } else if (row.fault == Fault::IoError) {
               EXPECT_TRUE(failure.contains("cannot be opened: input/output error."))
                   << failure.toStdString();
             }
           }
         }
         EXPECT_EQ(save(at), QString());
         // After a clean second save, exactly one file and one folder remain, so nothing a faulted
         // row left behind survives it.
         EXPECT_EQ(faults::snapshot(at).size(), 1u);
         EXPECT_EQ(faults::folders(at), std::set<QString>{QStringLiteral("Resources")});
       }});
}

TEST(ScoreFileFaults, UpdatingAStudentsRecordOrAppendingANewOne) {
  // The second row's trailing bytes are not a whole record, so the append has to cope with a torn
  // tail.
  for (const auto& [row, before] :
       {std::pair("an update of the student's record between two others",
                  record("Brook, Sam", 40) + record("Ortiz, Ana", 50) + record("Lee, Kim", 60)),
        {"an append after the others, over an unfinished tail",
         record("Brook, Sam", 40) + record("Lee, Kim", 60) + "torn"}}) {
    SCOPED_TRACE(row);
    walkFaults(before);
  }
}

}  // namespace
