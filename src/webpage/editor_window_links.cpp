// Marking spans of the text as links to files, and taking the marks away again.
#include <QTextCharFormat>

#include "platform/system/errors.h"
#include "platform/system/runtime_library.h"
#include "webpage/editor_window.h"

namespace webpage {
namespace {

constexpr std::uint32_t kLinkColour = 0xFF0000;  // blue
constexpr std::uint32_t kPlainColour = 0x0;

const QString kHighlightFirst =
    QStringLiteral("You must highlight some text in order to link to it.");
const QString kTableFull = QStringLiteral(
    "This document already has 100 links, as many as a page can hold. The text was not linked.");
const QString kLinkInsideLink =
    QStringLiteral("The highlighted text is part of a link already. Delete that link first.");

}  // namespace

// The dialogs leave the focus on the button: typing goes on in the text.
void EditorWindow::onLinkToText() {
  linkSelectedText();
  textBox->setFocus();
}

LinkTable EditorWindow::links() const {
  return LinkTable(textBox->Text(), MarkOwnersIn(*textBox->document()));
}

void EditorWindow::linkSelectedText() {
  const QString selected = textBox->SelText();
  if (selected.isEmpty()) {
    webloom_.MsgBox(kHighlightFirst, platform::vbInformation);
    return;
  }
  if (links().full()) {
    webloom_.MsgBox(kTableFull, platform::vbInformation);
    return;
  }
  if (selected.contains(kLinkMark)) {
    webloom_.MsgBox(kLinkInsideLink, platform::vbInformation);
    return;
  }
  fileDialog.DialogTitle = QStringLiteral("Save Link to--->  ") + selected;
  fileDialog.CancelError = true;
  fileDialog.Flags = platform::cdlOFNHideReadOnly;
  fileDialog.Filter = QStringLiteral("All Files (*.*)|*.*");
  if (!fileDialog.TryShowSave()) return;
  if (fileDialog.FileName.isEmpty()) return;
  markSelectionAsLink(selected, fileDialog.FileName);
}

// A trailing blank stays outside the marks; further typing after the link is plain again. Undo
// takes the marks, their look and so the link off in one step, and redo puts all back.
void EditorWindow::markSelectionAsLink(const QString& selected, const QString& filePath) {
  if (selected.endsWith(QLatin1Char(' '))) textBox->setSelLength(textBox->SelLength() - 1);
  const int start = textBox->SelStart();
  const QString marked = kLinkMark + textBox->SelText() + kLinkMark;
  const int end = start + static_cast<int>(marked.size());
  const int link = nextLink_++;
  textBox->asOneUndoStep([&] {
    textBox->setSelText(marked);
    textBox->setSelStart(start);
    textBox->setSelLength(end - start);
    textBox->setSelColor(platform::rtl::Color(kLinkColour));
    textBox->setSelUnderline(true);
    ownMark(start, {link, MarkOwner::Side::Opening, filePath});
    ownMark(end - 1, {link, MarkOwner::Side::Closing, filePath});
  });
  textBox->setSelStart(end);
  typePlain();
}

void EditorWindow::ownMark(int position, const MarkOwner& owner) {
  textBox->setSelStart(position);
  textBox->setSelLength(1);
  QTextCharFormat format;
  SetMarkOwner(format, owner);
  textBox->textCursor().mergeCharFormat(format);
}

void EditorWindow::typePlain() {
  textBox->setSelColor(platform::rtl::Color(kPlainColour));
  textBox->setSelUnderline(false);
}

// A character typed right after a link's closing mark is no part of the link, wherever the caret
// came from. Only the character before the caret is looked at, so a key costs as much in a long
// text as in a short one.
void EditorWindow::onTextKeyPress(int keyAscii) {
  if (keyAscii < 32) return;
  const QTextCursor caret = textBox->textCursor();
  if (caret.hasSelection() || caret.position() == 0) return;
  if (MarkOwnerAt(*textBox->document(), caret.position() - 1).side == MarkOwner::Side::Closing) {
    typePlain();
  }
}

// Only a link the caret stands inside is taken apart, in one step that undo takes back whole:
// its marks go and its text turns plain.
void EditorWindow::onDeleteLink() {
  const LinkTable table = links();
  const int index = table.linkAround(textBox->SelStart());
  if (index < 0) return;
  const int open = static_cast<int>(table.row(index).open);
  const int close = static_cast<int>(table.row(index).close);
  textBox->asOneUndoStep([&] {
    for (const int mark : {close, open}) {
      textBox->setSelStart(mark);
      textBox->setSelLength(1);
      textBox->setSelText(QString());
    }
    textBox->setSelStart(open);
    textBox->setSelLength(close - open - 1);
    textBox->setSelColor(platform::rtl::Color(kPlainColour));
    textBox->setSelUnderline(false);
  });
}

// The box keeps its text without any link mark, and so without the links and their colours.
void EditorWindow::stripLinkMarks() {
  QString text = textBox->Text();
  if (!text.contains(kLinkMark)) return;
  text.remove(kLinkMark);
  textBox->setText(text);
}

}  // namespace webpage
