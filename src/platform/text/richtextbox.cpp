/*
 * Implements a Windows-style rich-text box on QTextEdit. It works in Windows positions, where a
 * line break counts as two characters, converted through textpos. Every change the program makes
 * goes through edit, which counts nesting so that Change is raised once and SelChange only when
 * the cursor really moved. Loading, pasting, typing, undo and redo are measured against
 * textlimits' limits on total, paragraph and run length. Anything that would pass a limit is
 * refused before it goes in, or taken back after. The clipboard and undo keys run the box's own
 * commands after KeyDown and KeyPress.
 */
#include "platform/text/richtextbox.h"

#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/files/cp1252.h"
#include "platform/system/clipboard.h"
#include "platform/system/errors.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtf_pictures.h"
#include "platform/text/text_colours.h"
#include "platform/text/text_events.h"
#include "platform/text/text_limits.h"
#include "platform/text/text_positions.h"
#include "platform/files/textfile.h"
#include "platform/system/runtime_library.h"
#include "platform/windows/form.h"
#include "platform/windows/program.h"

namespace platform {
namespace {

// The file size is checked against this before any byte is read.
constexpr qint64 kMaxLoadBytes = qint64(64) * 1024 * 1024;
constexpr int kErrorOutOfMemory = 7;
constexpr int kErrorFileNotFound = 53;
constexpr int kErrorFileAccess = 75;
constexpr int kErrorInvalidValue = 380;

bool isRtf(const QString& text) { return text.startsWith(QLatin1String("{\\rtf")); }

// Rich text held in a string, as bytes for the reader: what Windows-1252 cannot hold goes in as
// a \uN escape, which means the same character.
QByteArray rtfBytes(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    unsigned char byte = 0;
    // ASCII passes through unchanged. Other characters go in as their Windows-1252 byte when
    // cp1252::fromUnicode finds one.
    if (c.unicode() < 0x80 || cp1252::fromUnicode(c, byte)) {
      bytes.append(char(c.unicode() < 0x80 ? c.unicode() : byte));
    } else {
      bytes.append("\\u" + QByteArray::number(qint16(c.unicode())) + '?');
    }
  }
  return bytes;
}

constexpr int kErrorInvalidFileFormat = 321;

// Why a file cannot be opened is said in words the user can act on.
QByteArray readFileForBox(const QString& path) {
  const QFileInfo info(path);
  // The checks run from cheapest to costliest, so each refusal names the first thing wrong:
  // missing, a folder, unreadable, too large, then not text.
  if (!info.exists()) {
    throw RuntimeError(kErrorFileNotFound, QStringLiteral("The file does not exist."));
  }
  if (info.isDir()) {
    throw RuntimeError(kErrorFileAccess, QStringLiteral("It is a folder, not a file."));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // isReadable tells a permission problem apart from other failures to open, which are reported
    // with Qt's own error text.
    throw RuntimeError(kErrorFileAccess,
                       info.isReadable()
                           ? QStringLiteral("It could not be read: %1.").arg(file.errorString())
                           : QStringLiteral("You are not allowed to read it."));
  }
  if (file.size() > kMaxLoadBytes) {
    throw RuntimeError(kErrorOutOfMemory,
                       QStringLiteral("It is larger than the 64 MB this program opens."));
  }
  QByteArray bytes = file.readAll();
  // A file that starts as rich text is never tested as binary. Any other file is refused when
  // textfile::isBinary says so.
  if (!bytes.startsWith("{\\rtf") && textfile::isBinary(bytes)) {
    throw RuntimeError(kErrorInvalidFileFormat,
                       QStringLiteral("It is not a text file or a rich-text file."));
  }
  return bytes;
}

void refuseUnlessItFits(bool fits) {
  if (!fits) throw RuntimeError(kErrorOutOfMemory, RichTextBox::TooLargeMessage());
}

// A save ends a plain text with a line break: the text opened again is the text that was saved.
QString withoutClosingBreak(QString text) {
  // Only one closing break is removed: "a\r\n" gives "a", and "a\n\n" gives "a\n". A lone "\r" at
  // the end is removed as well.
  if (text.endsWith(QLatin1String("\r\n"))) {
    text.chop(2);
  } else if (text.endsWith(u'\n') || text.endsWith(u'\r')) {
    text.chop(1);
  }
  return text;
}

void checkFileType(int type) {
  // Any number other than rtfRTF and rtfText is refused before any file is touched.
  if (type != rtfRTF && type != rtfText) {
    throw RuntimeError(kErrorInvalidValue, QStringLiteral("Invalid property value"));
  }
}

// A character format's flag, falling back on the document's font where the format is silent.
bool isBold(const QTextCharFormat& f, const QFont& base) {
  // A weight above Medium counts as bold, so DemiBold text reads as bold. A format with no weight
  // of its own takes the document font's.
  return f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : base.bold();
}
bool isItalic(const QTextCharFormat& f, const QFont& base) {
  return f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
}
bool isUnderlined(const QTextCharFormat& f, const QFont& base) {
  // Either underline property being set means the format decides for itself.
  const bool set = f.hasProperty(QTextFormat::TextUnderlineStyle) ||
                   f.hasProperty(QTextFormat::FontUnderline);
  return set ? f.fontUnderline() : base.underline();
}
bool isStruckOut(const QTextCharFormat& f, const QFont& base) {
  return f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : base.strikeOut();
}

// The value every character of the selection has, or nothing when they differ. A selection
// that holds no character (only paragraph breaks) has the value of the format at its start.
template <class Value, class Of>
std::optional<Value> uniformValue(const QTextCursor& selection, Of of) {
  const int start = selection.selectionStart();
  const int end = selection.selectionEnd();
  std::optional<Value> value;
  const QTextDocument& doc = *selection.document();
  // Blocks are walked from the one holding start until one begins at or after end. Fragments lying
  // wholly outside [start, end) are skipped.
  for (QTextBlock block = doc.findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() <= start || fragment.position() >= end) {
        continue;
      }
      const Value here = of(fragment.charFormat());
      // The first difference ends the walk: for a selection of bold text then plain text, the
      // plain fragment returns nothing at once.
      if (value && *value != here) return std::nullopt;
      value = here;
    }
  }
  if (!value) {
    // No fragment overlapped, as when the selection is only a paragraph break, so the format at
    // the start decides.
    QTextCursor atStart(selection);
    atStart.setPosition(start);
    value = of(atStart.charFormat());
  }
  return value;
}

