/*
 * Tests the editor window by driving its buttons, keys and mouse events, then checking the text
 * box, the link table, captions and every prompt that was recorded. A scripted interaction stub
 * stands in for message boxes and file, folder and open dialogs. Each answer is queued before the
 * click that raises the prompt, because the prompt is shown and answered during that click. In the
 * expected strings, a link appears as its words between backquote marks. The link table holds one
 * row per link, in the order the links appear in the text.
 */
#include "webpage/editor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <functional>

#include "platform/files/locations.h"
#include "platform/system/runtime_library.h"
#include "shared/about_box.h"
#include "support/fixture.h"
#include "webpage/author_audio_dialog.h"
#include "webpage/webloom.h"

namespace {

using platform::RichTextBox;
using testing_support::PromptKind;
using webpage::AuthorAudioDialog;
using webpage::EditorWindow;

// Fixture that builds one Webloom on the runtime given by the base class. It adds helpers to
// select text, read its look, find messages and link a selection.
class EditorWindowTest : public testing_support::RuntimeTest {
 protected:
  // Looked up in the form registry on every call instead of being kept in a member.
  EditorWindow& editor() { return webloom.forms().get<EditorWindow>(); }
  RichTextBox* box() { return editor().textBox; }
  // The start is set first so the length is applied from the new start.
  void select(int start, int length) {
    box()->setSelStart(start);
    box()->setSelLength(length);
  }
  using Look = std::pair<RichTextBox::Tri, QColor>;
  // How the characters at start..start+length look: underlined or not, and their colour.
  Look look(int start, int length) {
    // Reading the look moves the selection, so a later check that depends on the caret must place
    // it again.
    select(start, length);
    return {box()->SelUnderline(), box()->SelColor()};
  }
  // A link is red and underlined; plain text is neither.
  static Look looks(bool asLink) {
    // The colour is built with the platform's colour helper so it compares equal to what SelColor
    // returns.
    return asLink ? Look{RichTextBox::Tri::True, platform::rtl::Color(0xFF0000)}
                  : Look{RichTextBox::Tri::False, platform::rtl::Color(0)};
  }
  QString path(const QString& name) const {
    return QDir(testing_support::testRoot()).filePath(name);
  }
  std::vector<testing_support::Prompt> messages() const {
    return interaction->prompts(PromptKind::MessageBox);
  }
  // Gives an empty string when no message box was shown, so a check on it fails cleanly instead of
  // reading past the end.
  QString lastMessage() const { return messages().empty() ? QString() : messages().back().text; }

  // Links the characters at start..start+length to `file` through Link To Text.
  void link(int start, int length, const QString& file) {
    // The file is queued as the answer to the save dialog that Link To Text opens during the
    // click.
    select(start, length);
    interaction->answerSave(file);
    editor().linkButton->click();
  }

