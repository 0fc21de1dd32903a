// The reading window's New, Open, Save, Print and Font commands.
#include "platform/files/textfile.h"
#include "platform/system/errors.h"
#include "platform/text/text_positions.h"
#include "reading/reading_window.h"
#include "shared/document_files.h"
#include "shared/print_rtb.h"

namespace reading {
namespace {

const QString kCaption = QStringLiteral("Voxlet!");
// Three spaces separate the program name from the file name in the caption, as in "Voxlet!
// notes.txt".
const QString kCaptionGap = QStringLiteral("   ");
const QString kPrintFailed = QStringLiteral("The document could not be printed.");
// Matches the 14-point reading font that createControls sets.
constexpr double kNewFontSize = 14;
constexpr long kFontFlags = 3;  // screen and printer fonts

}  // namespace

// Clears the text and the definition, and resets the dialog's font to 14-point Arial so a later
// Font dialog starts from it. It also restores the plain caption and shows the background choice.
void ReadingWindow::onNew() {
  textBox->selectAll();
  textBox->setText(QString());
  definitionBox->setText(QString());
  fileDialog.FontName = QStringLiteral("Arial");
  fileDialog.FontSize = kNewFontSize;
  // Both the box font and the caret's selection font are set, so text typed next uses Arial 14.
  textBox->setFont(QFont(fileDialog.FontName, static_cast<int>(fileDialog.FontSize)));
  textBox->setSelFontName(fileDialog.FontName);
  textBox->setSelFontSize(kNewFontSize);
  setCaption(kCaption);
  backgroundFrame->show();
}

void ReadingWindow::onOpen() {
  fileDialog.DialogTitle = QStringLiteral("Open");
  fileDialog.CancelError = true;
  fileDialog.Flags = platform::cdlOFNHideReadOnly;
  fileDialog.Filter = QStringLiteral(
      "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Rich Text Files (*.rtf)|*.rtf");
  // A false result from TryShowOpen, or an empty name, ends the command with the document
  // unchanged.
  if (!fileDialog.TryShowOpen()) return;
  const QString name = fileDialog.FileName;
  if (name.isEmpty()) return;
  // A non-empty failure text is shown, and the caption and colours are left as they were.
  if (const QString failure = shared::LoadDocument(*textBox, name); !failure.isEmpty()) {
    voxlet_.MsgBox(failure, platform::vbExclamation);
    return;
  }
  // A loaded document may bring its own colours, so the black scheme is applied again.
  reapplyBlack();
  setCaption(kCaption + kCaptionGap + name);
  textBox->setFocus();
}

void ReadingWindow::onSave() {
  if (textBox->Text().isEmpty()) {
    voxlet_.MsgBox(shared::BlankDocumentRefusal(kCaption), platform::vbCritical, kCaption);
    return;
  }
  fileDialog.DialogTitle = QStringLiteral("Save As...");
  fileDialog.CancelError = true;
  fileDialog.Flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNHideReadOnly;
  fileDialog.Filter = QStringLiteral("Text Files (*.txt)|*.txt|Rich Text Files (*.rtf)|*.rtf");
  if (!fileDialog.TryShowSave()) return;
  const QString name = fileDialog.FileName;
  if (name.isEmpty()) return;
  // A name ending in "RTF" is as much a rich-text file as one ending in "rtf".
  const bool richText = name.right(3).compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
  const QString content =
      richText ? textBox->TextRTF() : platform::textpos::withoutPictures(textBox->Text());
  // A line break is appended to either form; a non-empty failure text leaves the caption
  // unchanged.
  const QString failure = platform::textfile::writeAtomic(name, content + QStringLiteral("\r\n"));
  if (!failure.isEmpty()) {
    voxlet_.MsgBox(failure, platform::vbCritical, kCaption);
    return;
  }
  setCaption(QStringLiteral(" Voxlet") + kCaptionGap + name);
}

void ReadingWindow::onPrint() {
  const shared::PrintResult printed = shared::PrintWholeBox(
      fileDialog, *textBox, 2880, 720, 2880, 720, voxlet_.runtime().printer());
  // Only the Failed outcome produces a message; any other outcome passes silently.
  if (printed.outcome == shared::PrintOutcome::Failed) {
    voxlet_.MsgBox(kPrintFailed + QLatin1Char(' ') + printed.failure, platform::vbExclamation);
  }
}

void ReadingWindow::ChooseTextFont() {
  using Tri = platform::RichTextBox::Tri;
  // The font the words at the caret are shown in, as the box holds it.
  const QString name = textBox->SelFontName();
  const double size = textBox->SelFontSize();
  const Tri bold = textBox->SelBold();
  const Tri italic = textBox->SelItalic();
  const Tri underline = textBox->SelUnderline();
  fileDialog.FontName = name;
  fileDialog.FontSize = size;
  // A selection with mixed styles does not read as True, so the dialog starts with that style off.
  fileDialog.FontBold = bold == Tri::True;
  fileDialog.FontItalic = italic == Tri::True;
  fileDialog.FontUnderline = underline == Tri::True;
  fileDialog.DialogTitle = QStringLiteral("Font");
  fileDialog.CancelError = true;
  fileDialog.Flags = kFontFlags;
  if (!fileDialog.TryShowFont()) return;
  // Only what was changed in the dialog changes the words: OK alone leaves them as they were,
  // faces, sizes and styles mixed in the selection included.
  if (!fileDialog.FontName.isEmpty() && fileDialog.FontName != name)
    textBox->setSelFontName(fileDialog.FontName);
  // An empty name or a size of 0 or less from the dialog changes nothing.
  if (fileDialog.FontSize > 0 && fileDialog.FontSize != size)
    textBox->setSelFontSize(fileDialog.FontSize);
  if (fileDialog.FontBold != (bold == Tri::True)) textBox->setSelBold(fileDialog.FontBold);
  if (fileDialog.FontItalic != (italic == Tri::True)) textBox->setSelItalic(fileDialog.FontItalic);
  if (fileDialog.FontUnderline != (underline == Tri::True))
    textBox->setSelUnderline(fileDialog.FontUnderline);
  // A font change can recolour text, so the black scheme is applied again.
  reapplyBlack();
}

}  // namespace reading
