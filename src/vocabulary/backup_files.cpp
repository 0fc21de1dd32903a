/*
 * Checks the files of a class-folder backup before a restore, and writes and reads the backup's
 * record. The record is two lines, a heading and the folder's identity path, which
 * ReadBackupRecord accepts with any line ending. The score file must be whole fixed-length records
 * whose name bytes hold no control characters. Name lists and top-level .txt word lists must
 * decode as text, allowing only a few ordinary control characters.
 */
#include "vocabulary/backup_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "platform/files/textfile.h"
#include "vocabulary/score_record.h"

namespace vocabulary {
namespace {

const QString kRecordHeading = QStringLiteral("Lexorama backup of");

bool readsAsText(const QByteArray& bytes) {
  if (platform::textfile::isBinary(bytes)) return false;
  const QString text = platform::textfile::decode(bytes);
  // Any other control character below 0x20, or DEL, makes the whole file non-text.
  return std::none_of(text.begin(), text.end(), [](QChar c) {
    const char16_t code = c.unicode();
    // Tabs, line ends, page breaks and the end mark of old editors are text.
    return (code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r' && code != u'\f' &&
            code != 0x1A) ||
           code == 0x7F;
  });
}

QString scoreFileFault(const QByteArray& bytes) {
  if (bytes.size() % kScoreRecordLength != 0) {
    return QStringLiteral("it does not hold whole score records");
  }
  constexpr int kNameBytes = kTestWidth + kTeacherWidth + kStudentWidth;
  // Only the leading name bytes of each record are checked. An empty file has no records and
  // passes.
  for (qsizetype i = 0; i < bytes.size(); i += kScoreRecordLength) {
    const QByteArrayView names(bytes.constData() + i, kNameBytes);
    if (std::any_of(names.begin(), names.end(), [](char byte) {
          const auto code = static_cast<unsigned char>(byte);
          return code < 0x20 || code == 0x7F;
        })) {
      // Records are counted from 1: a fault at byte offset twice the record length is record 3.
      return QStringLiteral("its record %1 does not read as a score record")
          .arg(i / kScoreRecordLength + 1);
    }
  }
  return QString();
}

// The name lists and the word lists, by their path in lower case.
bool isText(const QString& path) {
  const bool nameList = path == QLatin1String("resources/students.txt") ||
                        path == QLatin1String("resources/teachers.txt");
  // Word lists count only at the top of the folder: "a.txt" is checked as text, "lists/a.txt" is
  // not.
  return nameList || (!path.contains(QLatin1Char('/')) && path.endsWith(QLatin1String(".txt")));
}

}  // namespace

QString ClassFolderIdentity(const QString& classFolder) {
  const QFileInfo info(classFolder);
  const QString canonical = info.canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist; the cleaned absolute path is used
  // then.
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QByteArray BackupRecordBytes(const QString& classFolder) {
  return (kRecordHeading + QStringLiteral("\r\n") + ClassFolderIdentity(classFolder) +
          QStringLiteral("\r\n"))
      .toUtf8();
}

std::optional<QString> ReadBackupRecord(const QByteArray& bytes) {
  if (!readsAsText(bytes)) return std::nullopt;
  QStringList lines =
      platform::textfile::decode(bytes).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  // Trailing empty lines were dropped just above, so a final line end or extra blank lines still
  // leave exactly two lines. The second line must be an absolute path.
  if (lines.size() != 2 || lines.at(0) != kRecordHeading ||
      !lines.at(1).startsWith(QLatin1Char('/'))) {
    return std::nullopt;
  }
  return lines.at(1);
}

bool BackupFileHasForm(const QString& relativePath) {
  // Lower case, so "Resources/Data.DAT" is still the score file.
  const QString path = relativePath.toLower();
  return path == QLatin1String("resources/data.dat") || isText(path);
}

QString BackupFileFault(const QString& relativePath, const QByteArray& bytes) {
  const QString path = relativePath.toLower();
  if (path == QLatin1String("resources/data.dat")) return scoreFileFault(bytes);
  if (isText(path) && !readsAsText(bytes)) return QStringLiteral("it is not text");
  return QString();
}

}  // namespace vocabulary