int windowsAlignment(Qt::Alignment alignment) {
  const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
  // Centre is tested first, so any alignment with the centre bit gives 2. Justified text, like
  // left-aligned text, gives 0.
  if (horizontal & Qt::AlignHCenter) return 2;
  if (horizontal & (Qt::AlignRight | Qt::AlignTrailing)) return 1;
  return 0;
}

std::optional<Qt::Alignment> qtAlignment(int alignment) {
  // Only 0, 1 and 2 map to an alignment. For any other value, setSelAlignment changes nothing and
  // raises no error.
  switch (alignment) {
    case 0:
      return Qt::AlignLeft;
    case 1:
      return Qt::AlignRight;
    case 2:
      return Qt::AlignHCenter;
    default:
      return std::nullopt;
  }
}

// A browser's pictures are links to elsewhere that the box cannot show.
void removePictures(QTextDocument& doc) {
  QList<int> pictures;
  // Positions are gathered in document order before anything is deleted, one for each character an
  // image fragment covers.
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      for (int at = 0; at < fragment.length(); ++at) pictures.append(fragment.position() + at);
    }
  }
  // From the end, so the positions still to come stay where they are.
  QTextCursor cursor(&doc);
  for (auto at = pictures.crbegin(); at != pictures.crend(); ++at) {
    cursor.setPosition(*at);
    cursor.deleteChar();
  }
}

// The colour of the text nearest a link in its paragraph that is not a link itself, before it
// if there is some; no brush where the paragraph has no other text.
QBrush colourAround(const QTextBlock& block, int linkPosition) {
  QBrush before;
  QBrush after;
  bool seenBefore = false;
  bool seenAfter = false;
  // By the end of the walk, before holds the last non-link fragment ahead of the link and after
  // the first one behind it. In "red [link] blue" red is used, and in "[link] blue" blue. A block
  // that is only links gives the empty QBrush.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextCharFormat f = it.fragment().charFormat();
    if (!f.anchorHref().isEmpty()) continue;
    if (it.fragment().position() < linkPosition) {
      before = f.foreground();
      seenBefore = true;
    } else if (!seenAfter) {
      after = f.foreground();
      seenAfter = true;
    }
  }
  return seenBefore ? before : after;
}

// A browser's links lead nowhere from here, and in the box's own colours they would pass for
// the links a web page made here shows: they take the look of the text around them.
void showLinksAsText(QTextDocument& doc) {
  struct Link {
    int position;
    int length;
    QTextCharFormat format;
  };
  std::vector<Link> links;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextCharFormat f = it.fragment().charFormat();
      if (f.anchorHref().isEmpty()) continue;
      // Anchor, underline and colour are cleared, so the fragment stops being a link and loses the
      // link look. Font, weight and the other properties stay.
      for (const auto property : {QTextFormat::IsAnchor, QTextFormat::AnchorHref,
                                  QTextFormat::AnchorName, QTextFormat::FontUnderline,
                                  QTextFormat::TextUnderlineStyle, QTextFormat::ForegroundBrush})
        f.clearProperty(property);
      // With no other text in the paragraph, the foreground stays cleared and the box's own text
      // colour applies.
      if (const QBrush colour = colourAround(block, it.fragment().position());
          colour.style() != Qt::NoBrush)
        f.setForeground(colour);
      // Formats are set only after the walk, so the fragments being iterated are not changed under
      // it.
      links.push_back({it.fragment().position(), it.fragment().length(), f});
    }
  }
  QTextCursor cursor(&doc);
  for (const Link& link : links) {
    cursor.setPosition(link.position);
    cursor.setPosition(link.position + link.length, QTextCursor::KeepAnchor);
    // setCharFormat replaces the whole format over the range, so the cleared anchor properties are
    // really gone; a merge would keep them.
    cursor.setCharFormat(link.format);
  }
}

// Underscore counts as part of a word, so a whole-word search for "id" does not match inside
// "my_id".
bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

bool isWholeWord(const QString& text, int at, int length) {
  const bool startsWord = at == 0 || !isWordCharacter(text.at(at - 1));
  const int after = at + length;
  return startsWord && (after >= text.size() || !isWordCharacter(text.at(after)));
}

// Qt's own bindings of the editing commands, which differ from desktop to desktop.
bool isEditorOwnShortcut(const QKeyEvent& event) {
  for (const QKeySequence::StandardKey key : {QKeySequence::Cut, QKeySequence::Copy,
                                              QKeySequence::Paste, QKeySequence::Undo,
                                              QKeySequence::Redo}) {
    if (event.matches(key)) return true;
  }
  return false;
}

