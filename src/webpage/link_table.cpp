/*
 * Links are kept in the character formats of their mark characters and rebuilt from there into a
 * table. SetMarkOwner writes three user properties into a format. MarkOwnerAt reads them back for
 * a single position, and MarkOwnersIn for every mark, in text order. LinkTable pairs the mark
 * positions found in the plain text with that owner list by index, so both must come from the same
 * state of the document.
 */
#include "webpage/link_table.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <algorithm>

namespace webpage {
namespace {

// These three ids must not clash with any other user property set on the same formats.
constexpr int kLinkProperty = QTextFormat::UserProperty + 0x5701;
constexpr int kSideProperty = QTextFormat::UserProperty + 0x5702;
constexpr int kFileProperty = QTextFormat::UserProperty + 0x5703;

MarkOwner ownerIn(const QTextCharFormat& format) {
  // intProperty gives 0 when the property is missing, and 0 is Side::None. Any value other than
  // Opening or Closing is therefore read as no owner.
  const int side = format.intProperty(kSideProperty);
  if (side != static_cast<int>(MarkOwner::Side::Opening) &&
      side != static_cast<int>(MarkOwner::Side::Closing)) {
    return {};
  }
  return {format.intProperty(kLinkProperty), static_cast<MarkOwner::Side>(side),
          format.stringProperty(kFileProperty)};
}

}  // namespace

void SetMarkOwner(QTextCharFormat& format, const MarkOwner& owner) {
  format.setProperty(kLinkProperty, owner.link);
  format.setProperty(kSideProperty, static_cast<int>(owner.side));
  format.setProperty(kFileProperty, owner.filePath);
}

MarkOwner MarkOwnerAt(const QTextDocument& document, int position) {
  if (document.characterAt(position) != kLinkMark) return {};
  const QTextBlock block = document.findBlock(position);
  // Each fragment has a single format, so the fragment that holds the position carries the mark's
  // owner.
  for (auto part = block.begin(); !part.atEnd(); ++part) {
    if (part.fragment().contains(position)) return ownerIn(part.fragment().charFormat());
  }
  return {};
}

std::vector<MarkOwner> MarkOwnersIn(const QTextDocument& document) {
  std::vector<MarkOwner> owners;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      // A fragment may hold several marks; each one gets its own copy of the owner, so the list
      // stays one entry per mark.
      const qsizetype marks = part.fragment().text().count(kLinkMark);
      if (marks > 0) {
        owners.insert(owners.end(), static_cast<std::size_t>(marks),
                      ownerIn(part.fragment().charFormat()));
      }
    }
  }
  return owners;
}

LinkTable::LinkTable(const QString& text, const std::vector<MarkOwner>& owners) {
  std::vector<qsizetype> marks;
  for (qsizetype at = text.indexOf(kLinkMark); at >= 0; at = text.indexOf(kLinkMark, at + 1)) {
    marks.push_back(at);
  }
  // Marks or owners beyond the shorter of the two lists are never paired.
  const std::size_t known = std::min(marks.size(), owners.size());
  // Example: owners [Opening 1, Opening 2, Closing 2] give one row. At k=0 the next owner is not a
  // closing one and is skipped; at k=1 marks 1 and 2 are paired.
  for (std::size_t k = 0; k + 1 < known; ++k) {
    const MarkOwner& opening = owners[k];
    const MarkOwner& closing = owners[k + 1];
    if (opening.side != MarkOwner::Side::Opening || closing.side != MarkOwner::Side::Closing ||
        closing.link != opening.link) {
      continue;
    }
    const qsizetype open = marks[k];
    const qsizetype close = marks[k + 1];
    // The row's text leaves out both marks; with open 4 and close 9 it is mid(5, 4).
    rows_.push_back({open, close, text.mid(open + 1, close - open - 1), opening.filePath});
    // Skips the closing mark so it is not tried again as an opening one.
    ++k;
  }
}

int LinkTable::linkAround(qsizetype position) const {
  for (int index = 0; index < count(); ++index) {
    // With open 4 and close 9, the positions 5 through 9 belong to the link.
    if (position > row(index).open && position <= row(index).close) return index;
  }
  return -1;
}

}  // namespace webpage
