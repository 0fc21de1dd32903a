/*
 * Sorts texts by a two-part key: the text is decomposed with NFKD and case-folded, and combining
 * marks are dropped. A few letters that have no decomposition are spelled out, and the result is
 * the primary key. The folded form that still has its accents breaks ties. sort builds each key
 * once and sorts stably.
 */
#include "platform/text/reading_order.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::reading {
namespace {

// Letters that no decomposition takes apart, each with the letters it is read as.
QString spelledOut(QChar c) {
  switch (c.unicode()) {
    case 0x00DF: return QStringLiteral("ss");  // ß
    case 0x00E6: return QStringLiteral("ae");  // æ
    case 0x0153: return QStringLiteral("oe");  // œ
    case 0x00F8: return QStringLiteral("o");   // ø
    case 0x0142: return QStringLiteral("l");   // ł
    case 0x0111: return QStringLiteral("d");   // đ
    case 0x00F0: return QStringLiteral("d");   // ð
    case 0x00FE: return QStringLiteral("th");  // þ
    case 0x0131: return QStringLiteral("i");   // dotless i
    default: return QString(c);
  }
}

bool isMark(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

}  // namespace

SortKey sortKey(const QString& text) {
  SortKey key;
  key.accented = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
  key.letters.reserve(key.accented.size());
  for (const QChar c : key.accented) {
    if (!isMark(c)) key.letters += spelledOut(c);
  }
  return key;
}

int compare(const SortKey& a, const SortKey& b) {
  // Letters decide first. The accented forms are compared by character code only when the letters
  // are equal. "resume" comes before "résumé" because at the third character 's' has a lower code
  // than the combining acute accent that NFKD left after the 'e'.
  if (const int byLetters = a.letters.compare(b.letters); byLetters != 0) return byLetters;
  return a.accented.compare(b.accented);
}

int compare(const QString& a, const QString& b) { return compare(sortKey(a), sortKey(b)); }

void sort(QStringList& texts) {
  std::vector<std::pair<SortKey, QString>> keyed;
  keyed.reserve(texts.size());
  for (const QString& text : texts) keyed.emplace_back(sortKey(text), text);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return compare(a.first, b.first) < 0; });
  texts.clear();
  for (auto& [key, text] : keyed) texts.append(std::move(text));
}

}  // namespace platform::reading
