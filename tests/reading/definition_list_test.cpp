/*
 * Tests DefinitionList and PicturePath. DefinitionList reads a word list whose entry lines hold a
 * word, a blank and a definition, grouped under capital-letter marker lines, with group a needing
 * no marker. lookUp trims and lower-cases a selection, searches only the group of its first
 * letter, and gives kNotAvailable when nothing matches. group gives a letter's entries, and size
 * counts entries, not markers. PicturePath finds a word's picture file inside a given folder and
 * must never leave that folder.
 */
#include "reading/definition_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/fixture.h"

namespace {

using reading::DefinitionList;
using reading::PicturePath;

// The text lookUp gives for a word it cannot find; the cases compare against it rather than
// spelling it out.
const QString kNone = DefinitionList::kNotAvailable;

DefinitionList listOf(const QStringList& lines) { return DefinitionList::fromLines(lines); }

TEST(DefinitionList, FindsWordsAcrossGroupsTheFirstOfAIncluded) {
  const auto list = listOf({"ant (noun) a small insect", "apple (noun) a fruit", "B",
                            "bee (noun) an insect that makes honey", "Z", "zoo (noun) a park"});
  // lookUp lower-cases and trims the selection. All of these give kNone: a selection with a blank
  // inside, a word of an empty group, a word missing from its group, a selection starting with a
  // digit, a lone blank, and a word whose first letter lies outside a to z. size counts the four
  // entries, not the two marker lines.
  const std::pair<QString, QString> cases[] = {
      {"ant", QString("ant (noun) a small insect")},
      {"apple", QString("apple (noun) a fruit")},
      {"bee", QString("bee (noun) an insect that makes honey")},
      {"zoo", QString("zoo (noun) a park")},
      {"APPLE", QString("apple (noun) a fruit")},      // compared in lower case
      {" bee\r\n", QString("bee (noun) an insect that makes honey")},  // trimmed
      {"apple pie", kNone},                            // two words are no word of the list
      {"cat", kNone},                                  // an empty group
      {"axe", kNone},
      {"1st", kNone},                                  // whatever the first letter
      {" ", kNone},
      {QString::fromUtf8("\xC3\x89lan"), kNone},
  };
  for (const auto& [selection, expected] : cases) {
    EXPECT_EQ(list.lookUp(selection), expected) << selection.toStdString();
  }
  EXPECT_EQ(list.size(), 4);
}

TEST(DefinitionList, MarkerLinesAreNoEntriesAndAMissingMarkerLosesAGroupsFirstEntry) {
  // No B marker stands before "bat", and the expected groups show that the switch from a to b
  // costs that line: "bat" is in neither group, and "bee" is the first b entry.
  const auto list = listOf({"ant (noun) an insect", "bat (noun) a flying animal",
                            "bee (noun) an insect", "C", "cat (noun) a pet"});
  EXPECT_EQ(list.group('a'), QStringList({"ant (noun) an insect"}));
  EXPECT_EQ(list.group('b'), QStringList({"bee (noun) an insect"}));
  EXPECT_EQ(list.group('c'), QStringList({"cat (noun) a pet"}));
  EXPECT_EQ(list.lookUp("bat"), kNone);
}

TEST(DefinitionList, ALineWithoutABlankEndsTheSearchOfItsGroup) {
  // "apple" has no blank, so it is no entry, and the search of group a stops at it. "ant" before
  // it is found, but "axe" after it is not, and neither is "apple" itself.
  const auto list = listOf({"ant (noun) an insect", "apple", "axe (noun) a tool"});
  EXPECT_EQ(list.lookUp("ant"), QString("ant (noun) an insect"));
  EXPECT_EQ(list.lookUp("axe"), kNone);
  EXPECT_EQ(list.lookUp("apple"), kNone);
}

TEST(DefinitionList, AGroupStopsTheReadingAtItsThousandthEntry) {
  // 1001 a-entries go past the cap of 1000. Reading stops at the cap, so the later B group is
  // never read and "bee" is not found, while a1000, the last kept entry, still is.
  QStringList lines;
  for (int i = 1; i <= 1001; ++i) lines.append(QString("a%1 (noun) entry %1").arg(i));
  lines << "B" << "bee (noun) an insect";
  const auto list = listOf(lines);
  EXPECT_EQ(list.group('a').size(), 1000);
  EXPECT_EQ(list.lookUp("a1000"), QString("a1000 (noun) entry 1000"));
  EXPECT_EQ(list.lookUp("bee"), kNone);
  EXPECT_EQ(list.lookUp("azure"), kNone);
}

TEST(DefinitionList, OddLinesAreTakenInStride) {
  // A group outside "a".."z" is read past and kept nowhere; blank lines belong to no group.
  const auto list = listOf({"", "ant (noun) an insect", "", "1", "1 (number) one", "B",
                            "bee (noun) an insect", "A", "axe (noun) a tool"});
  // Group 1 and its entry are read past, and B still starts group b.
  EXPECT_EQ(list.lookUp("bee"), QString("bee (noun) an insect"));
  // A group that comes round again is written over from its first row.
  EXPECT_EQ(list.group('a'), QStringList({"axe (noun) a tool"}));
  // A file that cannot be read gives an empty list, so every lookup reports not available instead
  // of failing.
  EXPECT_TRUE(DefinitionList::fromFile("/nonexistent/list.txt").group('a').isEmpty());
  EXPECT_EQ(DefinitionList::fromFile("/nonexistent/list.txt").lookUp("ant"), kNone);
}

TEST(DefinitionList, TheListThatComesWithTheSuiteHoldsThousandsOfWordsInEveryGroup) {
  // SCRIBARY_RESOURCES_DIR is a preprocessor string naming the resources folder that comes with
  // the suite, so this test checks the real list.
  const auto list = DefinitionList::fromFile(QStringLiteral(SCRIBARY_RESOURCES_DIR) +
                                             "/Voxlet/vxlong word list.txt");
  EXPECT_GE(list.size(), 3000);
  EXPECT_TRUE(list.lookUp("apple").startsWith("apple "));
  EXPECT_TRUE(list.lookUp("Zero").startsWith("zero "));
  EXPECT_TRUE(list.lookUp("abandon").startsWith("abandon "));
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    // Every real group stays below kMaxEntries, so none is cut short by the cap tested above.
    EXPECT_LT(list.group(letter).size(), DefinitionList::kMaxEntries) << letter;
  }
  // Every picture that comes with the suite is of a word of the list.
  const QDir pictures(QStringLiteral(SCRIBARY_RESOURCES_DIR) + "/Voxlet/Pictures");
  const QStringList files = pictures.entryList(QDir::Files);
  EXPECT_GE(files.size(), 12);
  for (const QString& file : files) {
    // The word is the file name up to its first dot, and PicturePath must find exactly this file
    // for it.
    const QString word = file.section('.', 0, 0);
    EXPECT_NE(list.lookUp(word), kNone) << file.toStdString();
    EXPECT_EQ(PicturePath(pictures.path(), word), pictures.filePath(file));
  }
}

