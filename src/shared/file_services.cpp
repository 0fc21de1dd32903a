/*
 * Copies files and folder trees, and picks and empties folders. Every copy goes through
 * CopyFileWhole, which reads the source in chunks into an AtomicFile and commits it only after the
 * last chunk, reporting a reason string that is empty on success. CopyMatchingFiles, ShellFileCopy
 * and CopyFolderContents build on it, adding a name pattern, a single replace question, or one
 * Yes/No/Cancel question for a whole tree. A progress callback that returns false stops a copy.
 * Questions and messages go through the program's MsgBox.
 */
#include "shared/file_services.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <cerrno>

#include "platform/files/atomic_file.h"
#include "platform/files/file_errors.h"
#include "platform/files/locations.h"
#include "platform/windows/interaction.h"
#include "platform/windows/program.h"

namespace shared {
namespace {

using platform::files::Access;
using platform::files::errorReason;

// 1 << 20 is 1,048,576 bytes per read, so a large file is never held whole in memory and progress
// is told after each chunk.
constexpr qint64 kChunkBytes = 1 << 20;

// Plain files only, with hidden and system ones included, which QDir leaves out unless asked.
constexpr QDir::Filters kFilesOnly = QDir::Files | QDir::Hidden | QDir::System;

bool sameFile(const QString& first, const QString& second) {
  // canonicalFilePath is empty for a missing path, so a missing first path never counts as the
  // same file, not even against another missing path.
  const QString canonical = QFileInfo(first).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

bool confirmReplace(platform::Program& program, const QString& destination) {
  const QString text = QStringLiteral("This folder already contains a file named \"") +
                       QFileInfo(destination).fileName() +
                       QStringLiteral("\".\r\nDo you want to replace it?");
  // Any answer but Yes keeps the existing file.
  return program.MsgBox(text, platform::vbYesNo | platform::vbQuestion) == platform::vbYes;
}

}  // namespace

QString BrowseForFolder(platform::Interaction& interaction, const QString& title) {
  return interaction.chooseFolder(title, QString());
}

QString CopyFileWhole(const QString& source, const QString& destination,
                      const CopyProgress& progress) {
  const QFileInfo sourceInfo(source);
  // Checked before opening so that a folder gets its own reason, not a read error.
  if (sourceInfo.isDir()) return QStringLiteral("it is a folder");
  if (!sourceInfo.exists()) return errorReason(ENOENT, Access::Reading);
  QFile input(source);
  // Cleared so that a leftover errno is not reported. When open fails without setting it, EACCES
  // is reported instead.
  errno = 0;
  if (!input.open(QIODevice::ReadOnly)) return errorReason(errno ? errno : EACCES, Access::Reading);
  // The source's size both goes to the output when it opens and is the total told to progress.
  const qint64 total = input.size();
  platform::files::AtomicFile output(destination);
  if (!output.open(total)) return errorReason(output.errorNumber());
  while (!input.atEnd()) {
    const QByteArray chunk = input.read(kChunkBytes);
    // An empty read with an error set is a read failure. An empty read without one simply ends the
    // loop at the next atEnd check.
    if (chunk.isEmpty() && input.error() != QFileDevice::NoError) return errorReason(EIO, Access::Reading);
    if (!output.write(chunk)) return errorReason(output.errorNumber());
    // Like every early return, this leaves before commit.
    if (progress && !progress(input.pos(), total)) return QStringLiteral("the copy was stopped");
  }
  if (!output.commit()) return errorReason(output.errorNumber());
  return QString();
}

int CopyMatchingFiles(platform::Program& program, const QString& sourceFolder,
                      const QString& destinationFolder, const QString& pattern,
                      QString* failure) {
  // Created before matching, even when nothing matches. A failed mkpath is not checked here and
  // shows up as each file's copy failing.
  QDir().mkpath(destinationFolder);
  QDir source(sourceFolder);
  source.setNameFilters({pattern});
  // A missing source folder gives an empty list, and so the "not found" message rather than an
  // error.
  const QFileInfoList matches = source.exists()
                                    ? source.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot)
                                    : QFileInfoList();
  if (matches.isEmpty()) {
    program.MsgBox(QStringLiteral("No ") + pattern + QStringLiteral(" files found."));
    return 0;
  }
  int copied = 0;
  for (const QFileInfo& match : matches) {
    // Folders whose names match the pattern are skipped silently; if only folders match, no
    // message is shown and 0 is returned.
    if (!match.isFile()) continue;
    const QString reason =
        CopyFileWhole(match.filePath(), QDir(destinationFolder).filePath(match.fileName()));
    if (reason.isEmpty()) {
      ++copied;
    } else if (failure && failure->isEmpty()) {
      *failure = match.fileName() + QStringLiteral(": ") + reason;
    }
  }
  return copied;
}

bool ShellFileCopy(platform::Program& program, const QString& source, const QString& destination,
                   bool noConfirmation, const CopyProgress& progress) {
  // A file copied onto itself is already where it should be.
  if (sameFile(source, destination)) return true;
  // The question is asked last, only when destination exists and confirmation is wanted.
  if (QFileInfo::exists(destination) && !noConfirmation && !confirmReplace(program, destination)) {
    return false;
  }
  // The reason is dropped here; the caller only learns false.
  return CopyFileWhole(source, destination, progress).isEmpty();
}

namespace {

// The files below `folder`, relative to it, without following links to folders.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, kFilesOnly | QDir::Dirs | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  const QDir root(folder);
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    // Kept relative, e.g. "/a/b/c.txt" under "/a" becomes "b/c.txt", so the same path joins onto
    // the destination.
    if (entry.isFile()) files.append(root.relativeFilePath(entry.filePath()));
  }
  return files;
}