enum class OwnCommand { None, Cut, Copy, Paste, Undo, Redo };

// The keys a Windows rich-text box acts on by itself, with exactly these modifiers.
OwnCommand ownCommand(const QKeyEvent& event) {
  // Only these four modifiers count, so a key read with the keypad modifier still matches its
  // entry.
  constexpr Qt::KeyboardModifiers kCounted =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const struct {
    Qt::KeyboardModifiers held;
    int key;
    OwnCommand command;
  } keys[] = {
      {Qt::ControlModifier, Qt::Key_X, OwnCommand::Cut},
      {Qt::ShiftModifier, Qt::Key_Delete, OwnCommand::Cut},
      {Qt::ControlModifier, Qt::Key_C, OwnCommand::Copy},
      {Qt::ControlModifier, Qt::Key_Insert, OwnCommand::Copy},
      {Qt::ControlModifier, Qt::Key_V, OwnCommand::Paste},
      {Qt::ShiftModifier, Qt::Key_Insert, OwnCommand::Paste},
      {Qt::ControlModifier, Qt::Key_Z, OwnCommand::Undo},
      {Qt::ControlModifier, Qt::Key_Y, OwnCommand::Redo},
      {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, OwnCommand::Redo},
  };
  const Qt::KeyboardModifiers held = event.modifiers() & kCounted;
  for (const auto& k : keys) {
    // The held modifiers must equal the entry's exactly: Ctrl+Shift+X matches nothing, while
    // Ctrl+Shift+Z is Redo.
    if (k.held == held && k.key == event.key()) return k.command;
  }
  return OwnCommand::None;
}

}  // namespace

// shownSelection_ starts from the palette before any colour is changed. Drops and the context menu
// are turned off, so text only enters through the box's own paths.
RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent), shownSelection_(palette()) {
  setAcceptRichText(true);
  setTabChangesFocus(false);
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
  applySelectionColours();
  // contentsChanged drives the Change event, while the detailed contentsChange feeds noteChange's
  // span. Cursor moves and selection changes both lead to the same SelChange check.
  connect(document(), &QTextDocument::contentsChanged, this,
          &RichTextBox::contentsChangedByEditor);
  connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::cursorMovedByEditor);
  connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::cursorMovedByEditor);
  connect(document(), &QTextDocument::contentsChange, this, &RichTextBox::noteChange);
}

template <class Edit>
void RichTextBox::edit(Edit&& change) {
  // The depth is raised for the change and lowered when it ends, even through an exception, so
  // only the outermost edit raises the events.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  };
  {
    const Depth inside(editDepth_);
    change();
  }
  // A nested edit stops here. The outermost one emits a single Change however many content changes
  // happened inside, then SelChange if the cursor ended somewhere other than last reported.
  if (editDepth_ > 0) return;
  if (changePending_) {
    changePending_ = false;
    emit Change();
  }
  raiseSelChangeIfMoved();
}

void RichTextBox::contentsChangedByEditor() {
  // Outside any edit, as for a keystroke handed straight to QTextEdit, Change is raised at once.
  if (editDepth_ > 0) {
    changePending_ = true;
  } else {
    emit Change();
  }
}

void RichTextBox::cursorMovedByEditor() {
  if (editDepth_ == 0) raiseSelChangeIfMoved();
}

void RichTextBox::raiseSelChangeIfMoved() {
  const QTextCursor cursor = textCursor();
  // Comparing against the last reported anchor and position means a cursor that returns to where
  // it was raises nothing.
  if (cursor.anchor() == lastAnchor_ && cursor.position() == lastPosition_) return;
  lastAnchor_ = cursor.anchor();
  lastPosition_ = cursor.position();
  emit SelChange();
}

QString RichTextBox::Text() const { return textpos::windowsText(*document()); }

void RichTextBox::setText(const QString& text) {
  edit([&] { replaceAllWithPlainText(text); });
}

template <class Replace>
void RichTextBox::replaceWhole(Replace&& replace) {
  // Switching the history off and on again empties it, and the new text is not recorded.
  document()->setUndoRedoEnabled(false);
  replace();
  document()->setUndoRedoEnabled(true);
  // The cursor goes to the start of the new text with nothing selected.
  setTextCursor(QTextCursor(document()));
}

void RichTextBox::replaceAllWithPlainText(const QString& windowsText) {
  replaceWhole([&] { document()->setPlainText(textpos::fromWindowsText(windowsText)); });
}

void RichTextBox::replaceAllWithRtfOrText(const QByteArray& bytes) {
  edit([&] {
    // Both kinds of content are set inside one edit, so a single Change follows.
    if (bytes.startsWith("{\\rtf")) {
      replaceWhole([&] { rtf::read(bytes, *document()); });
    } else {
      replaceAllWithPlainText(textfile::decode(bytes));
    }
  });
}

QString RichTextBox::TextRTF() const { return QString::fromLatin1(rtf::write(*document())); }

void RichTextBox::setTextRTF(const QString& rtf) {
  if (isRtf(rtf)) {
    // Any other string is set as plain text, so setting TextRTF to "hello" shows hello.
    replaceAllWithRtfOrText(rtfBytes(rtf));
  } else {
    setText(rtf);
  }
}

int RichTextBox::SelStart() const { return textpos::selectionOf(textCursor()).start; }

void RichTextBox::setSelStart(int start) { setSelection(start, 0); }

int RichTextBox::SelLength() const { return textpos::selectionOf(textCursor()).length; }

