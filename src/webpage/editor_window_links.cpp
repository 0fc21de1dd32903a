// Marking spans of the text as links to files, and taking the marks away again.
#include <QTextCharFormat>
#include <map>

#include "platform/system/clipboard.h"
#include "platform/system/errors.h"
#include "platform/system/runtime_library.h"
#include "platform/text/text_positions.h"
#include "shared/rich_edit.h"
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

LinkTable EditorWindow::linksIn(const QString& text) const {
  return LinkTable(text, MarkOwnersIn(*textBox->document()));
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
  bool linked = false;
  textBox->asOneUndoStep([&] {
    textBox->setSelText(marked);
    // A box at the most it holds refuses the marks and says so; the words stay as they were.
    if (textBox->SelStart() != end) return;
    textBox->setSelStart(start);
    textBox->setSelLength(end - start);
    textBox->setSelColor(platform::rtl::Color(kLinkColour));
    textBox->setSelUnderline(true);
    const QTextCursor span = textBox->textCursor();
    ownMark(span.selectionStart(), {link, MarkOwner::Side::Opening, filePath});
    ownMark(span.selectionEnd() - 1, {link, MarkOwner::Side::Closing, filePath});
    linked = true;
  });
  if (!linked) return;
  textBox->setSelStart(end);
  typePlain();
}

void EditorWindow::ownMark(int position, const MarkOwner& owner) {
  QTextCursor mark(textBox->document());
  mark.setPosition(position);
  mark.setPosition(position + 1, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  SetMarkOwner(format, owner);
  mark.mergeCharFormat(format);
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

// Ctrl+X, Ctrl+C and Ctrl+V run the window's clipboard commands, and so do Shift+Delete,
// Ctrl+Insert and Shift+Insert, which do nothing without a selection or with an empty clipboard
// as the box's own do: every way of cutting and pasting takes the links along.
void EditorWindow::onTextKeyDown(int& keyCode, int shift) {
  shared::RunClipboardShortcut(
      keyCode, shift, {[this] { onCut(); }, [this] { onCopy(); }, [this] { onPaste(); }});
  constexpr int kShift = 1;
  constexpr int kCtrl = 2;
  constexpr int kInsert = 45;
  constexpr int kDelete = 46;
  const bool cut = shift == kShift && keyCode == kDelete;
  const bool copy = shift == kCtrl && keyCode == kInsert;
  const bool paste = shift == kShift && keyCode == kInsert;
  if (!cut && !copy && !paste) return;
  keyCode = 0;
  if (paste) {
    const platform::Clipboard& clipboard = webloom_.runtime().clipboard();
    if (!clipboard.GetText().isEmpty() || !clipboard.GetRichText().isEmpty() ||
        !clipboard.GetHtml().isEmpty()) {
      onPaste();
    }
  } else if (textBox->SelLength() > 0 && cut) {
    onCut();
  } else if (textBox->SelLength() > 0) {
    onCopy();
  }
}

// A link cut or copied here is a link again where it is pasted, leading to the same file.
void EditorWindow::onCut() {
  const std::vector<MarkOwner> owners = ownersInSelection();
  const QString selected = textBox->SelText();
  shared::CutSelection(*textBox, webloom_.runtime().clipboard());
  noteTakenLinks(owners, selected);
}

void EditorWindow::onCopy() {
  const std::vector<MarkOwner> owners = ownersInSelection();
  shared::CopySelection(*textBox, webloom_.runtime().clipboard());
  noteTakenLinks(owners, textBox->SelText());
}

// A cut the box refused leaves the clipboard as it was, and with it what was taken before.
void EditorWindow::noteTakenLinks(const std::vector<MarkOwner>& owners, const QString& selected) {
  const QString taken = webloom_.runtime().clipboard().GetText();
  if (taken == selected) takenLinks_ = {taken, owners};
}

std::vector<MarkOwner> EditorWindow::ownersInSelection() const {
  const QTextCursor selection = textBox->textCursor();
  const QString text = selection.selectedText();
  std::vector<MarkOwner> owners;
  for (qsizetype at = text.indexOf(kLinkMark); at >= 0; at = text.indexOf(kLinkMark, at + 1)) {
    owners.push_back(MarkOwnerAt(*textBox->document(), selection.selectionStart() + at));
  }
  return owners;
}

// The paste and the links it brings are one step for undo.
void EditorWindow::onPaste() {
  platform::Clipboard& clipboard = webloom_.runtime().clipboard();
  const bool takenHere = clipboard.GetText() == takenLinks_.clipboardText;
  const int from = textBox->textCursor().selectionStart();
  textBox->asOneUndoStep([&] {
    shared::PasteInto(*textBox, clipboard);
    if (takenHere) restoreTakenLinks(from, textBox->textCursor().position());
  });
}

// Each link pasted gets a number of its own, so a link pasted twice is two links.
void EditorWindow::restoreTakenLinks(int from, int to) {
  QTextCursor pasted(textBox->document());
  pasted.setPosition(from);
  pasted.setPosition(to, QTextCursor::KeepAnchor);
  const QString text = pasted.selectedText();
  if (platform::textpos::toWindowsText(text) != takenLinks_.clipboardText) return;
  std::map<int, int> renumbered;
  auto owner = takenLinks_.owners.cbegin();
  for (qsizetype at = text.indexOf(kLinkMark); at >= 0 && owner != takenLinks_.owners.cend();
       at = text.indexOf(kLinkMark, at + 1), ++owner) {
    if (owner->side == MarkOwner::Side::None) continue;
    const auto [number, fresh] = renumbered.try_emplace(owner->link, nextLink_);
    if (fresh) ++nextLink_;
    ownMark(from + static_cast<int>(at), {number->second, owner->side, owner->filePath});
  }
}

// The box keeps its text without any link mark, and so without the links and their colours.
void EditorWindow::stripLinkMarks() {
  QString text = textBox->Text();
  if (!text.contains(kLinkMark)) return;
  text.remove(kLinkMark);
  textBox->setText(text);
}

}  // namespace webpage
