#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "shared/file_services.h"
#include "webpage/page_builder.h"

// The folder a page is written into: its name, the files copied into it, and the removal of a
// preview folder.
namespace webpage {

extern const QString kNotAFolderName;
extern const QString kTitleTooLong;
// Closes every message of a page that was not written.
extern const QString kNotSaved;

// True when `title` can name a folder inside the chosen one and nothing else: not empty or
// only blanks, not "." or "..", and without separators or control characters.
bool IsPlainFolderName(const QString& title);

// True when `title` is short enough to name a folder.
bool FitsAFolderName(const QString& title);

// True when something of the page folder's name already exists that this program did not make:
// a file, or a folder that holds other files and no page. Such a thing is never emptied.
bool IsTakenByOtherFiles(const QString& pageFolder);
// Says that the page cannot go into `pageFolder` because something else of that name is there,
// with advice that fits a save or a preview.
QString NotAPageFolder(const QString& pageFolder, bool preview);

// What became of a page folder's save.
struct PageWriting {
  bool saved = false;  // the new page and its linked files are in place
  // Not saved: what failed and what became of the files. Saved: the files of the earlier page
  // that should have gone and stayed, if any.
  QString message;
};

// Writes the page and copies its linked files into `pageFolder`, and puts them in place only
// when every file is written; the folder's other files are then removed, never its folders.
// `progress` is told the bytes of linked files copied and stops the copying when it says so.
// The message of a failure fits a save or a preview.
PageWriting WritePageFolder(const BuiltPage& page, const QString& pageFolder, bool preview,
                            const shared::CopyProgress& progress);

// Finishes the saves of page folders that were cut short, as far as they got.
void FinishCutShortPageSaves();

// Deletes the files of a preview folder and then the folder itself, when it lies directly in
// the preview root; a folder anywhere else is left alone, as is one that still holds folders.
void RemovePreviewFolder(const QString& folder);

}  // namespace webpage