// The length is applied from the current start, so setting SelStart and then SelLength selects
// from that start.
void RichTextBox::setSelLength(int length) { setSelection(SelStart(), length); }

void RichTextBox::setSelection(int start, int length) {
  setTextCursor(textpos::cursorFor(*document(), start, length));
}

QString RichTextBox::SelText() const {
  return textpos::selectedWindowsText(textCursor());
}

void RichTextBox::setSelText(const QString& text) {
  const QString plain = textpos::fromWindowsText(text);
  // Each line break counts twice: "a\r\nb" becomes "a\nb", which is 3 characters plus 1 for the
  // break, giving 4.
  if (admitsInPlaceOfSelection(plain.size() + plain.count(u'\n'), plain)) {
    replaceSelectionWithPlainText(text);
  }
}

void RichTextBox::replaceSelectionWithPlainText(const QString& text) {
  edit([&] {
    QTextCursor cursor = textCursor();
    // The insertion is one undo step, and it replaces any selected text.
    cursor.beginEditBlock();
    cursor.insertText(textpos::fromWindowsText(text));
    cursor.endEditBlock();
    setTextCursor(cursor);
  });
}

QString RichTextBox::SelRTF() const {
  // The selection is copied into a document of its own with the box's default font, so rtf::write
  // writes the selection alone.
  QTextDocument part;
  part.setDefaultFont(document()->defaultFont());
  QTextCursor(&part).insertFragment(textCursor().selection());
  rtf::copyPictureImages(*document(), part);
  return QString::fromLatin1(rtf::write(part));
}

void RichTextBox::setSelRTF(const QString& rtf) {
  // A string that is not rich text goes in as plain text through setSelText, under the same
  // limits.
  if (!isRtf(rtf)) return setSelText(rtf);
  QTextDocument part;
  part.setDefaultFont(document()->defaultFont());
  rtf::read(rtfBytes(rtf), part);
  // The part is read and measured before the box is touched, and a part over the limits is dropped
  // with the message.
  if (admitsInPlaceOfSelection(textpos::windowsLength(part), part.toRawText())) insertPart(part);
}

void RichTextBox::insertPart(const QTextDocument& part) {
  edit([&] {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // The selection is removed and the fragment inserted within one undo step.
    cursor.removeSelectedText();
    cursor.insertFragment(QTextDocumentFragment(&part));
    rtf::copyPictureImages(part, *document());
    cursor.endEditBlock();
    setTextCursor(cursor);
  });
}

RichTextBox::Tri RichTextBox::selectionFlag(bool (*flag)(const QTextCharFormat&,
                                                         const QFont&)) const {
  const QFont base = document()->defaultFont();
  const auto of = [&](const QTextCharFormat& format) { return flag(format, base); };
  const QTextCursor cursor = textCursor();
  // With no selection, the format for the next typed character decides, so the result is never
  // Mixed then.
  const std::optional<bool> value =
      cursor.hasSelection() ? uniformValue<bool>(cursor, of) : of(currentCharFormat());
  if (!value) return Tri::Mixed;
  return *value ? Tri::True : Tri::False;
}

RichTextBox::Tri RichTextBox::SelBold() const { return selectionFlag(isBold); }

void RichTextBox::setSelBold(bool bold) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  mergeSelectionFormat(format);
}

RichTextBox::Tri RichTextBox::SelItalic() const { return selectionFlag(isItalic); }

void RichTextBox::setSelItalic(bool italic) {
  QTextCharFormat format;
  format.setFontItalic(italic);
  mergeSelectionFormat(format);
}

RichTextBox::Tri RichTextBox::SelUnderline() const { return selectionFlag(isUnderlined); }

void RichTextBox::setSelUnderline(bool underline) {
  QTextCharFormat format;
  format.setFontUnderline(underline);
  mergeSelectionFormat(format);
}

RichTextBox::Tri RichTextBox::SelStrikethru() const { return selectionFlag(isStruckOut); }

void RichTextBox::setSelStrikethru(bool strike) {
  QTextCharFormat format;
  format.setFontStrikeOut(strike);
  mergeSelectionFormat(format);
}

QColor RichTextBox::SelColor() const {
  const QColor text = palette().color(QPalette::Text);
  const auto of = [&](const QTextCharFormat& format) {
    const QBrush brush = format.foreground();
    // A format with no foreground shows the palette's text colour, so that colour is what is
    // compared. Mixed colours give an invalid QColor.
    return (brush.style() == Qt::NoBrush ? text : brush.color()).rgba();
  };
  const QTextCursor cursor = textCursor();
  const std::optional<QRgb> value =
      cursor.hasSelection() ? uniformValue<QRgb>(cursor, of) : of(currentCharFormat());
  return value ? QColor::fromRgba(*value) : QColor();
}

void RichTextBox::setSelColor(const QColor& color) {
  QTextCharFormat format;
  format.setForeground(color);
  mergeSelectionFormat(format);
}

QString RichTextBox::SelFontName() const {
  // Only the format of the character before the cursor is read, not the whole selection. With no
  // family there, the current font's family is returned.
  const QStringList families = textCursor().charFormat().fontFamilies().toStringList();
  return families.isEmpty() ? currentFont().family() : families.first();
}

void RichTextBox::setSelFontName(const QString& family) {
  QTextCharFormat format;
  format.setFontFamilies({family});
  mergeSelectionFormat(format);
}

double RichTextBox::SelFontSize() const {
  const double size = textCursor().charFormat().fontPointSize();
  // A size of 0 or less means the format sets none, and the current font's size is reported.
  return size > 0 ? size : currentFont().pointSizeF();
}