  // Declared as a member so it is built after the base class has set up the runtime it takes.
  webpage::Webloom webloom{*runtime};
};

TEST_F(EditorWindowTest, LoadingTakesTheHandedOverTextAndSizesTheWindow) {
  // Only a clipboard text that starts with the marker is taken in. The marker is dropped from the
  // box but left on the clipboard.
  clipboard->SetText("***My essay.\r\nSecond line.");
  EXPECT_EQ("My essay.\r\nSecond line.", box()->Text());
  EXPECT_EQ("***My essay.\r\nSecond line.", clipboard->text);
  EXPECT_EQ("Webloom", editor().Caption());
  // The width and height checked below are the ones expected for this screen height.
  EXPECT_EQ(768, webloom.ScreenHeightPixels);
  EXPECT_EQ(12000, editor().Width());
  EXPECT_EQ(8745, editor().Height());
  EXPECT_EQ("Assignment  (on title bar)", editor().titleBarLabel->text());
  EXPECT_EQ("Title                (of the paper)", editor().paperTitleLabel->text());
}

TEST_F(EditorWindowTest, AClipboardWithoutTheMarkerLeavesTheBoxEmpty) {
  clipboard->SetText("copied elsewhere");
  EXPECT_EQ("", box()->Text());
}

TEST_F(EditorWindowTest, AHandOverTooLargeForTheBoxIsRefusedAndSaysWhy) {
  // The marker is followed by 20,001 characters. The OK answer is queued for the refusal message
  // this hand-over raises.
  clipboard->SetText("***" + QString(20'001, u'x'));
  interaction->answerMessage(platform::vbOK);
  EXPECT_EQ("", box()->Text());
  EXPECT_EQ("The text handed over on the clipboard by another program was not opened.\r\n" +
                RichTextBox::TooLargeMessage(),
            lastMessage());
}

TEST_F(EditorWindowTest, LinkToTextMarksTheSelectionAndRecordsTheRow) {
  box()->setText("Rex likes his ball.");
  // The blank stays outside the marks: the dialog title keeps it, but the recorded row text does
  // not.
  link(0, 4, "/pics/rex.jpg");  // "Rex " with its trailing blank
  const auto dialog = interaction->prompts(PromptKind::SaveDialog).back().request;
  EXPECT_EQ("Save Link to--->  Rex ", dialog.DialogTitle);
  EXPECT_EQ("All Files (*.*)|*.*", dialog.Filter);
  EXPECT_EQ(4, dialog.Flags);
  EXPECT_EQ("`Rex` likes his ball.", box()->Text());
  ASSERT_EQ(1, editor().links().count());
  EXPECT_EQ("Rex", editor().links().row(0).text);
  EXPECT_EQ("/pics/rex.jpg", editor().links().row(0).filePath);
  // After the opening mark is added, "Rex" begins at index 1.
  EXPECT_EQ(looks(true), look(1, 3));
  // Typing right after the link is plain.
  link(6, 5, "/pics/likes.png");
  box()->setSelText("!");
  EXPECT_EQ("`Rex` `likes`! his ball.", box()->Text());
  EXPECT_EQ(looks(false), look(13, 1));

  // Nothing selected, or the dialog cancelled: nothing changes.
  box()->setSelStart(0);
  // The OK is queued for the information message that explains why nothing was linked.
  interaction->answerMessage(platform::vbOK);
  editor().linkButton->click();
  EXPECT_EQ("You must highlight some text in order to link to it.", lastMessage());
  EXPECT_EQ(platform::vbInformation, messages().back().style);
  // Selects " ba", which is plain text, so only the cancelled dialog keeps it from being linked.
  select(18, 3);
  interaction->cancelSave();
  editor().linkButton->click();
  EXPECT_EQ("`Rex` `likes`! his ball.", box()->Text());
  EXPECT_EQ(2, editor().links().count());
  // Text that is part of a link already is not linked again.
  select(2, 5);
  interaction->answerMessage(platform::vbOK);
  editor().linkButton->click();
  EXPECT_TRUE(lastMessage().contains("part of a link"));
  EXPECT_EQ(2, editor().links().count());
}

TEST_F(EditorWindowTest, AfterLinkToTextWhatIsTypedGoesIntoTheText) {
  // The window is shown and made active so that QApplication::focusWidget reports a widget for the
  // key clicks to reach.
  editor().Show();
  QApplication::setActiveWindow(&editor());
  box()->setText("Rex likes his ball.");
  for (const bool cancelled : {false, true}) {
    // The first pass links "ball" at index 14; the second selects "Rex" and cancels the dialog.
    // Both passes must still return focus to the box.
    cancelled ? select(0, 3) : select(14, 4);
    editor().linkButton->setFocus();  // as the click on it leaves it
    cancelled ? interaction->cancelSave() : interaction->answerSave("/pics/ball.png");
    editor().linkButton->click();
    box()->setSelStart(static_cast<int>(box()->Text().size()));
    // The "s" is sent to whatever widget has focus. It lands in the text only if the button gave
    // focus back to the box.
    QTest::keyClicks(QApplication::focusWidget(), "s");
  }
  EXPECT_EQ("Rex likes his `ball`.ss", box()->Text());
}

TEST_F(EditorWindowTest, TypingAfterALinkIsPlainAndOneUndoTakesTheLinkOff) {
  box()->setText("Rex likes his ball.");
  link(0, 3, "/pics/rex.jpg");
  // The caret comes back to just after the closing mark.
  box()->setSelStart(9);
  box()->setSelStart(5);
  QTest::keyClicks(box(), "s");
  EXPECT_EQ("`Rex`s likes his ball.", box()->Text());
  EXPECT_EQ(looks(false), look(5, 1));

  QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);  // the "s"
  // One undo removes both marks and the link colour together.
  QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);  // the link
  EXPECT_EQ("Rex likes his ball.", box()->Text());
  EXPECT_EQ(looks(false), look(0, 3));
}

TEST_F(EditorWindowTest, TheHundredAndFirstLinkSaysTheTableIsFullAndLeavesTheTextAlone) {
  box()->setText(QString(200, 'a'));
  // Each link turns one "a" into three characters, so the next plain "a" is always 3n. After 100
  // links, indexes 0–299 hold the links and 300–399 are plain.
  for (int n = 0; n < 100; ++n) link(3 * n, 1, "/f.txt");
  const QString before = box()->Text();
  select(300, 1);
  interaction->answerMessage(platform::vbOK);
  editor().linkButton->click();
  // The refusal must come before any marks are added, which is why the text and the count are
  // unchanged.
  EXPECT_TRUE(lastMessage().contains("100 links"));
  EXPECT_EQ(before, box()->Text());
  EXPECT_EQ(100, editor().links().count());

  // With one link deleted the document holds 99, and may take one more.
  box()->setSelStart(16);
  editor().deleteLinkButton->click();
  ASSERT_EQ(before.size() - 2, box()->Text().size());
  EXPECT_EQ(99, editor().links().count());
  const std::size_t messagesBefore = messages().size();
  // With two marks gone, the linked region ends at 297 and index 298 is a plain "a". So 299–300 is
  // a plain "aa", and its link is the last in the text and the last row.
  link(299, 2, "/new.txt");
  // The message count is unchanged because a document holding 99 links accepts a hundredth without
  // a message.
  EXPECT_EQ(messagesBefore, messages().size());
  EXPECT_EQ("`aa`", box()->Text().mid(299, 4));
  ASSERT_EQ(100, editor().links().count());
  EXPECT_EQ("aa", editor().links().row(99).text);
  EXPECT_EQ("/new.txt", editor().links().row(99).filePath);
  select(310, 1);
  interaction->answerMessage(platform::vbOK);
  editor().linkButton->click();
  EXPECT_TRUE(lastMessage().contains("100 links"));
}

TEST_F(EditorWindowTest, ABoxTooFullForTheMarksSaysSoAndLeavesTheWordsUnlinked) {
  QString text;
  while (text.size() < 8'000'000) text += "word ";
  box()->setText(text);
  select(5, 4);
  // The save dialog is answered before the size check runs, so both answers are queued.
  interaction->answerSave("/w.txt").answerMessage(platform::vbOK);
  editor().linkButton->click();
  EXPECT_EQ(RichTextBox::TooLargeMessage(), lastMessage());
  EXPECT_EQ(0, editor().links().count());
  EXPECT_EQ("word word ", box()->Text().left(10));
  EXPECT_EQ(looks(false), look(5, 4));
}

TEST_F(EditorWindowTest, AutoLinkStartsOnlyForSelectionsOfTwoCharactersOrMore) {
  box()->setText("ab cd");
  editor().autoLinkCheck->click();
  EXPECT_EQ("Auto-Link On", editor().autoLinkCheck->text());
  select(0, 1);
  // With one character selected, the mouse-up raises no prompt at all.
  emit box()->MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(interaction->prompts().empty());
  select(3, 2);
  interaction->answerSave("/f/cd.txt");
  emit box()->MouseUp(1, 0, 0, 0);
  EXPECT_EQ("ab `cd`", box()->Text());
  editor().autoLinkCheck->click();
  EXPECT_EQ("Auto-Link Off", editor().autoLinkCheck->text());
  select(0, 2);
  // With Auto-Link off, even a two-character selection is not linked on mouse-up.
  emit box()->MouseUp(1, 0, 0, 0);
  EXPECT_EQ(1, editor().links().count());
}

TEST_F(EditorWindowTest, DeleteLinkTakesApartOnlyTheLinkTheCaretIsIn) {
  box()->setText("a dog b cat");
  link(2, 3, "/d.png");
  link(10, 3, "/c.png");
  ASSERT_EQ("a `dog` b `cat`", box()->Text());
  // Between the two links: nothing happens, the links stay apart.
  box()->setSelStart(8);
  editor().deleteLinkButton->click();
  EXPECT_EQ("a `dog` b `cat`", box()->Text());
  // Before a link, or just after its closing mark: nothing happens either.
  for (const int caret : {0, 2, 7}) {
    box()->setSelStart(caret);
    editor().deleteLinkButton->click();
    EXPECT_EQ("a `dog` b `cat`", box()->Text()) << caret;
  }
  // Inside the first link.
  box()->setSelStart(4);
  editor().deleteLinkButton->click();
  EXPECT_EQ("a dog b `cat`", box()->Text());
  ASSERT_EQ(1, editor().links().count());
  EXPECT_EQ("/c.png", editor().links().row(0).filePath);
  EXPECT_EQ(looks(false), look(2, 3));
}

// After every step the link table holds exactly the links the text shows, each with the file
// chosen for it, and only their words look like links; a link cut or copied is a link again
// where it is pasted.
TEST_F(EditorWindowTest, TheLinksFollowTheTextThroughUndoRedoAndDeleteLink) {
  // Four snapshots of the text that the steps below move between.
  const QString plain = "dog one\r\ndog two";
  const QString first = "`dog` one\r\ndog two";
  const QString both = "`dog` one\r\n`dog` two";
  const QString cut = " one\r\n`dog` two";
  box()->setText(plain);
  using Link = std::pair<QString, QString>;  // the words and the file
  const Link a{"dog", "/a"};
  const Link b{"dog", "/b"};
  // Each press is wrapped in a std::function so it fits the step table. The selection and key are
  // captured by value, so every step keeps its own.
  const auto press = [this](int start, int length, Qt::Key key, Qt::KeyboardModifiers held) {
    return std::function<void()>([=, this] {
      select(start, length);
      QTest::keyClick(box(), key, held);
    });
  };
  const auto undo = press(0, 0, Qt::Key_Z, Qt::ControlModifier);
  const auto redo = press(0, 0, Qt::Key_Y, Qt::ControlModifier);
  // Redo is checked through both Ctrl+Y and Ctrl+Shift+Z.
  const auto redoWithShift = press(0, 0, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  const auto deleteLink = [this] {
    // Index 2 lies inside the first "dog" link whenever both links are present.
    box()->setSelStart(2);
    editor().deleteLinkButton->click();
  };
  // A table of steps, each with an action, the text it must leave and the links that must remain
  // in text order.
  const struct {
    const char* step;
    std::function<void()> act;
    QString text;
    std::vector<Link> links;
  } steps[] = {
      {"link the first dog to a", [&] { link(0, 3, "/a"); }, first, {a}},
      {"undo the link", undo, plain, {}},
      {"redo the link", redo, first, {a}},
      {"undo it again", undo, plain, {}},
      {"link the first dog to b", [&] { link(0, 3, "/b"); }, first, {b}},
      {"link the second dog to a", [&] { link(11, 3, "/a"); }, both, {b, a}},
      {"type in the second link", press(15, 0, Qt::Key_S, Qt::NoModifier),
       "`dog` one\r\n`dogs` two", {b, {"dogs", "/a"}}},
      {"undo the typing", undo, both, {b, a}},
      {"delete the first link", deleteLink, "dog one\r\n`dog` two", {a}},
      {"undo the delete", undo, both, {b, a}},
      {"redo the delete", redoWithShift, "dog one\r\n`dog` two", {a}},
      {"undo the delete again", undo, both, {b, a}},
      {"cut the first link", press(0, 5, Qt::Key_X, Qt::ControlModifier), cut, {a}},
      {"paste it at the end", press(20, 0, Qt::Key_V, Qt::ControlModifier), cut + "`dog`", {a, b}},
      {"paste it at the start", press(0, 0, Qt::Key_Insert, Qt::ShiftModifier), both + "`dog`",
       {b, a, b}},
      {"undo the second paste", undo, cut + "`dog`", {a, b}},
      {"undo the first paste", undo, cut, {a}},
      {"undo the cut", undo, both, {b, a}},
      {"undo the second link", undo, first, {b}},
      {"undo the first link", undo, plain, {}},
      {"nothing more to undo", undo, plain, {}},
  };
  // After each step, the check covers the text, the link rows in order, and the look of every
  // "dog" in the text.
  for (const auto& step : steps) {
    step.act();
    const QString text = box()->Text();
    EXPECT_EQ(step.text, text) << step.step;
    std::vector<Link> links;
    for (int index = 0; index < editor().links().count(); ++index) {
      links.emplace_back(editor().links().row(index).text, editor().links().row(index).filePath);
    }
    EXPECT_EQ(step.links, links) << step.step;
    // Each search starts one past the last hit, so overlapping matches are not skipped.
    for (qsizetype at = text.indexOf("dog"); at >= 0; at = text.indexOf("dog", at + 1)) {
      // The test at > 0 keeps the check from reading before the start of the text.
      const bool linked = at > 0 && text.at(at - 1) == webpage::kLinkMark;
      EXPECT_EQ(looks(linked), look(static_cast<int>(at), 3)) << step.step << " at " << at;
    }
  }
}

// Each link leads to the file chosen for it, and a page copies the files its own text links,
// whatever earlier texts linked or earlier saves did.
TEST_F(EditorWindowTest, APageLinksEachLinkToItsFileAndCopiesOnlyTheFilesOfItsText) {
  const QString a = writeFile("files/a/pic.txt", "A");
  const QString b = writeFile("files/b/pic.txt", "B");
  editor().paperTitleBox->setText("Dogs");
  editor().authorBox->setText("Ann Lee");
  box()->setText("dog one\r\ndog two");
  link(0, 3, a);
  // Undoing the link to a drops that link, so the first "dog" is then linked to b and the second
  // to a.
  QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
  link(0, 3, b);
  link(11, 3, a);
  const auto saveInto = [this](const QString& folder) {
    QDir().mkpath(folder);
    interaction->answerFolder(folder).answerMessage(platform::vbOK);
    editor().saveHtmlButton->click();
  };
  saveInto(path("web"));
  // Both files are named pic.txt. The first in text order keeps the name and the second is given "
  // (2)", and each link points at its own copy inside the folder named after the paper title.
  EXPECT_TRUE(readFile(path("web/Dogs/click_me.html"))
                  .contains("<P><A HREF=\"pic.txt\">dog</A> one<P>\n"
                            "<A HREF=\"pic (2).txt\">dog</A> two</P>"));
  EXPECT_EQ("B", readFile(path("web/Dogs/pic.txt")));
  EXPECT_EQ("A", readFile(path("web/Dogs/pic (2).txt")));

  // A linked file that has gone fails the save; a text without links then saves alone.
  const QString gone = writeFile("files/start.txt", "S");
  box()->setText("start here");
  link(0, 5, gone);
  // The linked file is deleted after linking, so the save cannot copy it and must report a
  // critical error.
  QFile::remove(gone);
  saveInto(path("failed"));
  EXPECT_EQ(platform::vbCritical, messages().back().style);
  // Opening a text with no links replaces the old text and links. The later save must then copy no
  // files from the links in the earlier texts.
  interaction->answerOpen(writeFile("story.txt", "No links here."));
  editor().openButton->click();
  saveInto(path("later"));
  EXPECT_TRUE(lastMessage().startsWith("Your web page was successfully created."))
      << lastMessage().toStdString();
  EXPECT_EQ(QStringList{"click_me.html"}, testing_support::entries(path("later/Dogs")));
}

TEST_F(EditorWindowTest, NewAsksAndClearsEverythingButTheButtonCaption) {
  box()->setText("Text");
  editor().titleBarBox->setText("t");
  link(0, 4, "/t.txt");
  // The three values fill the author link file, the audio file and the audio button caption, as
  // the checks below read them.
  webloom.links = {"/a.html", "/b.wav", "Listen"};
  // Answering No to the question leaves the text and its link as they were.
  interaction->answerMessage(platform::vbNo);
  editor().newButton->click();
  EXPECT_EQ("`Text`", box()->Text());
  EXPECT_EQ("Start a new document?", messages().back().text);
  EXPECT_EQ(36, messages().back().style);
  EXPECT_EQ("Webloom", messages().back().title);

  interaction->answerMessage(platform::vbYes);
  editor().newButton->click();
  EXPECT_EQ("", box()->Text());
  EXPECT_EQ("", editor().titleBarBox->Text());
  EXPECT_EQ(0, editor().links().count());
  EXPECT_EQ("", webloom.links.authorLinkFile);
  EXPECT_EQ("", webloom.links.audioFile);
  // The audio button caption survives New while the two file paths are cleared.
  EXPECT_EQ("Listen", webloom.links.audioButtonCaption);
}

TEST_F(EditorWindowTest, SaveAsTextWritesThePlainTextWithoutMarks) {
  interaction->answerMessage(platform::vbOK);
  // With an empty box the save is refused before any dialog opens.
  editor().saveTextButton->click();
  EXPECT_EQ(
      "Webloom will not save a blank document.\r\nThis is a safety precaution to avoid "
      "overwriting an existing file with a blank one.",
      lastMessage());
  EXPECT_EQ(16, messages().back().style);

  box()->setText("My dog\r\nis big.");
  link(3, 3, "/dog.png");
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QTextCursor end(box()->document());
  end.movePosition(QTextCursor::End);
  // The image shows up as an object replacement character in the box's text but does not reach the
  // saved file.
  end.insertImage(picture);  // left out of plain text
  editor().paperTitleBox->setText("Dogs");
  interaction->answerSave(path("dogs.txt"));
  editor().saveTextButton->click();
  const auto dialog = interaction->prompts(PromptKind::SaveDialog).back().request;
  EXPECT_EQ("Dogs", dialog.FileName);
  EXPECT_EQ("Save As...", dialog.DialogTitle);
  EXPECT_EQ(6, dialog.Flags);
  // The saved text has no link marks and ends with a line break not present in the box.
  EXPECT_EQ("My dog\r\nis big.\r\n", readFile(path("dogs.txt")));
  EXPECT_EQ(QString("My dog\r\nis big.") + QChar::ObjectReplacementCharacter, box()->Text());
  EXPECT_EQ(" Webloom   " + path("dogs.txt"), editor().Caption());
  // A successful save also strips the marks from the box and empties the link table.
  EXPECT_EQ(0, editor().links().count());

  // A file that cannot be written is reported, and the title stays.
  interaction->answerSave(path("no/such/folder/dogs.txt")).answerMessage(platform::vbOK);
  // The write fails because the folder does not exist. The critical message is shown and the
  // caption keeps the earlier path.
  editor().saveTextButton->click();
  EXPECT_EQ(16, messages().back().style);
  EXPECT_EQ(" Webloom   " + path("dogs.txt"), editor().Caption());
}

TEST_F(EditorWindowTest, ASaveAsTextThatFailsKeepsTheLinks) {
  box()->setText("My dog is big.");
  link(3, 3, "/dog.png");
  // Writes that fail for every user, root included: a missing folder, a file in the folder's
  // place, a folder in the file's place.
  writeFile("plain.txt", "x");
  QDir().mkpath(path("taken.txt"));
  for (const QString& target :
       {path("no/such/folder/dogs.txt"), path("plain.txt/dogs.txt"), path("taken.txt")}) {
    // Each target fails differently, but each time the marks, the link colour, the table row and
    // the plain caption must all stay.
    interaction->answerSave(target).answerMessage(platform::vbOK);
    editor().saveTextButton->click();
    EXPECT_EQ(platform::vbCritical, messages().back().style);
    EXPECT_EQ("My `dog` is big.", box()->Text());
    EXPECT_EQ(looks(true), look(4, 3));
    EXPECT_EQ("Webloom", editor().Caption());
  }
  // The links still work: Delete Link takes this one apart.
  box()->setSelStart(5);
  editor().deleteLinkButton->click();
  EXPECT_EQ("My dog is big.", box()->Text());
}

TEST_F(EditorWindowTest, OpenLoadsAFileAndRefusesABinaryOne) {
  const QString text = writeFile("story.txt", "Once upon a time.");
  interaction->answerOpen(text);
  editor().openButton->click();
  EXPECT_EQ("Once upon a time.", box()->Text());
  EXPECT_EQ("Webloom   " + text, editor().Caption());
  EXPECT_EQ("Text Files (*.txt)|*.txt|Rich Text Files (*.rtf)|*.rtf|All Files (*.*)|*.*|",
            interaction->prompts(PromptKind::OpenDialog).back().request.Filter);

  // Bytes that are not text, used to check that Open refuses a binary file.
  const QString binary = writeFile("picture.png", QByteArray("\x89PNG\0\0\0", 7));
  interaction->answerOpen(binary).answerMessage(platform::vbOK);
  editor().openButton->click();
  EXPECT_EQ("Can't open file: " + binary + "\r\n\r\nIt is not a text file or a rich-text file.",
            lastMessage());
  EXPECT_EQ("Once upon a time.", box()->Text());
  EXPECT_EQ("Webloom   " + text, editor().Caption());

  // A text too large to work with is refused before anything changes, and the message says why.
  QByteArray lines;
  while (lines.size() <= 8'000'000) lines += "line after line of a very long story\r\n";
  const QString huge = writeFile("huge.txt", lines);
  interaction->answerOpen(huge).answerMessage(platform::vbOK);
  editor().openButton->click();
  // The refusal must happen before the box or the caption changes.
  EXPECT_TRUE(lastMessage().startsWith("Can't open file: " + huge + "\r\n\r\n"));
  EXPECT_TRUE(lastMessage().contains("too large")) << lastMessage().toStdString();
  EXPECT_EQ("Once upon a time.", box()->Text());
  EXPECT_EQ("Webloom   " + text, editor().Caption());
}

TEST_F(EditorWindowTest, AboutAndHelpOpenTheAboutBoxAndTheSamplePage) {
  editor().aboutButton->click();
  EXPECT_TRUE(webloom.forms().isLoaded<shared::AboutBox>());
  editor().helpButton->click();
  // The sample page goes to the shell stub, which records each file it is asked to open.
  EXPECT_EQ(QStringList{platform::locations::webPageSampleFile()}, shell->opened);
}

// --- The link dialog -------------------------------------------------------------------------

TEST_F(EditorWindowTest, TheLinkDialogSetsTheAuthorAndAudioFiles) {
  // The Author/Audio button shows the dialog form, which is then fetched from the same registry.
  editor().authorAudioButton->click();
  AuthorAudioDialog& dialog = webloom.forms().get<AuthorAudioDialog>();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ("Author's Name / Audio Links", dialog.Caption());

  // Nothing checked: nothing happens.
  dialog.okButton->click();
  EXPECT_TRUE(dialog.isVisible());

  // Only the push button.
  dialog.audioCheck->click();
  dialog.buttonTextBox->setText("Hear me");
  interaction->answerSave("/rec/me.wav");
  // Only the audio file is asked for, and the caption typed in the box is stored with it.
  dialog.okButton->click();
  EXPECT_EQ("Save Link To Audio File...",
            interaction->prompts(PromptKind::SaveDialog).back().request.DialogTitle);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ("/rec/me.wav", webloom.links.audioFile);
  EXPECT_EQ("Hear me", webloom.links.audioButtonCaption);
  EXPECT_EQ("", webloom.links.authorLinkFile);

  // The author's file dialog closed without a file: the dialog stays and nothing changes.
  editor().authorAudioButton->click();
  // Reopening shows the earlier check still set, so the form keeps its state between showings.
  EXPECT_TRUE(dialog.audioCheck->isChecked());
  dialog.audioCheck->click();
  dialog.authorCheck->click();
  // Cancelling the author's file dialog keeps the dialog open and leaves the stored author file
  // empty.
  interaction->cancelSave();
  dialog.okButton->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ("", webloom.links.authorLinkFile);

  dialog.cancelButton->click();
  // Queued events are processed first, so the check sees the form after Cancel's close has been
  // handled.
  processEvents();
  EXPECT_FALSE(webloom.forms().isLoaded<AuthorAudioDialog>());
  EXPECT_EQ("/rec/me.wav", webloom.links.audioFile);
}

// The close box asks Exit's question while the window holds text, and Yes ends as Exit does.
TEST_F(EditorWindowTest, TheCloseBoxAsksExitsQuestionWhileTheWindowHoldsText) {
  editor().Show();
  box()->setText("A page in the making.");
  clipboard->SetText("kept");
  // No keeps the window loaded, its text in place and the clipboard as it was.
  interaction->answerMessage(platform::vbNo);
  editor().close();
  EXPECT_TRUE(webloom.forms().isLoaded<EditorWindow>());
  EXPECT_EQ("A page in the making.", box()->Text());
  EXPECT_EQ("kept", clipboard->text);

  interaction->answerMessage(platform::vbYes);
  editor().close();
  EXPECT_FALSE(webloom.forms().isLoaded<EditorWindow>());
  // Yes unloads the window and empties the clipboard.
  EXPECT_EQ("", clipboard->text);
  const auto asked = interaction->prompts(PromptKind::MessageBox);
  // Only the two close questions were asked, and the second carries Exit's wording.
  ASSERT_EQ(2u, asked.size());
  EXPECT_EQ("Exit Webloom?", asked[1].text);
  EXPECT_EQ(36, asked[1].style);
}

TEST_F(EditorWindowTest, AnEmptyWindowClosesWithoutAQuestion) {
  editor().Show();
  editor().close();
  EXPECT_FALSE(webloom.forms().isLoaded<EditorWindow>());
  // With an empty box, closing unloads the window without raising any prompt.
  EXPECT_TRUE(interaction->prompts().empty());
}

}  // namespace
