#pragma once

#include <QString>
#include <QStringList>

// The order in which people look texts up: as a dictionary sorts, whatever language the machine
// is set to (a collator built from the plain C locale would compare character codes and put
// every accented initial after "z").
namespace platform::reading {

// What a text is sorted by: first its letters with accents and case left out ("Åberg" gives
// "aberg", "Straße" "strasse"), then, among texts with the same letters, the one without accents
// first. Case alone never orders two texts.
struct SortKey {
  QString letters;
  QString accented;
};
SortKey sortKey(const QString& text);

// Below 0, 0 or above 0 as the first comes before, with or after the second.
int compare(const SortKey& a, const SortKey& b);
int compare(const QString& a, const QString& b);

// Sorts `texts` in this order; equal texts keep their order.
void sort(QStringList& texts);

}  // namespace platform::reading
