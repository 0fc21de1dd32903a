/*
 * Drives the editor window through a test runtime whose interaction object answers folder, file,
 * input and message prompts from queued answers in order and records every prompt. It then checks
 * what Save As HTML, Preview and Exit leave on disk and which message they show. Each test usually
 * fills the document with writeDocument, picks a parent folder and clicks a button; the page goes
 * into a folder named after the paper title, as click_me.html beside copies of the linked files.
 * The tests cover replacing an earlier page only on Yes and refusing folders that hold other
 * files. They also cover titles that are not plain folder names, failures that must leave earlier
 * pages as they were, a rival build in progress, a full disk, copying with progress and stopping,
 * and Exit's cleanup.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

#include "platform/files/folder_build.h"
#include "platform/files/locations.h"
#include "support/file_size_limit.h"
#include "support/fixture.h"
#include "webpage/editor_window.h"
#include "webpage/page_folder.h"
#include "webpage/webloom.h"

namespace {

using testing_support::entries;
using testing_support::PromptKind;
using webpage::EditorWindow;

// Asked when the page folder already exists; Yes empties it and saves, No stops the save.
const QString kExists =
    "This folder already exists. Do you want to empty it and save your new files in it?";

class PageSavingTest : public testing_support::RuntimeTest {
 protected:
  // Looked up on each call, since Exit unloads the form.
  EditorWindow& editor() { return webloom.forms().get<EditorWindow>(); }
  QString path(const QString& name) const {
    return QDir(testing_support::testRoot()).filePath(name);
  }
  std::vector<testing_support::Prompt> messages() const {
    return interaction->prompts(PromptKind::MessageBox);
  }
  // An empty string when no message box has been shown yet.
  QString lastMessage() const { return messages().empty() ? QString() : messages().back().text; }
  // The inode shows whether a folder stayed in place rather than being swapped for a new one; a
  // failed stat leaves 0.
  static ino_t inode(const QString& file) {
    struct stat status {};
    ::stat(QFile::encodeName(file).constData(), &status);
    return status.st_ino;
  }

  // A document "My dog Rex." with "Rex" linked to a picture, and the three fields filled.
  void writeDocument() {
    // Selection 7 with length 3 covers "Rex", and the queued answer makes the link button link it
    // to the picture; "My Dog" becomes the page folder's name.
    picture = writeFile("pictures/rex.jpg", "JPEG");
    editor().textBox->setText("My dog Rex.");
    editor().textBox->setSelStart(7);
    editor().textBox->setSelLength(3);
    interaction->answerSave(picture);
    editor().linkButton->click();
    editor().titleBarBox->setText("Class 5");
    editor().paperTitleBox->setText("My Dog");
    editor().authorBox->setText("Ann Lee");
  }

  // Save As HTML into a new page folder in `folder`, acknowledging the message that follows.
  void saveInto(const QString& folder) {
    // The parent is made first so the answered folder exists.
    QDir().mkpath(folder);
    // The one OK answers the message shown after the save, so this suits saves where no replace
    // question comes first.
    interaction->answerFolder(folder).answerMessage(platform::vbOK);
    editor().saveHtmlButton->click();
  }

  webpage::Webloom webloom{*runtime};
  QString picture;
};

// The bytes of click_me.html after writeDocument, with the picture linked by file name only and
// the CRLF that ends the page file.
const QByteArray kPage =
    "<!DOCTYPE HTML PUBLIC\"-//W3CDTD HTML 3.0//EN\"><HTML><HEAD><TITLE>Class 5</TITLE></HEAD>"
    "<BODY VLINK=\"BLUE\"><H1><CENTER><FONT COLOR=\"#0000CD\">My Dog</FONT></CENTER></H1>"
    "<H2><CENTER><FONT COLOR=\"#DC143C\">Ann Lee</FONT></CENTER></H2>"
    "<P>My dog <A HREF=\"rex.jpg\">Rex</A>.</P></BODY></HTML>\r\n";

TEST_F(PageSavingTest, SaveAsHtmlWritesThePageAndCopiesTheLinkedFiles) {
  writeDocument();
  saveInto(path("web"));
  EXPECT_EQ("Please select a folder.", interaction->prompts(PromptKind::Folder).back().title);
  EXPECT_EQ(kPage, readFile(path("web/My Dog/click_me.html")));
  EXPECT_EQ("JPEG", readFile(path("web/My Dog/rex.jpg")));
  // A first save puts the folder name between double dashes; replacing an earlier page uses single
  // dashes (see the second test).
  EXPECT_EQ("Your web page was successfully created. Your new folder --My Dog-- was placed into " +
                path("web") + ".",
            lastMessage());
  // Style 0 is a plain OK box; elsewhere 4 is Yes/No, 16 critical, 64 information and 36 a Yes/No
  // question, following the Visual Basic MsgBox values.
  EXPECT_EQ(0, messages().back().style);
  // Open to others as any folder the user makes.
  EXPECT_TRUE(QFileInfo(path("web/My Dog")).permissions() & QFileDevice::ReadOther);
}

TEST_F(PageSavingTest, AnEarlierPageIsReplacedOnlyWhenTheUserAgrees) {
  writeDocument();
  saveInto(path("web"));
  writeFile("web/My Dog/old.txt", "old");
  writeFile("web/My Dog/extra/keep.txt", "kept");

  // Answers are used in order: No to the replace question, then OK to the failure message that
  // follows.
  interaction->answerFolder(path("web"))
      .answerMessage(platform::vbNo)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  // The replace question comes just before that failure message.
  EXPECT_EQ(kExists, messages()[messages().size() - 2].text);
  EXPECT_EQ(4, messages()[messages().size() - 2].style);
  EXPECT_EQ(
      "There was a problem creating your web page. Your files were not saved. Please try again.",
      lastMessage());
  EXPECT_EQ(16, messages().back().style);
  EXPECT_TRUE(QFileInfo::exists(path("web/My Dog/old.txt")));

  interaction->answerFolder(path("web"))
      .answerMessage(platform::vbYes)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  // The folder is emptied of its other files, never of its folders.
  EXPECT_EQ((QStringList{"click_me.html", "extra", "rex.jpg"}), entries(path("web/My Dog")));
  EXPECT_EQ("kept", readFile(path("web/My Dog/extra/keep.txt")));
  EXPECT_EQ(kPage, readFile(path("web/My Dog/click_me.html")));
  EXPECT_EQ("Your web page was successfully created. Your new folder -My Dog- was placed into " +
                path("web") + ".",
            lastMessage());
}

TEST_F(PageSavingTest, AReSaveDropsUnlinkedFilesKeepsSubfoldersAndClearsWhatCutShortSavesLeft) {
  writeDocument();
  // The audio is linked over "dog" (positions 3 to 5) as well as the picture over "Rex".
  const QString audio = writeFile("sounds/bark.wav", "WAV");
  editor().textBox->setSelStart(3);
  editor().textBox->setSelLength(3);
  interaction->answerSave(audio);
  editor().linkButton->click();
  saveInto(path("web"));
  const QString page = path("web/My Dog");
  EXPECT_EQ("WAV", readFile(page + "/bark.wav"));
  writeFile("web/My Dog/cd/photo.jpg", "CD");
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                        QFileDevice::ExeOther;
  // A read-only subfolder can't be rewritten, so the save can succeed only by leaving cd where it
  // is.
  QFile::setPermissions(page + "/cd", readOnly);
  // What saves cut short left, beside the page folder and inside it.
  writeFile("web/.My Dog-new-Ab12Cd/click_me.html", "half");
  writeFile("web/My Dog/.My Dog-new-Ij56Kl/rex.jpg", "half");
  const ino_t folder = inode(page);
  const ino_t cd = inode(page + "/cd");

  // "dog" is no longer linked.
  editor().textBox->setSelStart(5);
  // The caret at 5 lies in the "dog" link, so the delete button removes that link.
  editor().deleteLinkButton->click();
  editor().titleBarBox->setText("Class 6");
  interaction->answerFolder(path("web"))
      .answerMessage(platform::vbYes)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_TRUE(lastMessage().startsWith("Your web page was successfully created."));
  EXPECT_TRUE(readFile(page + "/click_me.html").contains("<TITLE>Class 6</TITLE>"));
  // The leftover beside the page folder is gone.
  EXPECT_EQ(QStringList{"My Dog"}, entries(path("web")));
  // bark.wav is dropped because nothing links it now, and the leftover inside is gone too.
  EXPECT_EQ((QStringList{"cd", "click_me.html", "rex.jpg"}), entries(page));
  // The folder and its subfolder stay where they are, so neither needs to be movable.
  EXPECT_EQ(folder, inode(page));
  EXPECT_EQ(cd, inode(page + "/cd"));
  EXPECT_FALSE(QFile::permissions(page + "/cd") & QFileDevice::WriteOwner);
  EXPECT_EQ("CD", readFile(page + "/cd/photo.jpg"));
  EXPECT_EQ("JPEG", readFile(page + "/rex.jpg"));
  // Owner write permission is restored so the folder can be deleted later.
  QFile::setPermissions(page + "/cd", readOnly | QFileDevice::WriteOwner);
}

TEST_F(PageSavingTest, AFolderOfTheTitlesNameThatHoldsOtherFilesIsNeverEmptied) {
  writeDocument();
  writeFile("Documents/My Dog/homework.txt", "my homework");
  writeFile("Documents/My Dog/maths/sums.txt", "1+1");
  interaction->answerFolder(path("Documents")).answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  // A single message: the folder holds other files, so no replace question is asked.
  ASSERT_EQ(1u, messages().size());
  EXPECT_EQ("A folder called \"My Dog\" is already in " + path("Documents") +
                " and holds other files, so your web page was not saved there and nothing was "
                "changed. Please give your paper another title, or choose another folder.",
            lastMessage());
  EXPECT_EQ(platform::vbExclamation, messages().back().style);
  EXPECT_EQ((QStringList{"homework.txt", "maths"}), entries(path("Documents/My Dog")));
  EXPECT_EQ("my homework", readFile(path("Documents/My Dog/homework.txt")));
  EXPECT_EQ("1+1", readFile(path("Documents/My Dog/maths/sums.txt")));

  // A file of that name is left alone too.
  writeFile("Files/My Dog", "a file");
  interaction->answerFolder(path("Files")).answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_TRUE(lastMessage().startsWith("A file called \"My Dog\" is already in " + path("Files")))
      << lastMessage().toStdString();
  EXPECT_EQ("a file", readFile(path("Files/My Dog")));

  // An empty folder of that name loses nothing and is asked about as before.
  QDir().mkpath(path("Empty/My Dog"));
  interaction->answerFolder(path("Empty"))
      .answerMessage(platform::vbYes)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_EQ(kPage, readFile(path("Empty/My Dog/click_me.html")));

  // Where Preview builds, such a folder is left alone too.
  writeFile("preview/My Dog/notes.txt", "notes");
  // Preview asks for no folder, so only the OK for the refusal is queued.
  interaction->answerMessage(platform::vbOK);
  editor().previewButton->click();
  EXPECT_TRUE(lastMessage().startsWith("A folder called \"My Dog\""))
      << lastMessage().toStdString();
  EXPECT_FALSE(lastMessage().contains("folder.")) << "Preview has no folder to choose";
  // shell->opened records the pages opened; empty means Preview stopped before opening anything.
  EXPECT_TRUE(shell->opened.isEmpty());
  EXPECT_EQ(QStringList{"notes.txt"}, entries(platform::locations::previewFolder() + "/My Dog"));
}

TEST_F(PageSavingTest, EmptyingTheFolderKeepsTheFilesThePageLinksFromIt) {
  writeDocument();
  saveInto(path("web"));
  // Linking a file that sits in the page folder itself.
  const QString inside = writeFile("web/My Dog/dog.png", "PNG");
  editor().textBox->setSelStart(3);
  editor().textBox->setSelLength(3);
  interaction->answerSave(inside);
  editor().linkButton->click();
  interaction->answerFolder(path("web"))
      .answerMessage(platform::vbYes)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_EQ("PNG", readFile(inside));
  EXPECT_EQ("JPEG", readFile(path("web/My Dog/rex.jpg")));
  EXPECT_TRUE(lastMessage().startsWith("Your web page was successfully created."));
}

TEST_F(PageSavingTest, MissingTitleAndAuthorAreAskedForAndAnEmptyAnswerStops) {
  editor().textBox->setText("Text.");
  // The title is asked for first, then the author; the empty author answer stops the save before
  // any folder prompt.
  interaction->answerInput("Trees").answerInput("");
  editor().saveHtmlButton->click();
  const auto inputs = interaction->prompts(PromptKind::InputBox);
  ASSERT_EQ(2u, inputs.size());
  EXPECT_EQ("Title / Folder To Save In", inputs[0].title);
  EXPECT_EQ("Enter the author's name.", inputs[1].title);
  EXPECT_EQ("Enter the author's first, then last name.", inputs[1].text);
  // The title answer is written back into the paper title box.
  EXPECT_EQ("Trees", editor().paperTitleBox->Text());
  EXPECT_TRUE(interaction->prompts(PromptKind::Folder).empty());

  editor().textBox->setText("");
  interaction->answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_EQ("You must enter text before you can save a file.", lastMessage());
  EXPECT_EQ(64, messages().back().style);
}

TEST_F(PageSavingTest, ATitleThatIsNoPlainFolderNameIsRefused) {
  editor().textBox->setText("Text.");
  editor().authorBox->setText("Ann");
  // Dot names, blanks, either slash and control characters are each refused for both Save and
  // Preview, before any folder prompt; two OKs are queued, one per click.
  for (const QString& title :
       {QString(".."), QString("."), QString("   "), QString("a/b"), QString("..\\up"),
        QString("tab\there")}) {
    editor().paperTitleBox->setText(title);
    interaction->answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    editor().saveHtmlButton->click();
    EXPECT_TRUE(lastMessage().contains("name of the folder")) << title.toStdString();
    editor().previewButton->click();
    EXPECT_TRUE(lastMessage().contains("name of the folder")) << title.toStdString();
  }
  EXPECT_TRUE(interaction->prompts(PromptKind::Folder).empty());
  EXPECT_TRUE(shell->opened.isEmpty());
  // The refused previews leave the preview folder empty.
  EXPECT_EQ(QStringList(), entries(platform::locations::previewFolder()));
}

// Each failure says what happened, and nothing is left in the chosen folder.
TEST_F(PageSavingTest, AFailedSaveSaysWhyAndLeavesNothingBehind) {
  writeDocument();
  const QString notAFolder = writeFile("plain.txt", "x");
  // The chosen folder is a plain file, so making the page folder in it fails with the system's
  // reason in the message.
  interaction->answerFolder(notAFolder).answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_EQ("The folder " + notAFolder + "/My Dog could not be created: not a directory. Your "
            "files were not saved.",
            lastMessage());

  // With the picture gone, the copy fails: each missing file gets its own CRLF-ended line, and
  // nothing is left in web.
  QFile::remove(picture);
  saveInto(path("web"));
  EXPECT_EQ("These linked files could not be copied into the folder of your web page:\r\n" +
                picture + ": it is not there\r\nYour files were not saved.",
            lastMessage());
  EXPECT_EQ(QStringList(), entries(path("web")));

  // 300 characters is over the 255-character name limit, so the title is refused before any folder
  // prompt.
  editor().paperTitleBox->setText(QString(300, 'a'));
  interaction->answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_TRUE(lastMessage().contains("too long to name a folder: a folder name may be at most 255 "
                                     "characters long"))
      << lastMessage().toStdString();
  // Only the first two saves asked for a folder.
  EXPECT_EQ(2u, interaction->prompts(PromptKind::Folder).size());
}

// Another copy of Webloom saving into the same folder is said to be doing so; its work and the
// earlier page stay as they are.
TEST_F(PageSavingTest, ASaveIntoAFolderAnotherSaveIsWritingIsToldSo) {
  writeDocument();
  saveInto(path("web"));
  // other is a build of the same page folder, held open for the whole test and writing its own
  // click_me.html.
  platform::files::FolderBuild other(path("web/My Dog"), path("notes"));
  writeFile(QDir(testing_support::testRoot()).relativeFilePath(other.path()) + "/click_me.html",
            "the other page");
  interaction->answerFolder(path("web"))
      .answerMessage(platform::vbYes)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  // The save is refused with its own message and does not touch the earlier page.
  EXPECT_EQ("Another copy of Webloom is saving a web page into the folder " + path("web/My Dog") +
                " right now. Your files were not saved. Please try again when it is done.",
            lastMessage());
  EXPECT_EQ(kPage, readFile(path("web/My Dog/click_me.html")));
  // The other build can still finish afterwards and place its page, so the refused save left its
  // work untouched.
  EXPECT_EQ(platform::files::Placed::State::Done, other.putInPlace("click_me.html", {}).state);
  EXPECT_EQ("the other page", readFile(path("web/My Dog/click_me.html")));
}

TEST_F(PageSavingTest, AFailedSaveOverAnEarlierPageLeavesItAndItsFilesAsTheyWere) {
  writeDocument();
  saveInto(path("web"));
  editor().textBox->setSelStart(0);
  // New text goes at the start; removing the picture makes the replacing save fail at the copy
  // step.
  editor().textBox->setSelText("New words. ");
  QFile::remove(picture);
  interaction->answerFolder(path("web"))
      .answerMessage(platform::vbYes)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_TRUE(lastMessage().endsWith(
      "\r\nThe web page saved there before and its files were left as they were."))
      << lastMessage().toStdString();
  EXPECT_EQ(kPage, readFile(path("web/My Dog/click_me.html")));
  EXPECT_EQ("JPEG", readFile(path("web/My Dog/rex.jpg")));
  // No build folder is left beside the page folder.
  EXPECT_EQ(QStringList{"My Dog"}, entries(path("web")));

  // A page file that is a folder blocks the new page; nothing of the earlier one goes.
  writeFile("pictures/rex.jpg", "JPEG");
  // click_me.html is a folder here, which blocks writing the page; notes.txt surviving shows
  // nothing was emptied before the failure.
  writeFile("old/My Dog/click_me.html/index.txt", "x");
  writeFile("old/My Dog/notes.txt", "notes");
  interaction->answerFolder(path("old"))
      .answerMessage(platform::vbYes)
      .answerMessage(platform::vbOK);
  editor().saveHtmlButton->click();
  EXPECT_TRUE(lastMessage().contains("holds a folder called \"click_me.html\""))
      << lastMessage().toStdString();
  EXPECT_EQ("notes", readFile(path("old/My Dog/notes.txt")));
  EXPECT_EQ(QStringList{"My Dog"}, entries(path("old")));
}

TEST_F(PageSavingTest, OnAFullDiskTheEarlierPageStaysAndTheAdviceFitsSaveOrPreview) {
  writeDocument();
  saveInto(path("web"));
  // The preview made here gives the preview pass below an earlier page to keep.
  editor().previewButton->click();
  // 8000 characters make the page file bigger than the 4096-byte limit below.
  editor().textBox->setText(QString(8000, 'w'));
  for (const bool preview : {false, true}) {
    const QString parent = preview ? platform::locations::previewFolder() : path("web");
    {
      // fullDisk stands for a full disk only within this block.
      const testing_support::FileSizeLimit fullDisk(4096);
      if (!preview) interaction->answerFolder(parent);
      // Yes answers the replace question and OK the failure message.
      interaction->answerMessage(platform::vbYes).answerMessage(platform::vbOK);
      (preview ? editor().previewButton : editor().saveHtmlButton)->click();
    }
    // Neither pass suggests saving somewhere else; only Preview gets advice to try Preview again.
    EXPECT_FALSE(lastMessage().contains("somewhere else")) << preview;
    EXPECT_EQ(preview, lastMessage().contains("Make room on the disk, then try Preview again."))
        << lastMessage().toStdString();
    EXPECT_EQ(kPage, readFile(parent + "/My Dog/click_me.html"));
    EXPECT_EQ((QStringList{"click_me.html", "rex.jpg"}), entries(parent + "/My Dog"));
    EXPECT_EQ(QStringList{"My Dog"}, entries(parent));
  }
  // Only the first preview opened a page.
  EXPECT_EQ(1, shell->opened.size());
}

TEST_F(PageSavingTest, LinkedFilesAreCopiedInPartsThatShowProgressAndCanBeStopped) {
  writeDocument();
  saveInto(path("web"));
  // 3 << 20 is 3 MiB, copied in parts, with at least four progress calls expected below.
  const qsizetype size = 3 << 20;
  webpage::BuiltPage page{"<P>New</P>", {{writeFile("pictures/big.bin", QByteArray(size, 'x')),
                                          "big.bin"}}};
  std::vector<qsizetype> told;
  // The callback gets the bytes done and the total, which is the size of big.bin; returning true
  // lets the copy go on.
  EXPECT_TRUE(webpage::WritePageFolder(page, path("web/My Dog"), false,
                                       [&](qsizetype done, qsizetype total) {
                                         EXPECT_EQ(size, total);
                                         told.push_back(done);
                                         return true;
                                       })
                  .saved);
  EXPECT_GE(told.size(), 4u);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  // Progress never goes back and ends at the full size.
  EXPECT_EQ(size, told.back());

  page.html = "<P>Newer</P>";
  const webpage::PageWriting stopped =
      webpage::WritePageFolder(page, path("web/My Dog"), false,
                               [](qsizetype done, qsizetype) { return done == 0; });
  EXPECT_TRUE(stopped.message.startsWith("The copying of the linked files was stopped."));
  // A stopped save keeps the earlier page and files, and leaves no build folder in web.
  EXPECT_EQ("<P>New</P>\r\n", readFile(path("web/My Dog/click_me.html")));
  EXPECT_EQ((QStringList{"big.bin", "click_me.html"}), entries(path("web/My Dog")));
  EXPECT_EQ(QStringList{"My Dog"}, entries(path("web")));
}

// --- Preview and Exit ------------------------------------------------------------------------

TEST_F(PageSavingTest, PreviewBuildsInThePreviewFolderAndOpensThePage) {
  writeDocument();
  editor().previewButton->click();
  // Preview builds in the preview folder with no folder prompt and opens the page with no message.
  const QString folder = platform::locations::previewFolder() + "/My Dog";
  EXPECT_EQ(kPage, readFile(folder + "/click_me.html"));
  EXPECT_EQ("JPEG", readFile(folder + "/rex.jpg"));
  EXPECT_EQ(QStringList{folder + "/click_me.html"}, shell->opened);
  EXPECT_TRUE(messages().empty());

  // Again: the folder exists. No keeps it; Yes rebuilds it and opens the page again.
  interaction->answerMessage(platform::vbNo).answerMessage(platform::vbOK);
  editor().previewButton->click();
  EXPECT_EQ("Your files were not saved.", lastMessage());
  EXPECT_EQ(16, messages().back().style);
  EXPECT_EQ(1, shell->opened.size());
  // Yes rebuilds with no further message, so the question is the last one shown, and the page
  // opens a second time.
  interaction->answerMessage(platform::vbYes);
  editor().previewButton->click();
  EXPECT_EQ(kExists, lastMessage());
  EXPECT_EQ(2, shell->opened.size());

  editor().textBox->setText("");
  interaction->answerMessage(platform::vbOK);
  editor().previewButton->click();
  EXPECT_EQ("You must enter text before you can preview a file.", lastMessage());
}

TEST_F(PageSavingTest, ExitRemovesThisRunsPreviewFoldersAndEmptiesTheClipboard) {
  // Text on the clipboard is kept until Exit is confirmed.
  clipboard->SetText("***My dog Rex.");
  writeDocument();
  editor().previewButton->click();
  // A second title gives a second preview folder made in this run.
  editor().paperTitleBox->setText("Other");
  editor().previewButton->click();
  const QString root = platform::locations::previewFolder();
  // A preview folder this run did not make, which Exit must keep.
  writeFile("preview/Not Mine/click_me.html", "kept");

  // Exit asks first; No keeps the window loaded and the clipboard as it was.
  interaction->answerMessage(platform::vbNo);
  editor().exitButton->click();
  EXPECT_EQ("Exit Webloom?", messages().back().text);
  EXPECT_EQ(36, messages().back().style);
  EXPECT_EQ("Webloom", messages().back().title);
  EXPECT_TRUE(webloom.forms().isLoaded<EditorWindow>());
  EXPECT_EQ("***My dog Rex.", clipboard->text);

  interaction->answerMessage(platform::vbYes);
  editor().exitButton->click();
  // Events are processed so the form can unload after Yes.
  processEvents();
  EXPECT_FALSE(webloom.forms().isLoaded<EditorWindow>());
  EXPECT_EQ("", clipboard->text);
  // Both preview folders this run made are gone; the other one stays.
  EXPECT_EQ(QStringList{"Not Mine"}, entries(root));
  EXPECT_EQ("kept", readFile(root + "/Not Mine/click_me.html"));
}

}  // namespace
