// The editor's snapshots of its text, and undo and redo over them.
#include "essay/editor_window.h"

#include <QTextCursor>
#include <algorithm>

#include "platform/text/text_positions.h"

namespace essay {

namespace textpos = platform::textpos;

// The document tells where it changed in its own positions, which count a line break as one
// character; the box counts it as two. Only the changed range and the lengths are looked at.
void EditorWindow::noteBoxChange(int position, int /*removed*/, int added) {
  const QTextDocument& document = *documentBox->document();
  const int from = textpos::toWindows(document, position);
  const int insertedEnd = textpos::toWindows(document, position + added);
  const int length = textpos::windowsLength(document);
  const int removedEnd = insertedEnd + boxLength_ - length;
  boxLength_ = length;
  // Changes made one after the other before the box says it changed make one range.
  const PendingChange earlier = pending_.value_or(PendingChange{from, from, from});
  const int end = std::max(earlier.newEnd, removedEnd);
  pending_ = PendingChange{std::min(earlier.from, from), end - (earlier.newEnd - earlier.oldEnd),
                           end + (insertedEnd - removedEnd)};
}

void EditorWindow::onDocumentChange() {
  if (!RecordChanges) return;
  const int caret = documentBox->SelStart();
  const PendingChange change = pending_.value_or(PendingChange{caret, caret, caret});
  pending_.reset();
  const int snapshotLength = int(history_.text().size());
  const bool known = history_.undoCount() > 0 && change.from >= 0 &&
                     change.from <= change.oldEnd && change.oldEnd <= snapshotLength &&
                     change.from <= change.newEnd &&
                     snapshotLength - change.oldEnd + change.newEnd == boxLength_;
  if (known) {
    QTextCursor range = textpos::cursorFor(*documentBox->document(), change.from,
                                           change.newEnd - change.from);
    history_.recordChange(change.from, change.oldEnd - change.from,
                          textpos::selectedWindowsText(range), caret);
  } else {
    // The first snapshot, or a change the document did not describe in full.
    history_.record(documentBox->Text(), caret);
    boxLength_ = int(history_.text().size());
  }
  UpdateUndoButtons();
}

void EditorWindow::UpdateUndoButtons() {
  undoButton->setEnabled(history_.canUndo());
  redoButton->setEnabled(history_.canRedo());
  undoAction->setEnabled(undoButton->isEnabled());
  onSelectionChange();
}

void EditorWindow::Undo() {
  if (RecordChanges) {
    if (const std::optional<BoxEdit> edit = history_.undo()) applyEdit(*edit);
  }
  UpdateUndoButtons();
  documentBox->setFocus();
}

void EditorWindow::Redo() {
  if (RecordChanges) {
    if (const std::optional<BoxEdit> edit = history_.redo()) applyEdit(*edit);
  }
  UpdateUndoButtons();
  documentBox->setFocus();
}

// The box's own edit is not recorded, and the selection does not flicker about while it is made.
void EditorWindow::applyEdit(const BoxEdit& edit) {
  RecordChanges = false;
  documentBox->setSelectionHidden(true);
  documentBox->setSelStart(edit.start);
  documentBox->setSelLength(edit.length);
  documentBox->setSelText(edit.text);
  documentBox->setSelStart(edit.selStart);
  documentBox->setSelLength(edit.selLength);
  documentBox->setSelectionHidden(false);
  // The history made the same edit to its snapshot.
  pending_.reset();
  RecordChanges = true;
}

}  // namespace essay