void RichTextBox::setSelFontSize(double points) {
  QTextCharFormat format;
  format.setFontPointSize(points);
  mergeSelectionFormat(format);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat& format) {
  // mergeCurrentCharFormat applies to the selection, or to what is typed next when nothing is
  // selected, and keeps every property the format does not set.
  edit([&] { mergeCurrentCharFormat(format); });
}

// The paragraphs a selection touches; a selection that ends just where a paragraph starts
// holds nothing of that paragraph.
QTextCursor RichTextBox::paragraphsCursor() const {
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  int end = cursor.selectionEnd();
  // A selection from 5 to 20 where a paragraph starts at 20 ends at 19 instead, so that
  // paragraph's alignment is neither read nor changed.
  if (end > start && document()->findBlock(end).position() == end) --end;
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  return cursor;
}

int RichTextBox::SelAlignment() const {
  const QTextCursor paragraphs = paragraphsCursor();
  const QTextBlock last = document()->findBlock(paragraphs.selectionEnd());
  const int alignment = windowsAlignment(last.blockFormat().alignment());
  // Each paragraph before the last is compared with the last one's value, and any difference gives
  // -1.
  for (QTextBlock block = document()->findBlock(paragraphs.selectionStart()); block != last;
       block = block.next()) {
    if (windowsAlignment(block.blockFormat().alignment()) != alignment) return -1;
  }
  return alignment;
}

void RichTextBox::setSelAlignment(int alignment) {
  const std::optional<Qt::Alignment> qt = qtAlignment(alignment);
  if (!qt) return;
  QTextBlockFormat format;
  format.setAlignment(*qt);
  edit([&] { paragraphsCursor().mergeBlockFormat(format); });
}

void RichTextBox::setLocked(bool locked) {
  setReadOnly(locked);
  // A locked box stays selectable by mouse and keyboard, so its text can still be copied.
  if (locked) {
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  } else {
    setTextInteractionFlags(Qt::TextEditorInteraction);
  }
}

QColor RichTextBox::BackColor() const { return palette().color(QPalette::Base); }

void RichTextBox::setBackColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, color);
  setPalette(colours);
}

void RichTextBox::setShownColours(const QColor& back, const QColor& text) {
  // shownText_ is invalid until the first call, so the recolouring is connected only once however
  // often the colours are set.
  if (!shownText_.isValid()) {
    connect(document(), &QTextDocument::contentsChanged, this,
            &RichTextBox::showUnreadableWordsReadably);
  }
  shownText_ = text;
  setBackColor(back);
  QPalette colours = palette();
  colours.setColor(QPalette::Text, text);
  setPalette(colours);
  showUnreadableWordsReadably();
}

void RichTextBox::showUnreadableWordsReadably() {
  // The runs are shown as extra selections, which overlay the text without changing its formats.
  setExtraSelections(textcolours::unreadableRuns(*document(), BackColor(), shownText_));
}

void RichTextBox::setHideSelection(bool hide) {
  hideSelection_ = hide;
  applySelectionColours();
}

void RichTextBox::setSelectionHidden(bool hidden) {
  selectionHidden_ = hidden;
  applySelectionColours();
}

void RichTextBox::applySelectionColours() {
  textevents::showSelection(*this, shownSelection_, !selectionHidden_,
                            !selectionHidden_ && !hideSelection_);
}

