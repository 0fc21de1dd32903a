#pragma once

#include <QChar>
#include <QString>
#include <vector>

class QTextCharFormat;
class QTextDocument;

namespace webpage {

// The character that opens and closes a linked span in the text.
inline constexpr QChar kLinkMark = u'`';

// What a link mark belongs to. A link's two marks carry its number, their side and its file in
// their character format, so the link stays the one it was made as through every edit, undo
// and redo, whatever other link shows the same words; a mark without them is plain text.
struct MarkOwner {
  enum class Side { None, Opening, Closing };
  int link = 0;
  Side side = Side::None;
  QString filePath;
};

// Writes the owner into a mark's format.
void SetMarkOwner(QTextCharFormat& format, const MarkOwner& owner);
// The owner of the character at a document position; no owner unless it is a link mark.
MarkOwner MarkOwnerAt(const QTextDocument& document, int position);
// The owners of the document's link marks, in the order the marks stand in its text.
std::vector<MarkOwner> MarkOwnersIn(const QTextDocument& document);

// One link as the text shows it: where its marks stand, the words between them, its file.
struct LinkRow {
  qsizetype open;
  qsizetype close;
  QString text;
  QString filePath;
};

// The links of a text, in the order they stand in it.
class LinkTable {
 public:
  // As many links as a page holds.
  static constexpr int kCapacity = 100;

  LinkTable() = default;
  // Pairs the marks of `text`, whose owners `owners` gives in order: a link is an opening mark
  // and the next mark, when that closes the same link. Any other mark is plain text, and the
  // mark after it is tried as the next opening one, so the links after a stray mark still pair.
  LinkTable(const QString& text, const std::vector<MarkOwner>& owners);

  int count() const { return static_cast<int>(rows_.size()); }
  const LinkRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
  bool full() const { return count() >= kCapacity; }
  // The link whose text holds `position`, counting the position just before its closing mark
  // but not the one just before its opening mark; -1 when there is none.
  int linkAround(qsizetype position) const;

 private:
  std::vector<LinkRow> rows_;
};

}  // namespace webpage