// Pictures of both kinds, copied from those that come with the suite.
class PictureTest : public testing_support::RuntimeTest {
 protected:
  // Copies a valid GIF or JPEG from the resources, chosen by whether the name ends in .gif, so
  // every file it makes is a real picture whatever its name.
  void picture(const QString& name) {
    const QString source = QStringLiteral(SCRIBARY_RESOURCES_DIR "/Voxlet/Pictures/") +
                           (name.endsWith(".gif") ? "ball.gif" : "apple.jpg");
    ASSERT_TRUE(QFile::copy(source, folder + '/' + name));
  }
  QString folder = testing_support::testRoot();
};

TEST_F(PictureTest, AJpgBeatsAGifAndTheNameIsLowerCasedButNotTrimmed) {
  // With only the GIF present, the GIF is found. Once a JPG exists it wins. The lookup name is
  // lower-cased, but a leading blank is kept, so " cat" finds nothing. An upper-case file name on
  // disk still matches. A .jpg holding no valid image counts as absent.
  picture("cat.gif");
  EXPECT_EQ(PicturePath(folder, "cat"), folder + "/cat.gif");
  picture("cat.jpg");
  EXPECT_EQ(PicturePath(folder, "CAT"), folder + "/cat.jpg");
  EXPECT_EQ(PicturePath(folder, " cat"), "");
  picture("Dog.JPG");
  EXPECT_EQ(PicturePath(folder, "dog"), folder + "/Dog.JPG");
  QFile::remove(folder + "/Dog.JPG");
  EXPECT_EQ(PicturePath(folder, "dog"), "");
  // A file that is no picture is no picture.
  writeFile("dog.jpg", "not a picture");
  EXPECT_EQ(PicturePath(folder, "dog"), "");
}

TEST_F(PictureTest, ASelectionCannotReachOutsideThePicturesFolder) {
  // The selections try a parent path, a backslash path, an absolute path and a bare "..". All must
  // give no path, even though secret.jpg sits one level above the Pictures folder.
  QDir().mkpath(folder + "/Pictures");
  picture("secret.jpg");
  for (const char* selection : {"../secret", "..\\secret", "/tmp/x", ".."}) {
    EXPECT_EQ(PicturePath(folder + "/Pictures", selection), "") << selection;
  }
}

}  // namespace
