/*
 * Tests Grid, whose first FixedRows rows hold headings. It covers headings, alignments and widths
 * from a format string, and stable sorting that leaves the heading row alone. It also covers
 * dictionary order for text under any locale, and the refusal to remove the last non-fixed row.
 */
#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/system/errors.h"
#include "platform/text/reading_order.h"
#include "platform/windows/grid.h"

namespace {

using platform::Grid;

// Reads a column from the first row below the headings, so headings never enter the compared
// lists.
QStringList column(const Grid& grid, int col) {
  QStringList texts;
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
  return texts;
}

TEST(GridTest, TheFormatStringSetsHeadingsAlignmentsAndWidths) {
  Grid grid;
  grid.setRows(1);
  // A leading ^, < or > gives centre, left or right alignment, and the longer padded "Name" part
  // gives the wider column.
  grid.setFormatString("^  #  |<Name          |>Score");
  EXPECT_EQ(3, grid.Cols());
  EXPECT_EQ("#", grid.TextMatrix(0, 0));
  EXPECT_EQ("Name", grid.TextMatrix(0, 1));
  EXPECT_EQ(platform::flexAlignCenterCenter, grid.ColAlignment(0));
  EXPECT_EQ(platform::flexAlignLeftCenter, grid.ColAlignment(1));
  EXPECT_EQ(platform::flexAlignRightCenter, grid.ColAlignment(2));
  EXPECT_GT(grid.ColWidth(1), grid.ColWidth(2));
}

TEST(GridTest, SortKeepsTheHeadingsAndEqualRowsInOrder) {
  Grid grid;
  grid.setRows(1);
  grid.setCols(2);
  for (const char* row : {"a\t10", "B\t?", "c\t9", "d\tOK", "A\t10"}) grid.AddItem(row);
  // Texts that are not numbers come first, in their added order ("?" then "OK"), then 9, then the
  // two 10s keeping a before A.
  grid.Sort(1, platform::flexSortNumericAscending);
  EXPECT_EQ((QStringList{"B", "d", "c", "a", "A"}), column(grid, 0));
  // Descending puts the 10s first, still a before A, and the texts that are not numbers last.
  grid.Sort(1, platform::flexSortNumericDescending);
  EXPECT_EQ((QStringList{"a", "A", "c", "B", "d"}), column(grid, 0));
  // Ignoring case, "a" and "A" tie and keep the order the previous sort left.
  grid.Sort(0, platform::flexSortStringNoCaseAscending);
  EXPECT_EQ((QStringList{"a", "A", "B", "c", "d"}), column(grid, 0));
  EXPECT_EQ(6, grid.Rows());
}

TEST(GridTest, TextsSortAsADictionaryOrdersThemWhateverTheLocale) {
  // The plain C locale, as on many school machines, where a locale's collator compares codes.
  const QLocale before;
  // With the C locale as the default, a correct order cannot come from a locale's collator; the
  // old default is put back at the end.
  QLocale::setDefault(QLocale::c());
  const QStringList names{"Young", "Öztürk", "smith", "Dupré", "Çelik", "Åberg", "Álvarez",
                          "Dupre", "Straße", "Strasse", "Zoë", "Łukasz", "Lukas", "ÆSOP", "Aesop"};
  // An accent, ligature or case decides only between otherwise equal names: "Dupre" before
  // "Dupré", "Lukas" before "Łukasz", "Strasse" before "Straße".
  const QStringList ascending{"Åberg", "Aesop", "ÆSOP", "Álvarez", "Çelik", "Dupre", "Dupré",
                              "Lukas", "Łukasz", "Öztürk", "smith", "Strasse", "Straße", "Young",
                              "Zoë"};
  QStringList sorted = names;
  platform::reading::sort(sorted);
  EXPECT_EQ(ascending, sorted);

  Grid grid;
  grid.setRows(1);
  for (const QString& name : names) grid.AddItem(name);
  grid.Sort(0, platform::flexSortStringNoCaseAscending);
  EXPECT_EQ(ascending, column(grid, 0));
  grid.Sort(0, platform::flexSortStringNoCaseDescending);
  QStringList descending = ascending;
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(descending, column(grid, 0));
  QLocale::setDefault(before);
}

TEST(GridTest, TheLastRowThatIsNotFixedCannotBeRemoved) {
  Grid grid;
  grid.setRows(1);
  grid.AddItem("one");
  grid.AddItem("two");
  // The index counts the heading row, so 1 removes "one".
  grid.RemoveItem(1);
  EXPECT_EQ((QStringList{"two"}), column(grid, 0));
  try {
    grid.RemoveItem(1);
    FAIL() << "removed the last row";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(platform::kCannotRemoveLastNonFixedRow, error.number());
  }
  // The refused removal keeps the heading and "two".
  EXPECT_EQ(2, grid.Rows());
}

}  // namespace
