/*
 * Tests the text-file helpers. decode uses UTF-8 only for bytes that are valid UTF-8, follows a
 * UTF-16 byte order mark, and otherwise decodes one byte per character. isBinary looks for a nul
 * byte near the start of the data. readLines and readAll read a file through decode. toCrLf evens
 * out line ends. writeAtomic and writeBytesAtomic replace a file only when the whole write
 * succeeds, and leave nothing else in the folder. saveFailure builds the message for a failed
 * save. writeRaw and readRaw handle bytes under testRoot() with no decoding, so each check sees
 * exactly what is on disk.
 */
#include "platform/files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include "support/fixture.h"

namespace platform::textfile {
namespace {

using testing_support::testRoot;

// Writes the bytes as given, with no line-end or encoding change, and returns the full path. An
// open failure is recorded as a test failure, and the later content check then fails too.
QString writeRaw(const QString& name, const QByteArray& bytes) {
  const QString path = testRoot() + '/' + name;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

// Gives an empty array when the file cannot be opened, so a missing output shows up as a mismatch
// against the expected bytes.
QByteArray readRaw(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Decode, ChoosesUtf8OnlyForValidUtf8) {
  // Each pair is raw bytes and the string decode must give. Valid UTF-8 decodes as UTF-8, with or
  // without a UTF-8 byte order mark, and the mark is dropped. Any invalid sequence makes the whole
  // input decode one byte per character, as the expected strings for the truncated, overlong,
  // surrogate and out-of-range cases show. A UTF-16 mark selects UTF-16 in the byte order the mark
  // gives, surrogate pairs included.
  const std::pair<QByteArray, QString> cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", QString::fromUtf8("café")},
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9",
       QString::fromUtf8("café")},
      {"caf\xE9 \x80 \x96 \x93", QString::fromUtf8("café € – “")},
      {"\xEF\xBB\xBF"
       "caf\xE9",
       QString::fromUtf8("café")},
      {"\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
      // Not UTF-8: truncated, overlong, a surrogate, beyond U+10FFFF, a stray continuation.
      {"caf\xC3", QString::fromUtf8("cafÃ")},
      {"\xC0\xAF", QString::fromUtf8("À¯")},
      {"\xED\xA0\x80", QString::fromUtf8("í\xC2\xA0€")},
      {"\xF4\x90\x80\x80", QString::fromUtf8("ô\xC2\x90€€")},
      {"a\xA9", QString::fromUtf8("a©")},
      {"", ""},
      // UTF-16 with its byte order mark, as Windows saves "Unicode" text.
      {QByteArray("\xFF\xFE" "c\0" "a\0" "f\0" "\xE9\0" "\r\0\n\0" "=\xD8\0\xDE", 18),
       QString::fromUtf8("café\r\n\xF0\x9F\x98\x80")},
      {QByteArray("\xFE\xFF" "\0c" "\0a" "\0f" "\0\xE9", 10), QString::fromUtf8("café")},
  };
  for (const auto& [bytes, expected] : cases) {
    // The hex dump names the failing input, since the raw bytes may not print.
    EXPECT_EQ(decode(bytes), expected) << bytes.toHex().toStdString();
  }
}

TEST(IsBinary, ANulByteMarksDataThatIsNoTextUnlessItIsUtf16) {
  // A nul byte marks binary data, as in the image header. After a UTF-16 byte order mark, nul
  // bytes are ordinary halves of characters. A nul that comes only after ten thousand letters is
  // not looked at, and empty input counts as text.
  const std::pair<QByteArray, bool> cases[] = {
      {"plain text\r\n", false},
      {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true},
      {QByteArray("\xFF\xFE" "a\0", 4), false},
      {QByteArray("\xFE\xFF" "\0a", 4), false},
      // Only the start is looked at.
      {QByteArray(10'000, 'a') + QByteArray(1, '\0'), false},
      {"", false},
  };
  for (const auto& [bytes, binary] : cases) {
    // Only the first 16 bytes are dumped, which is enough to tell the cases apart without printing
    // ten thousand letters.
    EXPECT_EQ(isBinary(bytes), binary) << bytes.left(16).toHex().toStdString();
  }
}

TEST(ReadLines, AcceptsEveryLineEnd) {
  // CR LF, a lone LF and a lone CR each end a line. A final line end adds no empty last line, a
  // text without one still gives its last line, and empty input gives no lines. Lines pass through
  // decode, so single-byte text arrives as Unicode.
  const std::pair<QByteArray, QStringList> cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
      {"one\r\n\r\nthree", {"one", "", "three"}},
      {"\r\n\r\n", {"", ""}},
      {"no end", {"no end"}},
      {"", {}},
      {"caf\xE9\r\n\x93quoted\x94", {QString::fromUtf8("café"), QString::fromUtf8("“quoted”")}},
  };
  for (const auto& [bytes, expected] : cases) {
    // Each case rewrites the same file with WriteOnly, which truncates it, so each read sees only
    // that case's bytes.
    const auto lines = readLines(writeRaw("lines.txt", bytes));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, expected) << bytes.toHex().toStdString();
  }
}

TEST(ReadAll, KeepsLineEndsAndDecodes) {
  // readAll keeps every line end as it is in the file, unlike readLines, while still decoding the
  // single-byte text.
  const QString path = writeRaw("whole.txt", "caf\xE9\r\nline\nend");
  EXPECT_EQ(readAll(path), QString::fromUtf8("café\r\nline\nend"));
}

TEST(ReadAll, GivesNothingForWhatCannotBeRead) {
  // A missing file and a directory must both give an empty optional from each reader, not an empty
  // string.
  for (const QString& path : {testRoot() + "/missing.txt", testRoot()}) {
    EXPECT_FALSE(readAll(path).has_value()) << path.toStdString();
    EXPECT_FALSE(readLines(path).has_value()) << path.toStdString();
  }
}

TEST(ToCrLf, MakesEveryLineEndCrLfOnce) {
  // Each CR LF, lone LF and lone CR becomes one CR LF. A CR directly before a CR LF is a line end
  // of its own, so "a\r\r\nb" gains an empty line. LF followed by CR counts as two line ends.
  const std::pair<QString, QString> cases[] = {
      {"a\nb", "a\r\nb"},   {"a\r\nb", "a\r\nb"}, {"a\rb", "a\r\nb"},   {"a\r\r\nb", "a\r\n\r\nb"},
      {"\n\n", "\r\n\r\n"}, {"\n\r", "\r\n\r\n"}, {"end\r", "end\r\n"}, {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(toCrLf(text), expected) << text.toStdString();
  }
}

TEST(WriteAtomic, WritesUtf8WithCrLf) {
  const QString path = testRoot() + "/out.txt";
  // An empty message means success. The text is written as UTF-8, and every line end becomes CR
  // LF, the trailing lone CR included.
  EXPECT_EQ(writeAtomic(path, QString::fromUtf8("café\nline\r\nend\r")), "");
  EXPECT_EQ(readRaw(path), QByteArray("caf\xC3\xA9\r\nline\r\nend\r\n"));
}

TEST(WriteAtomic, ReplacesTheWholeContent) {
  const QString path = writeRaw("out.txt", "a much longer old content\r\n");
  // The old content is longer than the new, so any leftover tail would show up after "new".
  EXPECT_EQ(writeAtomic(path, "new"), "");
  EXPECT_EQ(readRaw(path), QByteArray("new"));
}

TEST(WriteAtomic, FailedSaveReportsAndLeavesEverythingAsItWas) {
  // A directory standing at the target path, and a path whose folder does not exist, must both
  // fail with a message that starts by naming the path.
  const QString directory = testRoot() + "/a folder";
  QDir().mkpath(directory + "/inside");
  const QString missingFolder = testRoot() + "/no such folder/out.txt";
  for (const QString& path : {directory, missingFolder}) {
    const QString message = writeAtomic(path, "text");
    EXPECT_TRUE(message.startsWith("Could not save " + path + ": ")) << message.toStdString();
  }
  EXPECT_TRUE(QFileInfo(directory + "/inside").isDir());
  EXPECT_FALSE(QFileInfo::exists(testRoot() + "/no such folder"));
  // Only the folder made beforehand remains, so a failed save leaves no temporary copy and creates
  // no missing folder.
  EXPECT_EQ(QDir(testRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"a folder"});
}

TEST(SaveFailure, NamesAFullDiskOrAReadOnlyFolderAndOnlyAFileThatWasThere) {
  // Rows vary in three things: whether a file was there before, whether its folder can be written
  // to, and the error number. ENOSPC and EDQUOT both read as a full disk. EACCES in the locked
  // folder names the folder. Every other case falls back to the system text given as the last
  // argument. The kept-file note appears only when a file existed.
  const QString kept = writeRaw("essay.ql", "saved before");
  const QString fresh = testRoot() + "/new essay.ql";
  QDir().mkpath(testRoot() + "/locked");
  const QString lockedKept = writeRaw("locked/essay.ql", "saved before");
  const QString lockedFresh = testRoot() + "/locked/new essay.ql";
  // saveFailure is seen here to check the folder's permissions itself, not just the error number,
  // since EACCES gives different text for the locked folder and for the writable one.
  ASSERT_TRUE(QFile::setPermissions(testRoot() + "/locked",
                                    QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const QString keptNote = "The file saved there before is kept as it was.";
  const QString fullNote = "Make room on the disk or save somewhere else.";
  const QString lockedNote = "Save it in another folder.";
  struct Row {
    QString path;
    int error;
    QString expected;
  };
  const Row rows[] = {
      {kept, ENOSPC, ": the disk is full.\r\n" + keptNote + " " + fullNote},
      {kept, EDQUOT, ": the disk is full.\r\n" + keptNote + " " + fullNote},
      {fresh, ENOSPC, ": the disk is full.\r\n" + fullNote},
      {lockedKept, EACCES,
       ": the folder it is in cannot be written to.\r\n" + keptNote + " " + lockedNote},
      {lockedFresh, EACCES, ": the folder it is in cannot be written to.\r\n" + lockedNote},
      {kept, EACCES, ": Permission denied.\r\n" + keptNote},
      {fresh, 0, ": Permission denied."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ("Could not save " + row.path + row.expected,
              saveFailure(row.path, row.error, "Permission denied"));
  }
  QFile::setPermissions(testRoot() + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
  // saveFailure only builds text; the file it names is left untouched.
  EXPECT_EQ("saved before", readRaw(kept));
}

// The system refuses part of the write (here: a file size limit standing in for a full disk).
TEST(WriteBytesAtomic, AWriteTheDiskRefusesLeavesTheOldFileWhole) {
  const QString path = writeRaw("essay.ql", "saved before");
  QString message;
  {
    // The limit holds only inside the braces, so the checks below read the files without it; 4096
    // bytes exceed the 1024 allowed.
    const testing_support::FileSizeLimit fullDisk(1024);
    message = writeBytesAtomic(path, QByteArray(4096, 'x'));
  }
  EXPECT_TRUE(message.startsWith("Could not save " + path + ": ")) << message.toStdString();
  EXPECT_EQ("saved before", readRaw(path));
  // Only the old file remains, so the partly written copy was removed.
  EXPECT_EQ(QStringList{"essay.ql"}, QDir(testRoot()).entryList(QDir::Files | QDir::Hidden));
}

TEST(WriteBytesAtomic, AReadOnlyFileIsKeptAndSaysSo) {
  const QString path = writeRaw("rofile.txt", "saved before");
  // Write permission is taken from the file itself while the folder stays writable, which gives
  // the read-only-file message rather than the folder one.
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  EXPECT_EQ("Could not save " + path +
                ": the file is read-only.\r\nThe file saved there before is kept as it was. "
                "Save it under another name.",
            writeAtomic(path, "new"));
  EXPECT_EQ("saved before", readRaw(path));
  EXPECT_EQ(QStringList{"rofile.txt"}, QDir(testRoot()).entryList(QDir::Files | QDir::Hidden));
}

// Only a hidden copy of exactly the name a save gives it is what an interrupted save left.
TEST(WriteBytesAtomic, ClearsWhatAnInterruptedSaveOfTheSameFileLeftAndNothingElse) {
  // Each kept name differs from a leftover in one way: not hidden, one character short, a
  // character that is not a letter or digit, another file's name, or one character too long.
  const QStringList kept = {"doc.txt.Ab12Cd", ".doc.txt.Ab12C", ".doc.txt.Ab-2Cd",
                            ".other.txt.Ab12Cd", ".doc.txt.Ab12Cde"};
  // The two extra names have exactly a leftover's shape, a dot, the file name, a dot and six
  // letters or digits, and these are the ones that must go.
  for (const QString& name : kept + QStringList{".doc.txt.Ab12Cd", ".doc.txt.zz99ZZ"}) {
    writeRaw(name, "a copy");
  }
  // A folder and a symbolic link with a leftover's shape are not regular files and must survive.
  QDir().mkpath(testRoot() + "/.doc.txt.Folder");
  QFile::link(testRoot() + "/doc.txt.Ab12Cd", testRoot() + "/.doc.txt.Link01");
  EXPECT_EQ(writeBytesAtomic(testRoot() + "/doc.txt", "saved"), "");
  QStringList expected = kept + QStringList{".doc.txt.Folder", ".doc.txt.Link01", "doc.txt"};
  expected.sort();
  EXPECT_EQ(expected, testing_support::entries(testRoot()));
}

TEST(WriteBytesAtomic, ALinkKeepsLeadingToTheFileItReplaces) {
  const QString target = writeRaw("target.txt", "saved before");
  ASSERT_TRUE(QFile::link(target, testRoot() + "/link.txt"));
  // Writing through the link must change the content of the file it points to, and the link must
  // still be a link afterwards.
  EXPECT_EQ(writeBytesAtomic(testRoot() + "/link.txt", "saved"), "");
  EXPECT_TRUE(QFileInfo(testRoot() + "/link.txt").isSymLink());
  EXPECT_EQ("saved", readRaw(target));
}

TEST(WriteBytesAtomic, KeepsBytesExactly) {
  // A nul, a lone CR, a CR before a CR LF and 0xFF all survive: writeBytesAtomic changes neither
  // line ends nor encoding, unlike writeAtomic.
  const QByteArray bytes("\x00\x01\r\r\n\xFF", 6);
  const QString path = testRoot() + "/record.dat";
  EXPECT_EQ(writeBytesAtomic(path, bytes), "");
  EXPECT_EQ(readRaw(path), bytes);
}

}  // namespace
}  // namespace platform::textfile
