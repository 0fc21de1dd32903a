#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The reading aid's definition list: one line a word ("word definition..."), grouped by first
// letter from "a" to "z"; every group after "a" starts with a marker line of its letter, which
// is not an entry. A group holds at most kMaxEntries lines: reading stops at the one that fills
// a group, and the groups after it stay empty.
namespace reading {

class DefinitionList {
 public:
  static constexpr int kMaxEntries = 1000;
  static inline const QString kNotAvailable = QStringLiteral("Definition not available.");

  DefinitionList() = default;
  // Reads the lines of a list (line ends already removed).
  static DefinitionList fromLines(const QStringList& lines);
  // Reads the list file; a missing or unreadable file gives an empty list.
  static DefinitionList fromFile(const QString& path);

  // The whole line of `selection` (trimmed and lower-cased it must equal the line's first word),
  // or kNotAvailable: a word that is not in the list has no definition, whatever its first
  // letter, so the pane never goes on showing another word's.
  QString lookUp(const QString& selection) const;

  // The stored lines of the group of `letter` ('a'..'z'), in order.
  QStringList group(char letter) const;
  int size() const;

 private:
  struct Entry {
    QString line;
    QString head;  // the first word, lower-cased; empty when the line has no blank
  };
  void store(int group, int row, const QString& line);

  std::array<std::vector<Entry>, 26> groups_;
};

// The picture of a selected word in the pictures folder: "<word>.jpg" when it can be loaded,
// else "<word>.gif"; "" when neither can. The name is the selection lower-cased, not trimmed, and
// the file is found without regard to case; a name that could leave the folder names no picture.
QString PicturePath(const QString& folder, const QString& selection);

}  // namespace reading
