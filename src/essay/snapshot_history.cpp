#include "essay/snapshot_history.h"

#include <QArrayData>
#include <algorithm>
#include <iterator>

namespace essay {
namespace {

// Two texts of which the newer equals the older except for `removed` characters from `start`,
// which read `inserted` there; the newer is never built whole.
struct ChangedText {
  const QString& older;
  int start;
  int removed;
  const QString& inserted;

  qsizetype newerSize() const { return older.size() - removed + inserted.size(); }
  QChar newerAt(qsizetype at) const {
    if (at < start) return older.at(at);
    if (at < start + inserted.size()) return inserted.at(at - start);
    return older.at(at - inserted.size() + removed);
  }
  QString newerMid(qsizetype from, qsizetype length) const {
    QString part(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i) part[i] = newerAt(from + i);
    return part;
  }
};

// Whether `at` falls between the two halves of a line break or of a surrogate pair.
template <class CharAt>
bool splitsPair(qsizetype size, qsizetype at, CharAt charAt) {
  if (at <= 0 || at >= size) return false;
  const QChar before = charAt(at - 1);
  const QChar after = charAt(at);
  return (before == u'\r' && after == u'\n') ||
         (before.isHighSurrogate() && after.isLowSurrogate());
}

std::size_t heapBytes(const QString& text) {
  const qsizetype capacity = text.capacity();
  return capacity == 0 ? 0 : sizeof(QArrayData) + std::size_t(capacity) * sizeof(QChar);
}

// The smallest change within the changed range. Where one run of characters went in or out
// among equal neighbours it could lie in several places, also beyond the range; the neighbours
// are compared only as far as the caret points.
TextChange narrowChange(const ChangedText& texts, int caret) {
  const int inserted = int(texts.inserted.size());
  const int shorterRange = std::min(texts.removed, inserted);
  const QChar* a = texts.older.constData() + texts.start;
  const QChar* b = texts.inserted.constData();
  const int prefix = int(std::mismatch(a, a + shorterRange, b).first - a);
  using Backwards = std::reverse_iterator<const QChar*>;
  const Backwards aEnd(a + texts.removed);
  const int suffix = int(
      std::mismatch(aEnd, Backwards(a + texts.removed - shorterRange), Backwards(b + inserted))
          .first -
      aEnd);
  if (prefix + suffix < shorterRange) {
    return {texts.start + prefix, texts.removed - prefix - suffix, inserted - prefix - suffix};
  }

  // One run went in or out; it may start anywhere from `lowest` to `highest`.
  const int runRemoved = texts.removed - shorterRange;
  const int runInserted = inserted - shorterRange;
  const int shorter = int(std::min(texts.older.size(), texts.newerSize()));
  int lowest = texts.start + shorterRange - suffix;
  int highest = texts.start + prefix;
  const auto widen = [&](int down, int up) {
    while (lowest > std::max(down, 0) &&
           texts.older.at(lowest - 1 + runRemoved) == texts.newerAt(lowest - 1 + runInserted)) {
      --lowest;
    }
    while (highest < std::min(up, shorter) && texts.older.at(highest) == texts.newerAt(highest)) {
      ++highest;
    }
  };
  const int target = runInserted > 0 ? caret - runInserted : caret;
  widen(target - 1, target + 1);
  const int atCaret = std::clamp(target, lowest, highest);
  widen(atCaret - 1, atCaret + 1);

  const auto olderAt = [&](qsizetype at) { return texts.older.at(at); };
  const auto newerAt = [&](qsizetype at) { return texts.newerAt(at); };
  const auto keepsPairs = [&](int start) {
    return !splitsPair(texts.older.size(), start, olderAt) &&
           !splitsPair(texts.older.size(), start + runRemoved, olderAt) &&
           !splitsPair(texts.newerSize(), start, newerAt) &&
           !splitsPair(texts.newerSize(), start + runInserted, newerAt);
  };
  for (const int start : {atCaret, atCaret - 1, atCaret + 1}) {
    if (start >= lowest && start <= highest && keepsPairs(start)) {
      return {start, runRemoved, runInserted};
    }
  }
  return {atCaret, runRemoved, runInserted};
}

}  // namespace

TextChange findChange(const QString& older, const QString& newer, int caret) {
  return narrowChange({older, 0, int(older.size()), newer}, caret);
}

void SnapshotHistory::record(const QString& text, int caret) {
  if (hasSnapshot_) {
    recordChange(0, int(text_.size()), text, caret);
    return;
  }
  redo_.clear();
  hasSnapshot_ = true;
  text_ = text;
  caret_ = caret;
}

void SnapshotHistory::recordChange(int start, int removed, const QString& inserted, int caret) {
  if (!hasSnapshot_) {
    record(inserted, caret);
    return;
  }
  redo_.clear();
  const ChangedText texts{text_, start, removed, inserted};
  const TextChange change = narrowChange(texts, caret);
  Step step{change.start, text_.mid(change.start, change.removed),
            texts.newerMid(change.start, change.inserted), caret_, caret};
  replaceText(step.start, int(step.before.size()), step.after);
  caret_ = caret;
  undo_.push_back(std::move(step));
}

void SnapshotHistory::replaceText(int start, int length, const QString& with) {
  const qsizetype needed = text_.size() - length + with.size();
  // A sixty-fourth to spare: growing copies the text, which then happens once in many edits.
  if (needed > text_.capacity()) text_.reserve(needed + needed / 64 + 1024);
  text_.replace(start, length, with);
}

void SnapshotHistory::dropNewest() {
  if (undo_.empty()) {
    hasSnapshot_ = false;
    text_.clear();
    caret_ = 0;
    return;
  }
  const Step& step = undo_.back();
  replaceText(step.start, int(step.after.size()), step.before);
  caret_ = step.caretBefore;
  undo_.pop_back();
}

int SnapshotHistory::undoCount() const {
  return hasSnapshot_ ? static_cast<int>(undo_.size()) + 1 : 0;
}

std::optional<BoxEdit> SnapshotHistory::undo() {
  if (!canUndo()) return std::nullopt;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  replaceText(step.start, int(step.after.size()), step.before);
  caret_ = step.caretBefore;
  BoxEdit edit = editFor(step.start, int(step.after.size()), step.before);
  redo_.push_back(std::move(step));
  return edit;
}

std::optional<BoxEdit> SnapshotHistory::redo() {
  if (!canRedo()) return std::nullopt;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  replaceText(step.start, int(step.before.size()), step.after);
  caret_ = step.caretAfter;
  BoxEdit edit = editFor(step.start, int(step.before.size()), step.after);
  undo_.push_back(std::move(step));
  return edit;
}

// A single character or line break put back leaves the caret behind it, as typing would; a
// longer text put back stays selected so the student sees what returned.
BoxEdit SnapshotHistory::editFor(int start, int replacedLength, const QString& restored) {
  const int length = int(restored.size());
  const bool caretBehind = length <= 1 || restored == QLatin1String("\r\n");
  return {start, replacedLength, restored, caretBehind ? start + length : start,
          caretBehind ? 0 : length};
}

std::size_t SnapshotHistory::bytesOf(const Step& step) {
  return heapBytes(step.before) + heapBytes(step.after);
}

std::size_t SnapshotHistory::byteCount() const {
  std::size_t bytes = sizeof(*this) + heapBytes(text_) +
                      (undo_.capacity() + redo_.capacity()) * sizeof(Step);
  for (const Step& step : undo_) bytes += bytesOf(step);
  for (const Step& step : redo_) bytes += bytesOf(step);
  return bytes;
}

}  // namespace essay
