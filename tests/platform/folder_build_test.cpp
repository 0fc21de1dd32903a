/*
 * Tests FolderBuild, which prepares a folder's new files out of sight. The order is start, then
 * writing under path(), then putInPlace naming the main page and the files to keep. It checks
 * every mix of a folder that exists or is new with a build that is put in place or dropped. It
 * also checks that a second build of the same new folder is refused without harm, and that the
 * notes folder is always left empty.
 */
#include "platform/files/folder_build.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/fixture.h"

namespace platform::files {
namespace {

using testing_support::entries;
using FolderBuildTest = testing_support::RuntimeTest;
using State = Placed::State;

// The working folder each build is handed besides its target; every test expects it empty once the
// builds are gone.
QString notes() { return testing_support::testRoot() + "/notes"; }

// Whether or not the folder was there, its files change only when put in place; then the new
// files and the folder's folders are all it holds, and a build given up leaves nothing behind.
TEST_F(FolderBuildTest, ChangesTheFolderOnlyWhenPutInPlaceAndLeavesNothingHidden) {
  // Four cases: the target folder is there or not, and the build is put in place or dropped when
  // it goes out of scope.
  for (const bool existing : {false, true}) {
    for (const bool putInPlace : {false, true}) {
      const QString parent = testing_support::testRoot() +
                             QStringLiteral("/%1-%2").arg(existing).arg(putInPlace);
      const QString target = parent + "/Page";
      QDir().mkpath(parent);
      // The old folder holds a page to replace, a hidden file, a file named to keep, a subfolder
      // with a file and a link to that subfolder.
      if (existing) {
        writeFile(target + "/page.html", "old page");
        writeFile(target + "/.notes.txt", "notes");
        writeFile(target + "/linked.png", "linked from here");
        writeFile(target + "/pictures/cat.png", "cat");
        QFile::link(target + "/pictures", target + "/shortcut");
      }
      const auto visible = [&] {
        return QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
      };
      const QStringList before = entries(target);
      const QStringList visibleBefore = visible();
      {
        FolderBuild build(target, notes());
        ASSERT_EQ(FolderBuild::Start::Ready, build.start());
        writeFile(build.path() + "/page.html", "new page");
        writeFile(build.path() + "/picture.png", "PNG");
        // Its work is hidden until then.
        EXPECT_EQ(visibleBefore, visible());
        if (putInPlace) {
          // Two files are placed, page.html and picture.png; "linked.png" is named so that it
          // survives.
          const Placed placed = build.putInPlace("page.html", {"linked.png"});
          EXPECT_EQ(State::Done, placed.state) << placed.reason.toStdString();
          EXPECT_EQ(2, placed.filesPlaced);
        }
      }
      // The parent gains "Page" only if it was already there or the build was put in place, so a
      // dropped build of a new folder leaves no trace.
      EXPECT_EQ(existing || putInPlace ? QStringList{"Page"} : QStringList(), entries(parent));
      QStringList expected = before;
      if (putInPlace) {
        // Over an old folder, the kept "linked.png", the subfolder "pictures" and the link
        // "shortcut" remain beside the new files, and ".notes.txt" is gone.
        expected = existing ? QStringList{"linked.png", "page.html", "picture.png", "pictures",
                                          "shortcut"}
                            : QStringList{"page.html", "picture.png"};
      }
      EXPECT_EQ(expected, entries(target));
      if (existing || putInPlace) {
        EXPECT_EQ(putInPlace ? "new page" : "old page", readFile(target + "/page.html"));
      }
      if (existing) {
        EXPECT_EQ("cat", readFile(target + "/pictures/cat.png"));
      }
      EXPECT_EQ(QStringList(), entries(notes()));
    }
  }
}

// Two builds of a new folder at once: the second is told the first made it, and spoils nothing.
TEST_F(FolderBuildTest, ASecondBuildOfTheSameNewFolderAtOnceIsToldSoAndSpoilsNothing) {
  const QString parent = testing_support::testRoot() + "/web";
  QDir().mkpath(parent);
  {
    FolderBuild first(parent + "/New", notes());
    writeFile(first.path() + "/page.html", "first");
    // The second build starts while the first has not yet been placed, so both write into the same
    // new target.
    FolderBuild second(parent + "/New", notes());
    ASSERT_EQ(FolderBuild::Start::Ready, second.start());
    writeFile(second.path() + "/page.html", "second");
    EXPECT_EQ(State::Done, first.putInPlace("page.html", {}).state);
    const Placed clashed = second.putInPlace("page.html", {});
    // The clash leaves the folder as the first build made it.
    EXPECT_EQ(State::Unchanged, clashed.state);
    EXPECT_TRUE(clashed.clash);
  }
  EXPECT_EQ("first", readFile(parent + "/New/page.html"));
}

}  // namespace
}  // namespace platform::files
