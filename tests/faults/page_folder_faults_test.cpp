// Webloom's page folder saved for the first time and over an earlier page, with a fault at each
// of its file calls, and cut short before each of them.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "faults/file_faults.h"
#include "support/fixture.h"
#include "webpage/editor_window.h"
#include "webpage/page_folder.h"
#include "webpage/webloom.h"

namespace {

using faults::Fault;
using faults::FileCall;
using Snapshot = std::map<QString, QByteArray>;

class PageFolderFaults : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    page.html = "<P>The new page</P>";
    page.copies = {{writeFile("sources/audio.txt", "new audio"), "audio.txt"},
                   {writeFile("sources/author.txt", "new author"), "author.txt"}};
  }

  // A folder to save into, holding an earlier page when asked: its page, the two linked files,
  // a file the new page does not link and a subfolder.
  QString prepare(const QString& name, bool earlier) {
    const QString web = testing_support::testRoot() + "/" + name;
    QDir().mkpath(web);
    if (earlier) {
      for (const auto& [file, bytes] :
           {std::pair("click_me.html", "<P>The old page</P>\r\n"), {"audio.txt", "old audio"},
            {"author.txt", "old author"}, {"unlinked.jpg", "old picture"},
            {"pictures/cat.png", "cat"}}) {
        writeFile(name + "/My Page/" + file, bytes);
      }
    }
    return web;
  }

  webpage::PageWriting save(const QString& web) {
    return webpage::WritePageFolder(page, web + "/My Page", false,
                                    [](qsizetype, qsizetype) { return true; });
  }

  // What Webloom does when it starts.
  void startWebloom() {
    webpage::Webloom webloom(*runtime);
    webloom.forms().get<webpage::EditorWindow>();
  }

  static Snapshot visible(const Snapshot& files) {
    Snapshot shown;
    for (const auto& [path, bytes] : files) {
      if (!path.startsWith('.') && !path.contains("/.")) shown.emplace(path, bytes);
    }
    return shown;
  }

  static QStringList unfinishedNotes() {
    return testing_support::entries(testing_support::testRoot() + "/unfinished page saves");
  }

  webpage::BuiltPage page;
};

// The call at which the new page stands in its folder, and the last of the sync that makes that
// sure.
struct Milestones {
  std::size_t placed = 0;
  std::size_t confirmed = 0;
};

Milestones milestones(const std::vector<FileCall>& calls, bool earlier) {
  Milestones found;
  for (const FileCall& call : calls) {
    // The shim names a rename by the path it moves.
    const bool fromWorkingFolder = call.path.find("/.My Page-new-") != std::string::npos;
    const bool pageInPlace =
        fromWorkingFolder && (earlier ? call.function == "rename" &&
                                            call.path.ends_with("/click_me.html")
                                      : call.function == "renameat2");
    if (pageInPlace) found.placed = call.index;
    if (found.placed != 0 && found.confirmed == 0 && call.index > found.placed &&
        call.function == "fsync") {
      found.confirmed = call.index;
    }
  }
  // The sync of a folder opened for it ends with its close.
  const FileCall& next = calls.at(found.confirmed + 1);
  if (next.function == "close" && next.path == calls.at(found.confirmed).path) ++found.confirmed;
  return found;
}

// One row per fault point: the folder holds the earlier page or the whole new one (a replacement
// cut short is completed by the next start), the save says truly what became of it, and the
// next save leaves nothing hidden.
TEST_F(PageFolderFaults, EveryFileCallOfAFirstSaveAndAReSaveFailsOrIsCutShortInTurn) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier page" : "a first save");
    Snapshot before, after;
    Milestones at;
    std::optional<webpage::PageWriting> written;
    int row = 0;
    faults::walkFaultPoints(
        {.prepare = [&] {
           written.reset();
           const QString web = prepare(QStringLiteral("row%1-%2").arg(earlier).arg(row++), earlier);
           before = faults::snapshot(web);
           return web;
         },
         .save = [&](const QString& web) {
           written = save(web);
           return written->saved ? QString() : written->message;
         },
         .probed = [&](const QString& web, const std::vector<FileCall>& calls) {
           after = faults::snapshot(web);
           at = milestones(calls, earlier);
           ASSERT_GT(at.confirmed, at.placed);
         },
         .check = [&](const QString& web, const faults::FaultPoint& point) {
           const FileCall& call = point.call;
           if (point.fault == Fault::Kill) {
             startWebloom();
             const Snapshot now = faults::snapshot(web);
             EXPECT_TRUE(now == before || now == after) << call.index;
             EXPECT_EQ(QStringList(), unfinishedNotes());
           } else {
             ASSERT_TRUE(written);
             const QString message = written->message;
             const Snapshot now = visible(faults::snapshot(web));
             const bool removal = call.function == "unlink" && call.index > at.placed &&
                                  call.index < at.confirmed;
             EXPECT_EQ(written->saved, call.index > at.confirmed || removal)
                 << message.toStdString();
             // Every failure says why (and a full disk as such).
             EXPECT_TRUE(written->saved || !message.isEmpty());
             if (written->saved) {
               Snapshot expected = after;
               if (removal) expected.emplace("My Page/unlinked.jpg", "old picture");
               EXPECT_EQ(expected, now);
               EXPECT_EQ(removal, message.contains("unlinked.jpg: ")) << message.toStdString();
             } else if (now == visible(before)) {
               EXPECT_EQ(earlier, message.endsWith("were left as they were."))
                   << message.toStdString();
             } else {
               EXPECT_TRUE(message.contains("Webloom will finish") ||
                           message.contains("did not confirm"))
                   << message.toStdString();
               startWebloom();
               EXPECT_EQ(after, faults::snapshot(web));
             }
           }
           // The next save completes what is left and leaves nothing hidden.
           EXPECT_TRUE(save(web).saved);
           EXPECT_EQ(after, faults::snapshot(web));
           EXPECT_EQ(QStringList(), unfinishedNotes());
         }});
  }
}

}  // namespace
