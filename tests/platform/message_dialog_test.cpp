/*
 * Checks MessageDialog, the message box built from a text, a style value and a title, and
 * preparePrompt, which sets up an input dialog. Each test builds a dialog and usually shows it so
 * its layout takes a real size. It then reads back the label, the title, the buttons, or the
 * answer left after a button click or Escape. Together the tests require text shown as typed
 * rather than as markup, the writer's own line breaks kept, long unbroken messages wrapped within
 * 1000 pixels, a box wider than its bold title, and set buttons and answers for each style.
 */
#include "platform/windows/message_dialog.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/windows/interaction.h"
#include "platform/windows/qt_interaction.h"

namespace platform {
namespace {

// Collects the button captions in the order the dialog's button box returns them; the captions may
// still hold '&' mnemonic markers, so callers strip them before comparing.
QStringList buttonTexts(const MessageDialog& box) {
  QStringList texts;
  for (QAbstractButton* button : box.buttons()->buttons()) texts.append(button->text());
  return texts;
}

// Press the button showing `text`, or Escape when it is empty, and return the answer.
int answerBy(int style, const QString& text) {
  MessageDialog box(QStringLiteral("Go on?"), style, QStringLiteral("Quillora"));
  // The dialog is shown before any key or click, so Escape and the button click reach a live,
  // laid-out dialog; answer() is read only after the press.
  box.show();
  if (text.isEmpty()) {
    QTest::keyClick(&box, Qt::Key_Escape);
  } else {
    for (QAbstractButton* button : box.buttons()->buttons()) {
      // The '&' is removed because captions can carry a mnemonic marker; for example "&Yes"
      // matches the row's "Yes".
      if (button->text().remove('&') == text) button->click();
    }
  }
  return box.answer();
}

TEST(MessageDialog, ShowsTitlesAndFileNamesAsTypedNotAsMarkup) {
  const QString text = QStringLiteral("Could not open <i>Homework</i> & <b>notes</b>.ql");
  MessageDialog box(text, vbCritical, QStringLiteral("<b>Webloom</b>"));
  // Label format, label text and window title are all checked, because a rich-text label would
  // render the <i> and <b> tags instead of showing them.
  EXPECT_EQ(Qt::PlainText, box.textLabel()->textFormat());
  EXPECT_EQ(text, box.textLabel()->text());
  EXPECT_EQ("<b>Webloom</b>", box.windowTitle());

  QInputDialog prompt;
  // preparePrompt is checked on a plain QInputDialog: every QLabel child, not only the one holding
  // the prompt, must be plain text, and "draft" becomes the starting value.
  preparePrompt(prompt, QStringLiteral("Name for <i>this</i> page?"), QStringLiteral("Webloom"),
                QStringLiteral("draft"));
  const QList<QLabel*> labels = prompt.findChildren<QLabel*>();
  ASSERT_FALSE(labels.isEmpty());
  for (const QLabel* label : labels) EXPECT_EQ(Qt::PlainText, label->textFormat());
  EXPECT_EQ("Name for <i>this</i> page?", prompt.labelText());
  EXPECT_EQ("draft", prompt.textValue());
}

TEST(MessageDialog, KeepsTheTextsOwnLineBreaksAndEmptyLines) {
  // A help text: long lines broken where the writer broke them, two empty lines in a row.
  const QString text = QStringLiteral(
      "Program Tips\r\r2. When finished with the Introduction, Main Idea, and Conclusion "
      "paragraphs, press\r    FINISH.\r\n\r\n*** You can edit your outline here.");
  MessageDialog box(text, vbInformation, QStringLiteral("Quillora"));
  box.show();
  // The expected text shows the conversion: each lone CR and each CR LF becomes one LF, so "\r\r"
  // gives an empty line and the four spaces before FINISH stay.
  EXPECT_EQ("Program Tips\n\n2. When finished with the Introduction, Main Idea, and Conclusion "
            "paragraphs, press\n    FINISH.\n\n*** You can edit your outline here.",
            box.textLabel()->text());
  // A text with its own breaks is not wrapped, so the label must be at least as wide as its
  // longest line; fewer than 8 line spacings in height holds its six lines without stretching them
  // apart.
  EXPECT_FALSE(box.textLabel()->wordWrap());
  const QFontMetrics metrics(box.textLabel()->font());
  EXPECT_GE(box.textLabel()->width(),
            metrics.horizontalAdvance("2. When finished with the Introduction, Main Idea, and "
                                      "Conclusion paragraphs, press"));
  EXPECT_LT(box.textLabel()->height(), 8 * metrics.lineSpacing());

  // A message that never breaks its lines is wrapped on the screen rather than run across it,
  // and its text keeps no break it did not have; so is a word wider than the box, a long path.
  for (const QString& message :
       {QString("Could not save this file. ").repeated(12) + "A teacher must allow changes.",
        "Could not save /" + QString("folder/").repeated(150) + "data.dat"}) {
    // The first message repeats one sentence 12 times with no break; the second is a path of 150
    // "folder/" parts, a single word far wider than the 1000-pixel bound.
    MessageDialog error(message, vbCritical, "Webloom");
    error.show();
    EXPECT_EQ(message, error.textLabel()->text());
    EXPECT_TRUE(error.textLabel()->wordWrap());
    EXPECT_LE(error.width(), 1000);
    const QFontMetrics metrics(error.textLabel()->font());
    // A height above two lines shows the text was wrapped. heightForWidth at the label's own width
    // must be at least its height less one pixel, so the label is no taller than its wrapped lines
    // need.
    EXPECT_GT(error.textLabel()->height(), 2 * metrics.lineSpacing());
    EXPECT_GE(error.textLabel()->heightForWidth(error.textLabel()->width()),
              error.textLabel()->height() - 1);
  }
}

TEST(MessageDialog, IsAtLeastAsWideAsItsTitle) {
  for (const QString& title : {QStringLiteral("Oops."),
                              QStringLiteral("A title far longer than the text under it")}) {
    MessageDialog box(QStringLiteral("Try Again."), vbCritical, title);
    box.show();
    QFont bold = box.font();
    bold.setBold(true);
    // The title is measured in the dialog's font made bold, and the box must be wider than that
    // plus 60 pixels, for the short title and the long one over the short "Try Again." text alike.
    EXPECT_GT(box.width(), QFontMetrics(bold).horizontalAdvance(title) + 60) << title.toStdString();
  }
}

TEST(MessageDialog, ButtonsAndAnswersFollowTheStyle) {
  // vbOKOnly gives a single OK button once the mnemonic '&' is stripped.
  EXPECT_EQ(QStringList({"OK"}), [] {
    MessageDialog box("x", vbOKOnly, "t");
    QStringList texts = buttonTexts(box);
    texts.replaceInStrings("&", "");
    return texts;
  }());
  struct Row {
    int style;
    QString press;  // "" for Escape
    int answer;
  };
  // An empty press sends Escape. Escape answers as the cancelling choice: Cancel where the box has
  // one, No for a Yes/No box, and OK for an OK-only box.
  const Row rows[] = {
      {vbOKOnly, "OK", vbOK},          {vbOKOnly, "", vbOK},
      {vbOKCancel, "Cancel", vbCancel}, {vbOKCancel, "", vbCancel},
      {vbYesNo, "Yes", vbYes},          {vbYesNo, "No", vbNo},
      {vbYesNo, "", vbNo},              {vbYesNoCancel, "", vbCancel},
      {vbYesNoCancel, "No", vbNo},      {vbRetryCancel, "Retry", vbRetry},
      {vbAbortRetryIgnore, "Ignore", vbIgnore},
  };
  for (const Row& row : rows) {
    // vbQuestion is ORed into each style, so adding the icon bit must change neither the buttons
    // nor the answers.
    EXPECT_EQ(row.answer, answerBy(row.style | vbQuestion, row.press))
        << row.style << " " << row.press.toStdString();
  }
  MessageDialog box("Exit?", vbYesNo, "Voxlet!");
  // The first button of a Yes/No box must be a QPushButton set as default, so Enter answers Yes.
  auto* yes = qobject_cast<QPushButton*>(box.buttons()->buttons().first());
  ASSERT_NE(nullptr, yes);
  EXPECT_TRUE(yes->isDefault());
}

}  // namespace
}  // namespace platform
