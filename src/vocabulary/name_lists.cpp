/*
 * Reads, checks and writes the class's teacher and student lists, the two text files under the
 * data folder's Resources folder. Reading splits a list at the window's limit so that the lines
 * beyond it survive a later save. When the lists cannot be read, UnreadableNameListsText tells an
 * unreadable folder or file apart from missing lists. Names are checked against the score file's
 * code page and a field width for each kind; the single-name message and the list report, which
 * names at most ten, share that check. Writing joins the names with CR LF and replaces the file
 * through writeAtomic, returning its message.
 */
#include "vocabulary/name_lists.h"

#include <QFileInfo>
#include <QLocale>

#include "platform/files/cp1252.h"
#include "platform/files/locations.h"
#include "platform/files/textfile.h"
#include "vocabulary/score_record.h"

namespace vocabulary {
namespace {

// Teachers get kTeacherWidth, and every other kind gets the student width.
int StoredWidth(NameKind kind) { return kind == NameKind::Teacher ? kTeacherWidth : kStudentWidth; }

QString KindText(NameKind kind) {
  return kind == NameKind::Teacher ? QStringLiteral("teacher") : QStringLiteral("student");
}

// The permission bits count as well as the system's check, which lets root read anything; a
// folder must also let its files be reached.
bool MayRead(const QFileInfo& entry) {
  const QFileDevice::Permissions bits = entry.permissions();
  const bool read = entry.isReadable() && bits.testFlag(QFileDevice::ReadOwner);
  if (!entry.isDir()) return read;
  return read && entry.isExecutable() && bits.testFlag(QFileDevice::ExeOwner);
}

// Every character the code page holds takes one byte of the field.
bool TooLong(const QString& name, NameKind kind) { return name.size() > StoredWidth(kind); }

}  // namespace

QString TeachersFilePath(const QString& dataFolder) {
  return platform::locations::resolve(dataFolder, QStringLiteral("Resources\\teachers.txt"));
}

QString StudentsFilePath(const QString& dataFolder) {
  return platform::locations::resolve(dataFolder, QStringLiteral("Resources\\students.txt"));
}

std::optional<NameList> ReadNameList(const QString& path, int maxNames) {
  std::optional<QStringList> lines = platform::textfile::readLines(path);
  // An unreadable file gives nullopt, which the caller can tell apart from a list of no names.
  if (!lines) return std::nullopt;
  NameList list;
  // mid clamps to the list's end, e.g. 1005 lines with a limit of 1000 give 1000 names and 5
  // unread; with 30 lines, all 30 are names.
  list.names = lines->mid(0, maxNames);
  if (lines->size() > maxNames) list.unread = lines->mid(maxNames);
  return list;
}

QString UnreadableNameListsText(const QString& dataFolder) {
  const QFileInfo resources(platform::locations::resolve(dataFolder, QStringLiteral("Resources")));
  // An unreadable Resources folder is reported before the files, since neither file can then be
  // reached; a missing folder falls through to the file checks.
  if (resources.isDir() && !MayRead(resources)) {
    return QStringLiteral("The folder %1 of this word list, which holds its lists of teachers and "
                          "students, may not be read. Ask your teacher to allow reading it.")
        .arg(platform::locations::forDisplay(resources.filePath()));
  }
  for (const QString& path : {TeachersFilePath(dataFolder), StudentsFilePath(dataFolder)}) {
    const QFileInfo list(path);
    // A list that exists but is a folder, or cannot be read, is named. A missing file is not
    // named, so the text falls back to saying the lists are missing only when neither check finds
    // a problem.
    if (list.exists() && (!list.isFile() || !MayRead(list))) {
      return QStringLiteral("The list %1 of this word list's folder may not be read. Ask your "
                            "teacher to allow reading it.")
          .arg(platform::locations::forDisplay(path));
    }
  }
  return QStringLiteral("The folder of this word list has no list of teachers and students (%1 "
                        "and %2). Open a word list in your class folder, or ask your teacher.")
      .arg(platform::locations::forDisplay(TeachersFilePath(dataFolder)),
           platform::locations::forDisplay(StudentsFilePath(dataFolder)));
}

QString UnreadNamesText(const QString& path, const NameList& list, int maxNames) {
  // The English locale groups digits the same way on every machine, e.g. "1,005 names", "the first
  // 1,000", "5 names were not read" and "keeps them".
  const QLocale locale(QLocale::English);
  const qsizetype unread = list.unread.size();
  return QStringLiteral("The list %1 holds %2 names, but only the first %3 can be shown here: %4 "
                        "not read. Save Changes keeps %5 at the end of the list.")
      .arg(platform::locations::forDisplay(path),
           locale.toString(list.names.size() + unread), locale.toString(maxNames),
           unread == 1 ? QStringLiteral("1 name was")
                       : locale.toString(unread) + QStringLiteral(" names were"),
           unread == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

QString UnstorableNameText(const QString& name, NameKind kind) {
  const QStringList missing = platform::cp1252::missingCharacters(name);
  // A name with characters the code page lacks gets the character message even if it is also too
  // long; the length message is only for names whose characters all fit.
  if (missing.isEmpty() && TooLong(name, kind)) {
    return QStringLiteral("Lexorama cannot keep scores for the %1 name \"%2\": its score file "
                          "keeps at most %3 characters of a %1's name, blanks included, and this "
                          "name has %4. Please type a shorter name.")
        .arg(KindText(kind), name, QString::number(StoredWidth(kind)),
             QString::number(name.size()));
  }
  if (missing.isEmpty()) return {};
  return QStringLiteral("Lexorama cannot keep scores for the name \"%1\": its score file cannot "
                        "hold %2 %3. Please type the name another way, for example with the "
                        "letters A to Z.")
      .arg(name, missing.size() == 1 ? QStringLiteral("the character")
                                     : QStringLiteral("the characters"),
           missing.join(' '));
}

// Keeps the order of `names`, repeated names included.
QStringList UnstorableNames(const QStringList& names, NameKind kind) {
  QStringList unstorable;
  for (const QString& name : names) {
    if (!UnstorableNameText(name, kind).isEmpty()) unstorable.append(name);
  }
  return unstorable;
}

QString UnstorableNamesText(const QString& path, const QStringList& unstorable, NameKind kind,
                            const QString& whatNow) {
  // At most ten names are listed, then a count of the rest, e.g. 13 names list ten and end with
  // "and 3 more."
  constexpr qsizetype kNamesShown = 10;
  QStringList lines{QStringLiteral("The list %1 holds names Lexorama's score file cannot keep "
                                   "whole:")
                        .arg(platform::locations::forDisplay(path))};
  for (const QString& name : unstorable.mid(0, kNamesShown)) {
    const QStringList missing = platform::cp1252::missingCharacters(name);
    // Each line gives either the missing characters or, for a name that is too long, its length
    // against the width for its kind.
    lines.append(QStringLiteral("%1 (%2)").arg(
        name, !missing.isEmpty() ? missing.join(' ')
                                 : QStringLiteral("%1 characters, at most %2")
                                       .arg(QString::number(name.size()),
                                            QString::number(StoredWidth(kind)))));
  }
  if (unstorable.size() > kNamesShown) {
    lines.append(QStringLiteral("and %1 more.").arg(unstorable.size() - kNamesShown));
  }
  lines.append(whatNow);
  return lines.join(QStringLiteral("\r\n"));
}

QString NameListText(const QStringList& names, bool dropEmpty) {
  QStringList kept = names;
  // Only names equal to the empty string are dropped; names made of blanks stay.
  if (dropEmpty) kept.removeAll(QString());
  return kept.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString WriteNameList(const QString& path, const QStringList& names, bool dropEmpty) {
  return platform::textfile::writeAtomic(path, NameListText(names, dropEmpty));
}

}  // namespace vocabulary