int RichTextBox::Find(const QString& text, int start, int end, int options) {
  const QTextDocument& doc = *document();
  const int total = textpos::windowsLength(doc);
  // An empty needle, or a start past the text, finds nothing. A negative end means the end of the
  // text.
  if (text.isEmpty() || start > total) return -1;
  const int from = textpos::toQt(doc, start);
  const int to = textpos::toQt(doc, end < 0 ? total : end);
  QString needle = textpos::fromWindowsText(text);
  // toRawText separates paragraphs with U+2029, so line breaks in the needle are written the same
  // way to match across paragraphs.
  needle.replace(u'\n', QChar::ParagraphSeparator);
  const QString haystack = doc.toRawText();
  const Qt::CaseSensitivity cs =
      (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // The search steps one character past each match, so overlapping matches are tried. A match
  // ending past `to` stops the search, because later matches end later still.
  for (qsizetype at = haystack.indexOf(needle, from, cs); at >= 0 && at + needle.size() <= to;
       at = haystack.indexOf(needle, at + 1, cs)) {
    const int found = int(at);
    // With rtfWholeWord, a match touching a letter, digit or underscore on either side is passed
    // over.
    if ((options & rtfWholeWord) && !isWholeWord(haystack, found, int(needle.size()))) continue;
    // Unless rtfNoHighlight is set, the match becomes the selection. Either way the result is its
    // Windows position.
    if (!(options & rtfNoHighlight)) {
      QTextCursor cursor(document());
      cursor.setPosition(found);
      cursor.setPosition(found + int(needle.size()), QTextCursor::KeepAnchor);
      setTextCursor(cursor);
    }
    return textpos::toWindows(doc, found);
  }
  return -1;
}

void RichTextBox::LoadFile(const QString& path, int type) {
  checkFileType(type);
  const QByteArray bytes = readFileForBox(path);
  // A file of type RTF that does not start as rich text is loaded as plain text.
  if (type == rtfRTF && bytes.startsWith("{\\rtf")) {
    // Rich text holds no more characters than bytes, so only a larger file is read twice.
    if (bytes.size() > textlimits::kMaxRun) {
      QTextDocument trial;
      trial.setDefaultFont(document()->defaultFont());
      // The trial document is thrown away; only whether it fits is kept, and a refusal leaves the
      // box untouched.
      rtf::read(bytes, trial);
      refuseUnlessItFits(textlimits::fitsTheBox(trial));
    }
    replaceAllWithRtfOrText(bytes);
    return;
  }
  const QString text = withoutClosingBreak(textfile::decode(bytes));
  refuseUnlessItFits(textlimits::fitsTheBox(text));
  setText(text);
}

void RichTextBox::SaveFile(const QString& path, int type) const {
  checkFileType(type);
  // Plain text is saved with Windows line breaks through Text(), and rich text as rtf::write's
  // bytes. Both are written atomically and give back an error text, which is empty on success.
  const QString failure = type == rtfText
                              ? textfile::writeAtomic(path, Text())
                              : textfile::writeBytesAtomic(path, rtf::write(*document()));
  if (!failure.isEmpty()) throw RuntimeError(kErrorFileAccess, failure);
}

void RichTextBox::Copy(Clipboard& clipboard) const {
  // The clipboard is cleared first, then given the selection as RTF with its plain text beside it.
  clipboard.Clear();
  clipboard.SetRichText(SelRTF(), SelText());
}

// What the cut would join is measured first, so a refused cut leaves the clipboard too.
void RichTextBox::Cut(Clipboard& clipboard) {
  // An empty paste measures only what the removal would join. On refusal nothing reaches the
  // clipboard.
  if (!admitsInPlaceOfSelection(0, QString())) return;
  Copy(clipboard);
  replaceSelectionWithPlainText(QString());
}

// Each kind of text is measured before it goes in, so a refusal leaves the box untouched.
void RichTextBox::Paste(const Clipboard& clipboard) {
  const QString rich = clipboard.GetRichText();
  // Rich text is preferred, then plain text. The HTML is used only when both are empty.
  const QString text = rich.isEmpty() ? clipboard.GetText() : rich;
  const QString html = text.isEmpty() ? clipboard.GetHtml() : QString();
  // Rich text and plain text go in as SelRTF puts them in place of the selection.
  if (html.isEmpty()) return setSelRTF(text);
  QTextDocument part;
  part.setDefaultFont(document()->defaultFont());
  // The HTML is loaded into a document of its own, where pictures and links are stripped before it
  // is measured.
  part.setHtml(html);
  removePictures(part);
  showLinksAsText(part);
  if (admitsInPlaceOfSelection(textpos::windowsLength(part), part.toRawText())) insertPart(part);
}

void RichTextBox::ReceiveText(const QString& text, const QString& refusal) {
  // The whole text is measured first. A text that is too large leaves the box as it was and shows
  // `refusal`.
  if (textlimits::fitsTheBox(text)) {
    setText(text);
  } else {
    showTooLarge(refusal);
  }
}

QString RichTextBox::TooLargeMessage() {
  return QStringLiteral(
      "The text is too large to work with here. This program takes texts of up to 8 million "
      "characters, with no more than 20,000 characters in a row without a space and no more than "
      "100,000 in a paragraph.");
}

// The length counts line breaks as two characters, as the text saved from the box and opened
// again does; only the paragraphs and runs the pasted text can join are looked at.
bool RichTextBox::admitsInPlaceOfSelection(qsizetype pastedWindowsLength,
                                           const QString& pasted) const {
  // A box of 100 Windows characters with 10 selected, given a paste of 4, would hold 94.
  const qsizetype length =
      textpos::windowsLength(*document()) - SelLength() + pastedWindowsLength;
  const QTextCursor selection = textCursor();
  const QTextBlock first = document()->findBlock(selection.selectionStart());
  const QTextBlock last = document()->findBlock(selection.selectionEnd());
  // longestParagraph is told how many characters of the first paragraph come before the selection,
  // and how many of the last come after it, not counting the paragraph break. A selection starting
  // 4 characters into its paragraph passes 4.
  const qsizetype paragraph =
      textlimits::longestParagraph(pasted, selection.selectionStart() - first.position(),
                                   last.position() + last.length() - 1 - selection.selectionEnd());
  // The text around the selection is read for runs only when the paste could join one long enough
  // to pass the limit.
  if (length <= textlimits::kMaxCharacters && paragraph <= textlimits::kMaxParagraph &&
      (!mayJoinALongRun(pasted.size()) ||
       textlimits::hasNoLongRun(textAroundSelection(pasted)))) {
    return true;
  }
  showTooLarge();
  return false;
}

// `pasted` between as much of the text on either side of the selection as a run may be long: a
// run the paste makes too long shows there, and no run of the text alone is seen as too long.
QString RichTextBox::textAroundSelection(const QString& pasted) const {
  const QTextCursor selection = textCursor();
  const int start = selection.selectionStart();
  const int end = selection.selectionEnd();
  return textBetween(start - int(textlimits::kMaxRun) - 1, start) + pasted +
         textBetween(end, end + int(textlimits::kMaxRun) + 1);
}

void RichTextBox::showTooLarge(const QString& message) const {
  // The message goes through the program of the Form whose window holds the box. A box in any
  // other window refuses silently.
  if (const auto* form = dynamic_cast<const Form*>(window())) {
    form->program().MsgBox(message, vbExclamation);
  }
}

// As a Windows rich-text box does: nothing selected, nothing cut or copied; an empty clipboard
// pastes nothing; a locked box only copies.
void RichTextBox::runOwnCommand(const QKeyEvent& event) {
  const bool selected = textCursor().hasSelection();
  switch (ownCommand(event)) {
    case OwnCommand::Copy:
      if (selected) Copy(programClipboard());
      break;
    case OwnCommand::Cut:
      if (selected && !Locked()) Cut(programClipboard());
      break;
    case OwnCommand::Paste:
      if (!Locked()) {
        const Clipboard& clipboard = programClipboard();
        // Any of the three kinds of text counts, and Paste then picks the richest one present.
        if (!clipboard.GetText().isEmpty() || !clipboard.GetRichText().isEmpty() ||
            !clipboard.GetHtml().isEmpty()) {
          Paste(clipboard);
        }
      }
      break;
    case OwnCommand::Undo:
      // Undo is measured like an edit: when the step back would pass a limit, it is redone, so the
      // box stays within the limits.
      if (!Locked()) keepWithinLimits([this] { undo(); }, [this] { redo(); });
      break;
    case OwnCommand::Redo:
      // Likewise, a redo that would pass a limit is taken back with undo.
      if (!Locked()) keepWithinLimits([this] { redo(); }, [this] { undo(); });
      break;
    case OwnCommand::None:
      break;
  }
}

// The clipboard of the program whose window shows the box; a box outside any program's window
// uses the system's.
Clipboard& RichTextBox::programClipboard() const {
  if (const auto* form = dynamic_cast<const Form*>(window())) {
    return form->program().runtime().clipboard();
  }
  // Created on first use and kept until the process ends.
  static QtClipboard system;
  return system;
}

bool RichTextBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The clipboard and undo keys come to the box (KeyDown) even while it is locked, rather
    // than to a menu item with the same shortcut, so a window's handler decides whether its
    // own command runs instead of the box's.
    if (ownCommand(key) != OwnCommand::None) {
      event->accept();
      return true;
    }
    // Qt's other bindings of the editing commands do nothing in the box; a menu item may have
    // them (Alt+Backspace for Undo).
    if (isEditorOwnShortcut(key)) {
      event->ignore();
      return true;
    }
  }
  return QTextEdit::event(event);
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
  int ascii = 0;
  const textevents::KeyHandlers handlers{
      [this](int& code, int shift) { emit KeyDown(code, shift); },
      [this](int& typed) { emit KeyPress(typed); }};
  // raiseKeyPress emits KeyDown and KeyPress, whose handlers may change the code or the typed
  // character. A false result ends the key here.
  if (!textevents::raiseKeyPress(*event, handlers, ascii)) {
    event->accept();
    return;
  }
  // The clipboard and undo keys run the box's own command after the events, not QTextEdit's
  // binding.
  if (ownCommand(*event) != OwnCommand::None) {
    runOwnCommand(*event);
    event->accept();
    return;
  }
  // Qt's other bindings of the editing commands (Alt+Backspace, ...) do nothing, so no
  // text reaches the clipboard or leaves the box behind the program's back.
  if (isEditorOwnShortcut(*event)) {
    event->accept();
    return;
  }
  typeWithinLimits(event->text().size(), [&] {
    // When KeyPress changed the character, a new event carrying it goes to QTextEdit instead: a
    // KeyAscii of 65 types "A".
    if (ascii != textevents::keyAscii(*event)) {
      QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(ascii)));
      QTextEdit::keyPressEvent(&replaced);
    } else if (textevents::isShiftReturn(*event)) {
      // Shift is removed from Shift+Return so that QTextEdit starts a new paragraph instead of
      // inserting a line separator inside one.
      QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                      event->text());
      QTextEdit::keyPressEvent(&plain);
    } else {
      QTextEdit::keyPressEvent(event);
    }
  });
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* event) {
  // Only committed input-method text is counted, by its length, just like typed keys.
  typeWithinLimits(event->commitString().size(), [&] { QTextEdit::inputMethodEvent(event); });
}

