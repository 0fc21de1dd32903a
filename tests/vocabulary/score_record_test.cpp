/*
 * Tests the score file and its record encoding. A record is 66 bytes: three space-padded text
 * fields of 20, 10 and 20 bytes in Windows-1252, then eight little-endian 16-bit scores.
 * SaveScores keeps the larger of each stored and new score in the first record matching the key,
 * and adds a new record when none matches. Failures to find or write the file raise
 * ScoreFileError. A helper program checks that two writers at once lose no record.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include "support/fixture.h"
#include "vocabulary/score_record.h"

namespace {

using namespace vocabulary;

class ScoreFileTest : public testing_support::RuntimeTest {
 protected:
  // The Resources folder must exist for data.dat to be created in it.
  ScoreFileTest() { QDir().mkpath(dataFolder + "Resources"); }

  QByteArray bytes() const { return readFile(dataFolder + "Resources/data.dat"); }
  std::vector<ScoreRecord> records() const {
    const QByteArray all = bytes();
    std::vector<ScoreRecord> result;
    // Only whole 66-byte records are decoded; a shorter tail is ignored.
    for (qsizetype at = 0; at + kScoreRecordLength <= all.size(); at += kScoreRecordLength) {
      result.push_back(DecodeScoreRecord(all.constData() + at));
    }
    return result;
  }

  const QString dataFolder = testing_support::testRoot() + "/class/";
  ScoreFile file{dataFolder};
  const ScoreKey key{QStringLiteral("Week 3"), QStringLiteral("Ms Hale"),
                     QStringLiteral("Ortiz, Ana")};
};

TEST_F(ScoreFileTest, ARecordIsSixtySixBytesOfPaddedTextAndLittleEndianScores) {
  ScoreRecord record{QStringLiteral("Week 3"), QStringLiteral("Ms Hale"),
                     QStringLiteral("Ortiz, Ana"), {85, -1, 256, 0, 0, 0, 10, 2}};
  const QByteArray encoded = EncodeScoreRecord(record);
  ASSERT_EQ(66, encoded.size());
  EXPECT_EQ(QByteArray("Week 3              Ms Hale   Ortiz, Ana          "), encoded.left(50));
  // -1 is stored as ff ff, 256 as 00 01, and 85 as 55 00.
  EXPECT_EQ(QByteArray("\x55\x00\xff\xff\x00\x01\x00\x00\x00\x00\x00\x00\x0a\x00\x02\x00", 16),
            encoded.mid(50));
  const ScoreRecord decoded = DecodeScoreRecord(encoded.constData());
  EXPECT_EQ(record.scores, decoded.scores);
  EXPECT_EQ("Ms Hale   ", decoded.Teacher);
  EXPECT_EQ(encoded, EncodeScoreRecord(decoded));
}

// Text longer than its field is cut: 25 characters become 20. ü and ë become single bytes fc and
// eb, and 山, which Windows-1252 lacks, becomes "?".
TEST_F(ScoreFileTest, TextIsWindows1252AndCutToItsField) {
  const ScoreRecord record{QStringLiteral("A test name of 25 chars!!"), QStringLiteral("Mr Müller-Lüdenscheid"),
                           QStringLiteral("Zoë 山"), {}};
  const QByteArray encoded = EncodeScoreRecord(record);
  EXPECT_EQ(QByteArray("A test name of 25 ch"), encoded.left(20));
  EXPECT_EQ(QByteArray("Mr M\xfcller-"), encoded.mid(20, 10));
  EXPECT_EQ(QByteArray("Zo\xeb ?               "), encoded.mid(30, 20));
}

TEST_F(ScoreFileTest, SavingMergesTheLargerScoresIntoTheFirstMatchingRecord) {
  SaveScores(file, key, {80, 60, 0, 0, 0, 0});
  EXPECT_EQ(66, bytes().size());
  // Scores are merged field by field: 80, 60 then 70, 90, 50 give 80, 90, 50.
  SaveScores(file, key, {70, 90, 50, 0, 0, 0});
  // Student names match case-sensitively, so this key adds a second record.
  SaveScores(file, {key.test, key.teacher, QStringLiteral("ortiz, ana")}, {1, 1, 1, 1, 1, 1});
  const auto all = records();
  ASSERT_EQ(2u, all.size());
  EXPECT_EQ((std::array<std::int16_t, 8>{80, 90, 50, 0, 0, 0, 0, 0}), all[0].scores);
  EXPECT_EQ("ortiz, ana          ", all[1].Student);
  ASSERT_TRUE(file.find(key));
  EXPECT_EQ(90, file.find(key)->scores[kMChoice2]);
}

// The stored record with blanks around its names still matches the key. The merge rewrites its
// test name without the leading blanks and keeps the two fields (10 and 3) beyond the six scores
// saved. The later matching record is left as it was.
TEST_F(ScoreFileTest, StoredBlanksAndSentenceAndSpellingMarksSurviveAMerge) {
  ScoreRecord stored{QStringLiteral("  Week 3"), QStringLiteral("Ms Hale"),
                     QStringLiteral("Ortiz, Ana  "), {0, 0, 0, 0, 0, 0, 10, 3}};
  ScoreRecord other{QStringLiteral("Week 3"), QStringLiteral("Ms Hale"),
                    QStringLiteral("Ortiz, Ana"), {}};
  writeFile("class/Resources/data.dat", EncodeScoreRecord(stored) + EncodeScoreRecord(other));
  SaveScores(file, key, {40, 0, 0, 0, 0, 0});
  const auto all = records();
  ASSERT_EQ(2u, all.size());
  EXPECT_EQ((std::array<std::int16_t, 8>{40, 0, 0, 0, 0, 0, 10, 3}), all[0].scores);
  EXPECT_EQ("Week 3              ", all[0].Test);
  EXPECT_EQ(0, all[1].scores[kMChoice1]);
}

// Names cut to their fields must still find their own record, so the second save merges and leaves
// one record.
TEST_F(ScoreFileTest, ANameLongerThanItsFieldFindsItsOwnRecord) {
  const ScoreKey longKey{QStringLiteral("A very long word list name"),
                         QStringLiteral("Mrs Abernathy-Smythe"),
                         QStringLiteral("Featherstonehaugh, Maximilian")};
  SaveScores(file, longKey, {10, 0, 0, 0, 0, 0});
  SaveScores(file, longKey, {20, 0, 0, 0, 0, 0});
  ASSERT_EQ(1u, records().size());
  EXPECT_EQ(20, file.find(longKey)->scores[kMChoice1]);
}

TEST_F(ScoreFileTest, ANewRecordGoesOverAnIncompleteTail) {
  const ScoreRecord first{QStringLiteral("t"), QStringLiteral("x"), QStringLiteral("y"), {}};
  // One record followed by a 30-byte partial one.
  writeFile("class/Resources/data.dat", EncodeScoreRecord(first) + QByteArray(30, 'z'));
  EXPECT_FALSE(file.find(key));
  SaveScores(file, key, {5, 5, 5, 5, 5, 5});
  // The new record starts at byte 66 over the tail: 66 + 66 = 132.
  EXPECT_EQ(132, bytes().size());
  EXPECT_EQ(5, records()[1].scores[kPicture2]);
}

// A file size limit stands in for a disk that fills up in the middle of a record.
TEST_F(ScoreFileTest, ARecordTheDiskTakesOnlyPartOfIsTakenBackAndTheReasonTold) {
  // 62 records take 4092 bytes, so under the 4096-byte limit only 4 bytes of a new record fit.
  const QByteArray before = EncodeScoreRecord({"t", "x", "y", {}}).repeated(62);
  writeFile("class/Resources/data.dat", before);
  QString message;
  {
    // The limit applies only within this block, so the file is read back without it.
    const testing_support::FileSizeLimit fullDisk(4096);
    try {
      SaveScores(file, key, {5, 5, 5, 5, 5, 5});
    } catch (const ScoreFileError& error) {
      message = error.message();
    }
  }
  EXPECT_TRUE(message.endsWith(" cannot be written: file too large. It was left as it was."))
      << message.toStdString();
  EXPECT_TRUE(before == bytes()) << bytes().size();
}

TEST_F(ScoreFileTest, AMissingResourcesFolderOrAnUnopenableFileIsReported) {
  ScoreFile nowhere(testing_support::testRoot() + "/elsewhere/");
  EXPECT_THROW(nowhere.find(key), ScoreFileError);
  EXPECT_THROW(SaveScores(nowhere, key, {}), ScoreFileError);

  // A score file that cannot be opened (here a folder in its place) is reported too.
  QDir().mkpath(dataFolder + "Resources/data.dat");
  EXPECT_THROW(file.find(key), ScoreFileError);
  EXPECT_THROW(SaveScores(file, key, {90, 0, 0, 0, 0, 0}), ScoreFileError);
}

// Two runs of the writer program, each given the folder, a name and a count of 150, write at once.
// All 300 records must survive with 300 different student names.
TEST_F(ScoreFileTest, TwoProgramsWritingAtOnceLoseNoRecord) {
  constexpr int kEach = 150;
  QProcess first;
  QProcess second;
  first.start(SCORE_WRITER_PATH, {dataFolder, "first", QString::number(kEach)});
  second.start(SCORE_WRITER_PATH, {dataFolder, "second", QString::number(kEach)});
  ASSERT_TRUE(first.waitForFinished(60000));
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(0, first.exitCode()) << first.readAllStandardError().toStdString();
  EXPECT_EQ(0, second.exitCode()) << second.readAllStandardError().toStdString();

  QSet<QString> students;
  for (const ScoreRecord& record : records()) students.insert(record.Student.trimmed());
  EXPECT_EQ(2 * kEach, static_cast<int>(records().size()));
  EXPECT_EQ(2 * kEach, students.size());
}

}  // namespace
