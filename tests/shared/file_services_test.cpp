/*
 * Tests the shared file helpers against real files under the fixture's test root. Covered are
 * folder browsing through the scripted interaction, pattern copies that count files and report
 * failures, single-file copies that ask before replacing, folder emptying, recursive folder copies
 * with one overwrite question and a progress callback, and folder deletion. Answers are queued on
 * the interaction before a helper runs, and the prompts it raised are checked afterwards through
 * interaction->prompts.
 */
#include "shared/file_services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/windows/program.h"
#include "support/fixture.h"

namespace {

using testing_support::PromptKind;

class FileServicesTest : public testing_support::RuntimeTest {
 protected:
  // Absolute path under the test root for a relative name.
  QString path(const QString& name) const {
    return QDir(testing_support::testRoot()).filePath(name);
  }
  // Its name is the title expected on message boxes raised by the helpers.
  platform::Program program{*runtime, "Lexorama"};
};

// Answers are used in order: the first call gets the folder, and the second gets an empty answer
// and returns empty.
TEST_F(FileServicesTest, BrowseForFolderGivesTheChosenFolderOrNothing) {
  interaction->answerFolder("/home/ann/pages").answerFolder("");
  EXPECT_EQ("/home/ann/pages", shared::BrowseForFolder(*interaction, "Please select a folder."));
  EXPECT_EQ("Please select a folder.", interaction->prompts(PromptKind::Folder).back().title);
  EXPECT_EQ("", shared::BrowseForFolder(*interaction, "Please select a folder."));
}

// The pattern matches case-insensitively, so a.JPG counts, and a directory named like a match is
// skipped, giving 2. No prompt appears when files are found. A missing source yields 0 and a
// message naming the pattern.
TEST_F(FileServicesTest, CopyMatchingFilesCountsTheFilesItCopied) {
  writeFile("from/a.JPG", "a");
  writeFile("from/b.jpg", "b");
  writeFile("from/c.png", "c");
  QDir().mkpath(path("from/folder.jpg"));
  EXPECT_EQ(2, shared::CopyMatchingFiles(program, path("from"), path("to"), "*.jpg"));
  EXPECT_EQ("a", readFile(path("to/a.JPG")));
  EXPECT_EQ("b", readFile(path("to/b.jpg")));
  EXPECT_FALSE(QFileInfo::exists(path("to/c.png")));
  EXPECT_TRUE(interaction->prompts().empty());

  interaction->answerMessage(platform::vbOK);
  EXPECT_EQ(0, shared::CopyMatchingFiles(program, path("missing"), path("to"), "*.gif"));
  EXPECT_EQ("No *.gif files found.", interaction->prompts(PromptKind::MessageBox).back().text);
  EXPECT_EQ("Lexorama", interaction->prompts(PromptKind::MessageBox).back().title);
}

// A directory at the target path makes the a.jpg copy fail, so the count is 1 and failure holds
// the file name, a colon and the reason. CopyFileWhole returns its reason string directly, here
// for a missing source.
TEST_F(FileServicesTest, ACopyThatFailsSaysWhyAfterTheFileName) {
  writeFile("from/a.jpg", "a");
  writeFile("from/b.jpg", "b");
  QDir().mkpath(path("to/a.jpg/inside"));
  EXPECT_EQ("it is not there", shared::CopyFileWhole(path("from/gone.jpg"), path("to/gone.jpg")));
  QString failure;
  EXPECT_EQ(1, shared::CopyMatchingFiles(program, path("from"), path("to"), "*.jpg", &failure));
  EXPECT_EQ("a.jpg: is a directory", failure);
  EXPECT_EQ("b", readFile(path("to/b.jpg")));
}

// With false as the last argument, an existing target brings a Yes/No message: No keeps the old
// bytes and Yes overwrites them; true replaces without asking. A missing source or target folder
// gives false and creates no file.
TEST_F(FileServicesTest, ShellFileCopyAsksBeforeReplacingUnlessToldNotTo) {
  const QString source = writeFile("song.wav", "new");
  const QString target = writeFile("page/song.wav", "old");
  interaction->answerMessage(platform::vbNo);
  EXPECT_FALSE(shared::ShellFileCopy(program, source, target, false));
  EXPECT_EQ("old", readFile(target));
  interaction->answerMessage(platform::vbYes);
  EXPECT_TRUE(shared::ShellFileCopy(program, source, target, false));
  EXPECT_EQ("new", readFile(target));
  writeFile("song.wav", "newer");
  EXPECT_TRUE(shared::ShellFileCopy(program, source, target, true));
  EXPECT_EQ("newer", readFile(target));

  EXPECT_FALSE(shared::ShellFileCopy(program, path("nothing.wav"), path("page/nothing.wav"), true));
  EXPECT_FALSE(QFileInfo::exists(path("page/nothing.wav")));
  EXPECT_FALSE(shared::ShellFileCopy(program, source, path("no/such/folder/song.wav"), true));
  // A file copied onto itself is left as it is.
  EXPECT_TRUE(shared::ShellFileCopy(program, target, target, false));
  EXPECT_EQ("newer", readFile(target));
}

// Hidden and read-only files are removed too, while subfolders and their files stay. The result is
// true when no files remain, so a second call on a folder holding only sub also gives true, and a
// missing folder gives false.
TEST_F(FileServicesTest, EmptyFolderDeletesFilesOnlyAndSaysWhetherNoneAreLeft) {
  writeFile("pics/a.jpg", "a");
  const QString readOnly = writeFile("pics/.hidden", "h");
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
  writeFile("pics/sub/kept.jpg", "k");
  EXPECT_TRUE(shared::EmptyFolder(path("pics")));
  EXPECT_EQ(QStringList{"sub"},
            QDir(path("pics")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  EXPECT_TRUE(QFileInfo::exists(path("pics/sub/kept.jpg")));
  // A folder holding only folders is already empty of files.
  EXPECT_TRUE(shared::EmptyFolder(path("pics")));
  EXPECT_FALSE(shared::EmptyFolder(path("missing")));
}

// The single question counts conflicts across subfolders, so a.txt and sub/b.txt make 2. No keeps
// existing files but still copies new ones, Cancel changes nothing, and Yes replaces. The link to
// outside is not followed. The callback runs 4 times for this tree, returning false cancels, and a
// missing source gives Failed.
TEST_F(FileServicesTest, CopyFolderContentsAsksOnceAndKeepsOrReplacesAsTold) {
  writeFile("from/a.txt", "new a");
  writeFile("from/sub/b.txt", "new b");
  writeFile("from/c.txt", "new c");
  writeFile("to/a.txt", "old a");
  writeFile("to/sub/b.txt", "old b");
  QFile::link(path("outside"), path("from/link"));
  writeFile("outside/deep.txt", "not followed");

  interaction->answerMessage(platform::vbNo);
  EXPECT_EQ(shared::FolderCopy::Copied,
            shared::CopyFolderContents(program, path("from"), path("to"), {}));
  EXPECT_TRUE(interaction->prompts().back().text.contains("already holds 2 of these files"));
  EXPECT_EQ("old a", readFile(path("to/a.txt")));
  EXPECT_EQ("new c", readFile(path("to/c.txt")));
  EXPECT_FALSE(QFileInfo::exists(path("to/link/deep.txt")));

  interaction->answerMessage(platform::vbCancel);
  EXPECT_EQ(shared::FolderCopy::Cancelled,
            shared::CopyFolderContents(program, path("from"), path("to"), {}));
  EXPECT_EQ("old b", readFile(path("to/sub/b.txt")));

  interaction->answerMessage(platform::vbYes);
  int reports = 0;
  EXPECT_EQ(shared::FolderCopy::Copied,
            shared::CopyFolderContents(program, path("from"), path("to"),
                                       [&reports](qsizetype, qsizetype) { return ++reports > 0; }));
  EXPECT_EQ("new b", readFile(path("to/sub/b.txt")));
  EXPECT_EQ(4, reports);

  EXPECT_EQ(shared::FolderCopy::Cancelled,
            shared::CopyFolderContents(program, path("from"), path("elsewhere"),
                                       [](qsizetype, qsizetype) { return false; }));
  EXPECT_EQ(shared::FolderCopy::Failed,
            shared::CopyFolderContents(program, path("missing"), path("to"), {}));
}

// Links inside the folder are deleted as links, so the file they point to keeps its content.
TEST_F(FileServicesTest, DeleteFolderRemovesLinksWithoutFollowingThem) {
  writeFile("backup/a.txt", "a");
  const QString kept = writeFile("outside/keep.txt", "keep");
  QFile::link(path("outside"), path("backup/folder-link"));
  QFile::link(kept, path("backup/file-link"));
  EXPECT_TRUE(shared::DeleteFolder(path("backup")));
  EXPECT_FALSE(QFileInfo::exists(path("backup")));
  EXPECT_EQ("keep", readFile(kept));
}

}  // namespace