// Only an edit near a limit is watched; it is made an undo step of its own, so that taking it
// back takes back nothing typed before it.
template <class Handle>
void RichTextBox::typeWithinLimits(qsizetype typed, Handle&& handle) {
  // In a locked box, or when the cheap estimates show the key cannot reach any limit, the key goes
  // straight to QTextEdit unwatched.
  if (isReadOnly() || !(mayPassALimit(typed) || mayJoinALongRun(typed))) {
    handle();
    return;
  }
  document()->setModified(false);
  keepWithinLimits(handle, [this] {
    // Taking back undoes the refused step and empties the redo stack, so the refused text cannot
    // be redone.
    undo();
    document()->clearUndoRedoStacks(QTextDocument::RedoStack);
  });
}

template <class Edit, class TakeBack>
void RichTextBox::keepWithinLimits(Edit&& change, TakeBack&& takeBack) {
  // The cursor from before the change is restored after a refusal, so a refused key leaves the
  // selection where it was.
  const QTextCursor before = textCursor();
  const int anchor = before.anchor();
  const int position = before.position();
  bool refused = false;
  edit([&] {
    // A changedFrom_ of -1 means no change seen yet. noteChange only widens the span while
    // watchingChanges_ is set.
    changedFrom_ = -1;
    watchingChanges_ = true;
    change();
    watchingChanges_ = false;
    if (changeFitsTheBox()) return;
    takeBack();
    QTextCursor restored(document());
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(restored);
    // No Change is raised for a change that was taken back.
    changePending_ = false;
    refused = true;
  });
  // The message is shown only after edit has raised its events.
  if (refused) showTooLarge();
}