// Yes replaces, No keeps, Cancel stops; nothing to ask when no file would be replaced.
int askAboutReplacing(platform::Program& program, const QStringList& files,
                      const QString& destinationFolder) {
  const QDir destination(destinationFolder);
  const auto existing = std::count_if(files.begin(), files.end(), [&](const QString& file) {
    return QFileInfo::exists(destination.filePath(file));
  });
  // Nothing to replace counts as Yes, so the copy goes ahead unasked.
  if (existing == 0) return platform::vbYes;
  return program.MsgBox(QStringLiteral("The folder \"%1\" already holds %2 of these files.\r\n"
                                       "Do you want to replace them?")
                            .arg(platform::locations::forDisplay(destinationFolder))
                            .arg(existing),
                        platform::vbYesNoCancel | platform::vbQuestion);
}

}  // namespace

FolderCopy CopyFolderContents(platform::Program& program, const QString& sourceFolder,
                              const QString& destinationFolder, const CopyProgress& progress) {
  if (!QFileInfo(sourceFolder).isDir()) return FolderCopy::Failed;
  const QStringList files = filesBelow(sourceFolder);
  const int answer = askAboutReplacing(program, files, destinationFolder);
  // Cancel returns before any file is touched.
  if (answer == platform::vbCancel) return FolderCopy::Cancelled;
  const QDir source(sourceFolder);
  const QDir destination(destinationFolder);
  bool whole = true;
  for (qsizetype i = 0; i < files.size(); ++i) {
    // Progress gets the index before each file, 0 to n-1. A false return stops the copy, and the
    // files already copied stay.
    if (progress && !progress(i, files.size())) return FolderCopy::Cancelled;
    const QString target = destination.filePath(files.at(i));
    // With No, existing files are kept. With Yes, or when none existed, they are overwritten.
    if (answer == platform::vbNo && QFileInfo::exists(target)) continue;
    // whole comes last so that an earlier failure never short-circuits later copies: every file is
    // still attempted, and its subfolders are created first.
    whole = QDir().mkpath(QFileInfo(target).path()) &&
            CopyFileWhole(source.filePath(files.at(i)), target).isEmpty() && whole;
  }
  if (progress) progress(files.size(), files.size());
  // Makes sure the destination exists even for an empty source. A failure to create it fails the
  // whole copy.
  whole = QDir().mkpath(destinationFolder) && whole;
  return whole ? FolderCopy::Copied : FolderCopy::Failed;
}

bool DeleteFolder(const QString& folder) {
  // Qt removes links without following them.
  return QDir(folder).removeRecursively();
}

bool EmptyFolder(const QString& folder) {
  const QDir dir(folder);
  // An empty path is refused, since QDir treats it as the current folder.
  if (folder.isEmpty() || !dir.exists()) return false;
  // The results of remove are ignored; the second listing decides.
  for (const QString& name : dir.entryList(kFilesOnly)) QFile::remove(dir.filePath(name));
  // True only when no file, hidden or system ones included, is left. Subfolders do not count.
  return dir.entryList(kFilesOnly).isEmpty();
}

}  // namespace shared
