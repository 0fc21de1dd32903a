// Building the web page into a folder: Save As HTML, Preview, and Exit's clean-up.
#include <QDir>
#include <QFileInfo>

#include "platform/files/locations.h"
#include "platform/system/clipboard.h"
#include "platform/windows/progress_box.h"
#include "shared/file_services.h"
#include "webpage/editor_window.h"
#include "webpage/page_folder.h"

namespace webpage {
namespace {

const QString kCaption = QStringLiteral("Webloom");
const QString kFolderExists = QStringLiteral(
    "This folder already exists. Do you want to empty it and save your new files in it?");
const QString kSaveDeclined = QStringLiteral(
    "There was a problem creating your web page. Your files were not saved. Please try again.");

// The dashes frame the title on both sides; onSaveAsHtml passes "--" for a newly made folder and
// "-" for a replaced one, so a title "Essay" shows as "--Essay--" or "-Essay-".
QString savedMessage(const QString& title, const QString& folder, const QString& dashes) {
  return QStringLiteral("Your web page was successfully created. Your new folder ") + dashes +
         title + dashes + QStringLiteral(" was placed into ") + folder + QStringLiteral(".");
}

}  // namespace

// Takes a snapshot of the three fields and the text from the boxes, and of the author file, audio
// file and button caption from webloom_.links; each write builds from its own snapshot.
PageContent EditorWindow::pageContent() const {
  return {titleBarBox->Text(),
          paperTitleBox->Text(),
          authorBox->Text(),
          textBox->Text(),
          webloom_.links.authorLinkFile,
          webloom_.links.audioFile,
          webloom_.links.audioButtonCaption};
}

// Prompts only for a field that is empty, and gives up as soon as a prompt comes back empty. A
// title typed into a prompt stays in the box even when the checks below reject it.
bool EditorWindow::askForTitleAndAuthor() {
  if (paperTitleBox->Text().isEmpty()) {
    paperTitleBox->setText(webloom_.InputBox(
        QStringLiteral("Enter the title of your paper. This will also be the name of the folder in "
                       "which your files for this assignment are stored."),
        QStringLiteral("Title / Folder To Save In")));
    if (paperTitleBox->Text().isEmpty()) return false;
  }
  if (authorBox->Text().isEmpty()) {
    authorBox->setText(
        webloom_.InputBox(QStringLiteral("Enter the author's first, then last name."),
                          QStringLiteral("Enter the author's name.")));
    if (authorBox->Text().isEmpty()) return false;
  }
  // The name check runs before the length check, so a title with a separator gets the name message
  // and not the length one.
  if (!IsPlainFolderName(paperTitleBox->Text())) {
    webloom_.MsgBox(kNotAFolderName, platform::vbInformation);
    return false;
  }
  if (!FitsAFolderName(paperTitleBox->Text())) {
    webloom_.MsgBox(kTitleTooLong, platform::vbInformation);
    return false;
  }
  return true;
}

void EditorWindow::onSaveAsHtml() {
  if (textBox->Text().isEmpty()) {
    webloom_.MsgBox(QStringLiteral("You must enter text before you can save a file."),
                    platform::vbInformation);
    return;
  }
  // The title must be settled before the folder is chosen, because the page goes into a subfolder
  // named after it.
  if (!askForTitleAndAuthor()) return;
  const QString folder = shared::BrowseForFolder(webloom_.runtime().interaction(),
                                                 QStringLiteral("Please select a folder."));
  if (folder.isEmpty()) return;
  // The page goes into folder/title, not into the chosen folder itself.
  const Outcome outcome = writePageFolder(folder, Build::Save);
  if (outcome == Outcome::Stopped) return;
  // Created and Replaced are the only outcomes left here, since Stopped has already returned.
  const QString dashes = outcome == Outcome::Created ? QStringLiteral("--") : QStringLiteral("-");
  webloom_.MsgBox(savedMessage(paperTitleBox->Text(), QDir::toNativeSeparators(folder), dashes));
}

void EditorWindow::onPreview() {
  if (textBox->Text().isEmpty()) {
    webloom_.MsgBox(QStringLiteral("You must enter text before you can preview a file."),
                    platform::vbInformation);
    return;
  }
  if (!askForTitleAndAuthor()) return;
  const QString root = platform::locations::previewFolder();
  const QString pageFolder = QDir(root).filePath(paperTitleBox->Text());
  // Read before writing, because writePageFolder may create the folder.
  const bool existed = QFileInfo::exists(pageFolder);
  const Outcome outcome = writePageFolder(root, Build::Preview);
  // The folder is kept for removal at exit when this call may have made it or when the write went
  // ahead. A folder that was already there and was left alone by a stop is not added. The contains
  // test keeps each folder listed once.
  if ((!existed || outcome != Outcome::Stopped) && !previewFolders_.contains(pageFolder)) {
    previewFolders_.append(pageFolder);
  }
  if (outcome == Outcome::Stopped) return;
  webloom_.runtime().shell().openDocument(QDir(pageFolder).filePath(kPageFileName));
}

// Writes the page and copies its files into parentFolder/title. An existing page folder is
// replaced only when the user agrees, and only once the new one is whole; a folder of that name
// that holds other files is left alone.
EditorWindow::Outcome EditorWindow::writePageFolder(const QString& parentFolder, Build build) {
  const QString pageFolder = QDir(parentFolder).filePath(paperTitleBox->Text());
  // Runs before the replace question, so a folder of someone else's files is never offered for
  // emptying.
  if (IsTakenByOtherFiles(pageFolder)) {
    webloom_.MsgBox(NotAPageFolder(pageFolder, build == Build::Preview), platform::vbExclamation);
    return Outcome::Stopped;
  }
  const PageContent content = pageContent();
  const BuiltPage page = BuildPage(content, linksIn(content.text));
  // The symlink test catches a link whose target is missing, which QFileInfo::exists reports as
  // absent because it follows the link.
  const bool replacing = QFileInfo::exists(pageFolder) || QFileInfo(pageFolder).isSymLink();
  // Any answer other than Yes stops the write. The message then depends on whether this was a
  // preview or a save.
  if (replacing && webloom_.MsgBox(kFolderExists, platform::vbYesNo) != platform::vbYes) {
    webloom_.MsgBox(build == Build::Preview ? kNotSaved : kSaveDeclined, platform::vbCritical);
    return Outcome::Stopped;
  }
  const PageWriting written = writeShowingProgress(page, pageFolder, build);
  if (!written.saved) {
    webloom_.MsgBox(written.message, platform::vbCritical);
    return Outcome::Stopped;
  }
  // Saved with a message means some files of the earlier page could not be removed, so it is shown
  // only as a warning.
  if (!written.message.isEmpty()) webloom_.MsgBox(written.message, platform::vbExclamation);
  return replacing ? Outcome::Replaced : Outcome::Created;
}

// A large linked file takes a while to copy: the box shows it, keeps the window painted and
// lets nothing else start meanwhile. It is gone before any message.
PageWriting EditorWindow::writeShowingProgress(const BuiltPage& page, const QString& pageFolder,
                                               Build build) {
  // The box lives only for this call and is destroyed on return, before the caller shows any
  // message.
  platform::ProgressBox progress(this, QStringLiteral("Copying the files of your web page..."));
  // The callback returns the box's answer, and a false answer stops the copying.
  return WritePageFolder(
      page, pageFolder, build == Build::Preview,
      [&progress](qsizetype done, qsizetype total) { return progress.update(done, total); });
}

void EditorWindow::onExit() {
  if (webloom_.MsgBox(QStringLiteral("Exit Webloom?"), platform::vbYesNo | platform::vbQuestion,
                      kCaption) != platform::vbYes) {
    return;
  }
  // Removes only the preview folders recorded in this session; RemovePreviewFolder skips any that
  // no longer lie directly in the preview root.
  for (const QString& folder : previewFolders_) RemovePreviewFolder(folder);
  // A later start must not take the text handed over to this one again.
  webloom_.runtime().clipboard().SetText(QString());
  // Unloading comes last, after the preview folders and the clipboard are cleared.
  Unload();
}

}  // namespace webpage