void RichTextBox::noteChange(int position, int, int added) {
  if (!watchingChanges_) return;
  // Removed characters do not widen the span: after a removal, only the position where they were
  // is in it.
  const int end = position + added;
  const bool first = changedFrom_ < 0;
  // Changes adding 3 at 10 and then 1 at 5 give the span 5 to 13.
  changedFrom_ = first ? position : std::min(changedFrom_, position);
  changedTo_ = first ? end : std::max(changedTo_, end);
}

bool RichTextBox::changeFitsTheBox() const {
  // The total is always checked. Paragraphs and runs are checked only around the recorded span, so
  // a change with no span passes on total length alone.
  if (textpos::windowsLength(*document()) > textlimits::kMaxCharacters) return false;
  if (changedFrom_ < 0) return true;
  return textlimits::hasNoLongParagraph(document()->findBlock(changedFrom_),
                                        document()->findBlock(changedTo_)) &&
         textlimits::hasNoLongRun(textBetween(changedFrom_ - int(textlimits::kMaxRun) - 1,
                                              changedTo_ + int(textlimits::kMaxRun) + 1));
}

// A key puts in at most `typed` characters, each counting two when it breaks a line, and may
// join the paragraphs beside the selection.
bool RichTextBox::mayPassALimit(qsizetype typed) const {
  const QTextCursor selection = textCursor();
  const QTextBlock first = document()->findBlock(selection.selectionStart());
  const QTextBlock last = document()->findBlock(selection.selectionEnd());
  // Block lengths include their paragraph break, and the paragraphs before the first and after the
  // last are added too. This estimate is larger than any paragraph the key could make.
  const qsizetype joined = first.previous().length() + first.length() + last.next().length() +
                           (first == last ? 0 : last.length()) + typed;
  // Each typed character counts as two against the total, as it could be a line break.
  return joined > textlimits::kMaxParagraph ||
         textpos::windowsLength(*document()) - SelLength() + 2 * typed >
             textlimits::kMaxCharacters;
}

bool RichTextBox::mayJoinALongRun(qsizetype typed) const {
  const QTextCursor selection = textCursor();
  // A run through the selection could hold at most the letters ending at its start, plus what is
  // typed, plus the letters starting at its end.
  return lettersBeside(selection.selectionStart(), false) + typed +
             lettersBeside(selection.selectionEnd(), true) >
         textlimits::kMaxRun;
}

// The text is read outwards a little at a time: prose ends two runs within a few characters.
qsizetype RichTextBox::lettersBeside(int position, bool after) const {
  const int farthest = 2 * int(textlimits::kMaxRun) + 2;
  // The reach grows 64, 512, 4096 and on, eight times at each step, but never past farthest.
  for (int reach = 64;; reach = std::min(8 * reach, farthest)) {
    const QString near = after ? textBetween(position, position + reach)
                               : textBetween(position - reach, position);
    const textlimits::LettersInReach counted = textlimits::lettersInReach(near, after);
    // It stops once both runs have ended, once the text runs out (fewer characters than asked), or
    // at farthest. The loop has no other exit.
    if (counted.bothRunsEnded || near.size() < reach || reach == farthest) return counted.letters;
  }
}

// The document's characters between two positions, which are clamped to the text.
QString RichTextBox::textBetween(int from, int to) const {
  // characterCount includes the document's closing paragraph separator, so the last position a
  // cursor can take is one less.
  const int last = document()->characterCount() - 1;
  QTextCursor range(document());
  range.setPosition(std::clamp(from, 0, last));
  range.setPosition(std::clamp(to, 0, last), QTextCursor::KeepAnchor);
  // Paragraph breaks come back as U+2029.
  return range.selectedText();
}

void RichTextBox::keyReleaseEvent(QKeyEvent* event) {
  QTextEdit::keyReleaseEvent(event);
  // Releases made by auto-repeat are skipped, so holding a key raises one KeyUp when it is let go.
  // Keys with no Windows code raise none.
  if (event->isAutoRepeat()) return;
  if (int code = textevents::windowsKeyCode(*event); code != 0) {
    emit KeyUp(code, textevents::shiftState(event->modifiers()));
  }
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
  QTextCursor cursor = textCursor();
  const int hit = cursorForPosition(event->position().toPoint()).position();
  // When the press would start dragging the selection, the selection is cleared first, so
  // QTextEdit takes it as a plain click that places the cursor.
  if (textevents::pressWouldDrag(*event, cursor, hit)) {
    cursor.clearSelection();
    setTextCursor(cursor);
  }
  QTextEdit::mousePressEvent(event);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  // The point is mapped from viewport to widget coordinates and given in twips.
  const QPoint at = viewport()->mapTo(this, event->position().toPoint());
  emit MouseUp(textevents::mouseButton(event->button()),
               textevents::shiftState(event->modifiers()), rtl::PixelsToTwips(at.x()),
               rtl::PixelsToTwips(at.y()));
  // Click follows MouseUp, and only for the left button.
  if (event->button() == Qt::LeftButton) emit Click();
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  // Focus that moves because another window was activated raises no GotFocus.
  if (!textevents::isWindowSwitch(event->reason())) emit GotFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  if (!textevents::isWindowSwitch(event->reason())) emit LostFocus();
}

// Drops are refused and QTextEdit's own MIME insertion does nothing, so text enters only through
// Paste and the other measured paths.
bool RichTextBox::canInsertFromMimeData(const QMimeData*) const { return false; }

void RichTextBox::insertFromMimeData(const QMimeData*) {}

}  // namespace platform
