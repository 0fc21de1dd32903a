/*
 * Checks a paper title as a folder name, tells an earlier page apart from other things of the same
 * name, and writes a built page through a FolderBuild. The page file and the linked copies go into
 * build.path() first, and only putInPlace moves them into the page folder. notBegun,
 * nothingChanged and placedOutcome turn each failing step into a message, and unsaved cases carry
 * kNotSaved. Each save keeps notes in notesFolder, from which FinishCutShortPageSaves completes
 * saves that were cut short. RemovePreviewFolder deletes only folders that lie directly in the
 * preview root.
 */
#include "webpage/page_folder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/files/folder_build.h"
#include "platform/files/locations.h"
#include "platform/files/textfile.h"
#include "shared/file_services.h"

namespace webpage {

const QString kNotAFolderName = QStringLiteral(
    "The title of your paper is also the name of the folder for your web page, so it cannot be "
    "only blanks, \".\" or \"..\" and cannot contain \"/\", \"\\\" or control characters. "
    "Please change the title and try again.");
// Bytes of one name in a folder; a letter outside plain ASCII takes two to four.
constexpr int kFolderNameLimit = 255;
// The limit is filled in from kFolderNameLimit, so the message and the check always agree.
const QString kTitleTooLong =
    QStringLiteral("The title of your paper is also the name of the folder for your web page, "
                   "and it is too long to name a folder: a folder name may be at most %1 "
                   "characters long (accented letters and other special characters count as two "
                   "or more). Please shorten the title and try again.")
        .arg(kFolderNameLimit);
const QString kNotSaved = QStringLiteral("Your files were not saved.");

bool IsPlainFolderName(const QString& title) {
  // An all-blank title is rejected by the trimmed test. "." and ".." would name the current folder
  // or its parent rather than a new one.
  if (title.trimmed().isEmpty() || title == QLatin1String(".") || title == QLatin1String("..")) {
    return false;
  }
  return std::none_of(title.cbegin(), title.cend(), [](QChar c) {
    // Other_Control covers characters such as tab, CR and LF.
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
  });
}

bool FitsAFolderName(const QString& title) {
  // The length is counted in bytes as the system encodes file names. Where that encoding is UTF-8,
  // 200 ASCII letters plus 30 "é" come to 260 bytes and fail.
  return QFile::encodeName(title).size() <= kFolderNameLimit;
}

bool IsTakenByOtherFiles(const QString& pageFolder) {
  const QFileInfo info(pageFolder);
  // The name is free only when there is neither an entry nor a dangling link.
  if (!info.exists() && !info.isSymLink()) return false;
  // A plain file, or a link that does not lead to a folder, counts as taken.
  if (!info.isDir()) return true;
  const QDir folder(pageFolder);
  // A folder holding the page file counts as an earlier page, and an empty folder as free. Hidden
  // and system entries count as other files.
  return !QFileInfo::exists(folder.filePath(kPageFileName)) &&
         !folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString NotAPageFolder(const QString& pageFolder, bool preview) {
  const QFileInfo info(pageFolder);
  const QString where = QStringLiteral(" called \"") + info.fileName() +
                        QStringLiteral("\" is already in ") +
                        QDir::toNativeSeparators(info.path());
  // The wording follows what is actually there: a folder or a file.
  const QString found = info.isDir() ? QStringLiteral("A folder") + where +
                                           QStringLiteral(" and holds other files")
                                     : QStringLiteral("A file") + where;
  return found + (preview ? QStringLiteral(", so your web page cannot be previewed there and "
                                           "nothing was changed. Please give your paper another "
                                           "title to preview it.")
                          : QStringLiteral(", so your web page was not saved there and nothing "
                                           "was changed. Please give your paper another title, "
                                           "or choose another folder."));
}

namespace {

const QString kEarlierPageKept =
    QStringLiteral("The web page saved there before and its files were left as they were.");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Where each page save notes itself while it lasts, so that the next start can finish it.
QString notesFolder() {
  // The notes live under the data root, so a later start can find them.
  return QDir(platform::locations::dataRoot()).filePath(QStringLiteral("unfinished page saves"));
}

bool sameFile(const QString& first, const QString& second) {
  const QString canonical = QFileInfo(first).canonicalFilePath();
  // canonicalFilePath is empty for a missing file, so two missing paths never count as the same
  // file.
  return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// A file linked from the page folder itself under its own name is in place already.
bool inPlace(const FileCopy& copy, const QString& folder) {
  // Copying such a file onto itself is skipped, and its name is passed on as kept.
  return sameFile(copy.source, QDir(folder).filePath(copy.fileName));
}

struct CopyResult {
  QStringList notCopied;  // each file with the reason
  bool stopped = false;   // by the user
};

// Copies each file into the folder under its own name, telling `progress` the bytes copied of
// all.
CopyResult copyPageFiles(const std::vector<FileCopy>& copies, const QString& folder,
                         const shared::CopyProgress& progress) {
  // The total is taken from the source sizes before copying. The before counter adds each file's
  // size after its copy, so the offsets stay in step even when a copy fails.
  qsizetype total = 0;
  for (const FileCopy& copy : copies) total += QFileInfo(copy.source).size();
  CopyResult result;
  qsizetype before = 0;
  // This first call lets the progress callback stop the copying before any file is copied.
  result.stopped = !progress(0, total);
  for (auto copy = copies.begin(); copy != copies.end() && !result.stopped; ++copy) {
    // Per-file bytes are offset by the files already done. With files of 100 and 50 bytes, 30
    // bytes into the second reports progress(130, 150).
    const auto told = [&](qsizetype copied, qsizetype) {
      result.stopped = !progress(before + copied, total);
      return !result.stopped;
    };
    const QString reason =
        shared::CopyFileWhole(copy->source, QDir(folder).filePath(copy->fileName), told);
    // A reason that follows a stop is not listed, because the stop ends the whole save anyway.
    if (!reason.isEmpty() && !result.stopped) {
      result.notCopied.append(shown(copy->source) + QStringLiteral(": ") + reason);
    }
    before += QFileInfo(copy->source).size();
  }
  return result;
}

// Preview has one place to write to: the only help is room on its disk.
QString previewNotWritten(const QString& folder) {
  return QStringLiteral("Your web page could not be written into the preview folder ") +
         shown(folder) + QStringLiteral(". Make room on the disk, then try Preview again.\r\n") +
         kNotSaved;
}

PageWriting notSaved(const QString& message) { return {false, message}; }

// A failure that changed nothing: an earlier page is said to be as it was.
PageWriting nothingChanged(const QString& message, const platform::files::FolderBuild& build) {
  // The note about the earlier page is added only when the build went into an existing folder.
  return notSaved(build.intoExisting() ? message + QStringLiteral("\r\n") + kEarlierPageKept
                                       : message);
}

QString busyMessage(const QString& pageFolder) {
  return QStringLiteral("Another copy of Webloom is saving a web page into the folder ") +
         shown(pageFolder) + QStringLiteral(" right now. ") + kNotSaved +
         QStringLiteral(" Please try again when it is done.");
}

PageWriting notBegun(const platform::files::FolderBuild& build, const QString& pageFolder) {
  using Start = platform::files::FolderBuild::Start;
  if (build.start() == Start::Busy) return notSaved(busyMessage(pageFolder));
  // The message promises another try at the next start or the next save of this page.
  if (build.start() == Start::EarlierUnfinished) {
    return notSaved(QStringLiteral("An earlier save of a web page into the folder ") +
                    shown(pageFolder) + QStringLiteral(" was cut short, and it still cannot be "
                                                       "finished: ") +
                    build.startReason() + QStringLiteral(". ") + kNotSaved +
                    QStringLiteral(" Webloom will try again to finish the earlier save the next "
                                   "time it starts or you save this page."));
  }
  const QString failure =
      build.intoExisting()
          ? QStringLiteral("Your web page could not be written into the folder ") + shown(pageFolder)
          : QStringLiteral("The folder ") + shown(pageFolder) +
                QStringLiteral(" could not be created");
  return nothingChanged(
      failure + QStringLiteral(": ") + build.startReason() + QStringLiteral(". ") + kNotSaved,
      build);
}

PageWriting placedOutcome(const platform::files::Placed& placed,
                          const platform::files::FolderBuild& build, const QString& pageFolder) {
  using State = platform::files::Placed::State;
  const QString folder = shown(pageFolder);
  switch (placed.state) {
    case State::Done:
      // A save with leftover files of the earlier page still counts as saved, and its message
      // lists those files.
      if (placed.notRemoved.isEmpty()) return {true, QString()};
      return {true, QStringLiteral("These files of the earlier page could not be removed from "
                                   "the folder ") +
                        folder + QStringLiteral(":\r\n") +
                        placed.notRemoved.join(QStringLiteral("\r\n"))};
    case State::Unchanged:
      // A clash means the folder appeared while this build was running, so nothing was placed.
      if (placed.clash) {
        const QFileInfo made(pageFolder);
        return notSaved(QStringLiteral("While your web page was being written, another copy of "
                                       "Webloom or another program made \"") +
                        made.fileName() + QStringLiteral("\" in ") + shown(made.path()) +
                        QStringLiteral(". ") + kNotSaved +
                        QStringLiteral(" What is there now was left as it is. Please try again."));
      }
      return nothingChanged(QStringLiteral("Your web page could not be put into the folder ") +
                                folder + QStringLiteral(": ") + placed.reason +
                                QStringLiteral(". ") + kNotSaved,
                            build);
    case State::Unfinished:
      // The first arg call fills %1 and %2; the next two fill %3 and %4 with the counts of placed
      // and total files.
      return notSaved(
          QStringLiteral("Your new web page could not be put into the folder %1 completely: %2. "
                         "%3 of its %4 files are in place; the others are still those saved "
                         "there before. Webloom will finish putting your new page in place the "
                         "next time it starts or you save this page again.")
              .arg(folder, placed.reason)
              .arg(placed.filesPlaced)
              .arg(placed.files));
    // Falls through to the message after the switch: the page is in place, but writing it was not
    // confirmed.
    case State::Unconfirmed:
      break;
  }
  return notSaved(QStringLiteral("Your new web page is in the folder ") + folder +
                  QStringLiteral(", but the disk did not confirm that it was written: ") +
                  placed.reason +
                  QStringLiteral(". Please save your page again to be sure it is kept."));
}

}  // namespace

PageWriting WritePageFolder(const BuiltPage& page, const QString& pageFolder,
                            bool preview, const shared::CopyProgress& progress) {
  platform::files::FolderBuild build(pageFolder, notesFolder());
  // Any start other than Ready means nothing was written, and notBegun gives the reason.
  if (build.start() != platform::files::FolderBuild::Start::Ready) {
    return notBegun(build, pageFolder);
  }
  // The page file is written first, into the build's working folder and not into the page folder.
  QString failure = platform::textfile::writeBytesAtomic(
      QDir(build.path()).filePath(kPageFileName), PageFileBytes(page));
  if (!failure.isEmpty()) {
    // For a preview the raw failure is replaced by advice, since its folder cannot be changed.
    if (preview) return nothingChanged(previewNotWritten(pageFolder), build);
    // The page is written where it will stand.
    return nothingChanged(failure.replace(build.path(), pageFolder) + QStringLiteral("\r\n") +
                              kNotSaved,
                          build);
  }
  std::vector<FileCopy> copies;
  QStringList kept;
  for (const FileCopy& copy : page.copies) {
    // The check is made against the real page folder, where an earlier copy would be, not against
    // the working one.
    if (inPlace(copy, pageFolder)) {
      kept.append(copy.fileName);
    } else {
      copies.push_back(copy);
    }
  }
  const CopyResult copied = copyPageFiles(copies, build.path(), progress);
  if (copied.stopped) {
    return nothingChanged(
        QStringLiteral("The copying of the linked files was stopped. ") + kNotSaved, build);
  }
  // A single failed copy stops the whole save instead of placing a page with links to missing
  // files.
  if (!copied.notCopied.isEmpty()) {
    return nothingChanged(QStringLiteral("These linked files could not be copied into the folder "
                                         "of your web page:\r\n") +
                              copied.notCopied.join(QStringLiteral("\r\n")) +
                              QStringLiteral("\r\n") + kNotSaved,
                          build);
  }
  // The kept names are passed so that putInPlace leaves those files in the folder.
  return placedOutcome(build.putInPlace(kPageFileName, kept), build, pageFolder);
}

void FinishCutShortPageSaves() { platform::files::FolderBuild::finishCutShort(notesFolder()); }

void RemovePreviewFolder(const QString& folder) {
  const QFileInfo info(folder);
  // Links and non-folders are skipped, so removal is never led outside the preview root.
  if (info.isSymLink() || !info.isDir()) return;
  const QString root = QFileInfo(platform::locations::previewFolder()).canonicalFilePath();
  // The parent of the canonical path must equal the canonical preview root. root/Essay passes, but
  // root/a/b, or a folder whose real path lies elsewhere, does not.
  if (root.isEmpty() || QFileInfo(info.canonicalFilePath()).path() != root) return;
  shared::EmptyFolder(folder);
  // rmdir removes only an empty folder, so a folder that still holds subfolders stays.
  QDir().rmdir(folder);
}

}  // namespace webpage
