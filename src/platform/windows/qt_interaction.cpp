/*
 * Backs the Interaction interface with Qt widgets on the desktop. The message, input, file, font
 * and folder dialogs are parented to the application's active window. Open and save both go
 * through runFileDialog: it builds a SingleFileDialog, fills it from the DialogRequest with
 * prepareFileDialog, and repeats until a file is chosen and, where asked, its replacement
 * confirmed. It then writes the path, title and filter index back into the request and remembers
 * the folder in lastFolder_. The font and print dialogs convert between the request's fields and
 * Qt's objects through takeChosenFont, printChoice and flagsWithRange, and showModal runs a nested
 * event loop until the window is hidden or destroyed.
 */
#include "platform/windows/qt_interaction.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QPointer>

#include "platform/system/errors.h"
#include "platform/printing/qt_printer.h"
#include "platform/windows/dialog_fit.h"
#include "platform/windows/message_dialog.h"

namespace platform {
namespace {

// Null when none of the program's windows is active; the dialogs are then top-level windows.
QWidget* activeParent() { return QApplication::activeWindow(); }

// The question before a save replaces a file, asked in the platform's own message box so that the
// name shows as typed.
bool confirmReplace(const QString& path, QFileDialog& dialog) {
  // The save dialog is the parent, so the question opens over it. With vbYesNo, Escape and the
  // close box answer vbNo, so anything but Yes leaves the save dialog open. The CR LF becomes a
  // line break through displayText.
  MessageDialog question(QFileInfo(path).fileName() +
                             QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                         vbYesNo | vbExclamation, dialog.windowTitle(), &dialog);
  question.exec();
  return question.answer() == vbYes;
}

// Returns false on Cancel or an empty choice and leaves the request untouched; lastFolder changes
// only when a file is taken.
bool runFileDialog(DialogRequest& request, QFileDialog::AcceptMode mode, QString& lastFolder) {
  SingleFileDialog dialog(activeParent());
  dialog.setAcceptMode(mode);
  // Open accepts only a file that exists; save accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // The programs ask about replacing a file themselves where they do not set the flag.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // With the flag, the question is asked here only for a file that exists. Qt's own check is
  // switched off above, so the user is asked at most once.
  const bool askBeforeReplacing =
      mode == QFileDialog::AcceptSave && (request.Flags & cdlOFNOverwritePrompt);
  prepareFileDialog(dialog, request, lastFolder);
  fitToScreen(dialog);
  QString chosen;
  // For example, a save to an existing "a.txt" answered No runs exec() again on the same dialog,
  // so another name can be picked. Yes, or a name not yet on disk, ends the loop.
  do {
    if (dialog.exec() != QDialog::Accepted) return false;
    chosen = dialog.chosenFile();
    if (chosen.isEmpty()) return false;
  } while (askBeforeReplacing && QFileInfo::exists(chosen) && !confirmReplace(chosen, dialog));
  // FileName takes native separators and FileTitle only the name part, while lastFolder keeps Qt's
  // forward-slash form.
  request.FileName = QDir::toNativeSeparators(chosen);
  request.FileTitle = QFileInfo(request.FileName).fileName();
  lastFolder = QFileInfo(chosen).absolutePath();
  // FilterIndex is 1-based. It is found by matching the selected filter's text against the list
  // rebuilt from request.Filter, and stays as it was when nothing matches, such as when Filter was
  // empty.
  const int filterIndex = nameFilters(request.Filter).indexOf(dialog.selectedNameFilter());
  if (filterIndex >= 0) request.FilterIndex = filterIndex + 1;
  return true;
}

}  // namespace

// Reads the name box that Qt's widget dialog names "fileNameEdit". Without such a child the result
// is "", and the dialog falls back to Qt's own selection.
QString SingleFileDialog::nameWithQuotes() const {
  const auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString name = nameBox != nullptr ? nameBox->text() : QString();
  return name.contains(QLatin1Char('"')) ? name : QString();
}

// Without quotes, Qt's first selected file is used; value(0) gives "" when none is selected. A
// quoted name is taken literally in the current folder, and cleanPath resolves any "..". For
// saving, the default suffix is added only when the name has no dot: my "notes" with suffix txt
// gives my "notes".txt.
QString SingleFileDialog::chosenFile() const {
  const QString name = nameWithQuotes();
  if (name.isEmpty()) return selectedFiles().value(0);
  QString path = QDir::cleanPath(directory().absoluteFilePath(name));
  if (acceptMode() == AcceptSave && !defaultSuffix().isEmpty() &&
      !QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
    path += QLatin1Char('.') + defaultSuffix();
  }
  return path;
}

// A quoted name that is a folder opens that folder and clears the name box. A quoted file name is
// accepted when saving, or when opening only if the file exists; otherwise the dialog stays open.
// QDialog::accept is called instead of QFileDialog::accept, which would read quotes as a list of
// names.
void SingleFileDialog::accept() {
  if (nameWithQuotes().isEmpty()) return QFileDialog::accept();
  const QFileInfo chosen(chosenFile());
  if (chosen.isDir()) {
    setDirectory(chosen.absoluteFilePath());
    findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->clear();
  } else if (acceptMode() == AcceptSave || chosen.isFile()) {
    QDialog::accept();
  }
}

// Parts pair up as description then patterns, and an odd last part is dropped. "Text
// (*.txt)|*.txt; *.text|All|*.*" gives "Text (*.txt *.text)" and "All (*.*)": the old parentheses
// are cut, and simplified() joins the patterns with single blanks.
QStringList nameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts.at(i + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = parts.at(i);
    // A description that already shows its patterns keeps them once.
    const int paren = description.indexOf(QLatin1Char('('));
    if (paren >= 0) description = description.left(paren).trimmed();
    filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.simplified()));
  }
  return filters;
}

// Reads the last parenthesised group. "Pictures (*.jpg *.gif)" has two patterns and gives "", "All
// (*.*)" has a wildcard extension and gives "", and "Text (*.txt)" gives "txt".
QString defaultSuffix(const QString& nameFilter) {
  const int open = nameFilter.lastIndexOf(QLatin1Char('('));
  const int close = nameFilter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return QString();
  const QStringList patterns =
      nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (patterns.size() != 1 || !patterns.first().startsWith(QLatin1String("*."))) return QString();
  const QString extension = patterns.first().mid(2);
  const bool plain = !extension.isEmpty() && !extension.contains(QLatin1Char('*')) &&
                     !extension.contains(QLatin1Char('?')) && !extension.contains(QLatin1Char('['));
  return plain ? extension : QString();
}

void prepareFileDialog(QFileDialog& dialog, const DialogRequest& request,
                       const QString& lastFolder) {
  dialog.setWindowTitle(request.DialogTitle);
  // A name typed without an extension takes the one the chosen filter lists, so that the
  // program's Open dialogs, which list only that extension, show the file again.
  if (dialog.acceptMode() == QFileDialog::AcceptSave) {
    // The signal covers a filter the user picks later; the starting filter's suffix is set
    // directly below.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                       dialog.setDefaultSuffix(defaultSuffix(filter));
                     });
  }
  const QStringList filters = nameFilters(request.Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The request's index is 1-based and clamped: 0 or less selects the first filter, and 5 with
    // three filters selects the third.
    const int index = qBound(1, request.FilterIndex, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters.at(index - 1));
    if (dialog.acceptMode() == QFileDialog::AcceptSave) {
      dialog.setDefaultSuffix(defaultSuffix(filters.at(index - 1)));
    }
  }
  const QFileInfo preset(request.FileName);
  // A file name that holds its folder opens there, whatever folder the dialog had before; else
  // the given folder; else the folder last chosen in a file dialog, as the desktop's dialogs
  // remember it; else where the user keeps files, not wherever the program was started.
  if (request.FileName.contains(QLatin1Char('/')) && preset.absoluteDir().exists()) {
    // Only a name containing '/' counts as holding a folder, and only when that folder exists.
    dialog.setDirectory(preset.absolutePath());
  } else if (!request.InitDir.isEmpty() && QFileInfo(request.InitDir).isDir()) {
    dialog.setDirectory(request.InitDir);
  } else if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) {
    dialog.setDirectory(lastFolder);
  } else {
    dialog.setDirectory(QDir::homePath());
  }
  // Only the name part is preselected; the folder was chosen by the branches above.
  if (!request.FileName.isEmpty()) dialog.selectFile(preset.fileName());
}

// Selection wins when both range flags are set. A range flag is ignored when its No flag turns
// that choice off.
PrintChoice printChoice(long flags) {
  PrintChoice choice;
  choice.pageNumbersOffered = !(flags & cdlPDNoPageNums);
  choice.selectionOffered = !(flags & cdlPDNoSelection);
  if ((flags & cdlPDSelection) && choice.selectionOffered) {
    choice.range = PrintChoice::Range::Selection;
  } else if ((flags & cdlPDPageNums) && choice.pageNumbersOffered) {
    choice.range = PrintChoice::Range::PageNumbers;
  }
  return choice;
}

// Both range flags are cleared and at most one is set again, so AllPages leaves both clear; all
// other flags keep their values.
long flagsWithRange(long flags, PrintChoice::Range range) {
  flags &= ~static_cast<long>(cdlPDSelection | cdlPDPageNums);
  if (range == PrintChoice::Range::Selection) flags |= cdlPDSelection;
  if (range == PrintChoice::Range::PageNumbers) flags |= cdlPDPageNums;
  return flags;
}

// The label text is set first so that the loop below reaches the label that shows it. The loop
// sets plain text on every QLabel in the dialog.
void preparePrompt(QInputDialog& dialog, const QString& prompt, const QString& title,
                   const QString& defaultText) {
  dialog.setWindowTitle(title);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(displayText(prompt));
  dialog.setTextValue(defaultText);
  // The prompt may name a file or a student; it is shown as typed, never as markup.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

// The answer is the vb constant of the button pressed, or the escape answer that MessageDialog
// starts with.
int QtInteraction::messageBox(const QString& text, int style, const QString& title) {
  MessageDialog box(text, style, title, activeParent());
  fitToScreen(box);
  box.exec();
  return box.answer();
}

QString QtInteraction::inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText) {
  QInputDialog dialog(activeParent());
  preparePrompt(dialog, prompt, title, defaultText);
  fitToScreen(dialog);
  // Cancel gives "", the same as an accepted empty entry.
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

bool QtInteraction::openDialog(DialogRequest& request) {
  return runFileDialog(request, QFileDialog::AcceptOpen, lastFolder_);
}

bool QtInteraction::saveDialog(DialogRequest& request) {
  return runFileDialog(request, QFileDialog::AcceptSave, lastFolder_);
}

bool QtInteraction::fontDialog(DialogRequest& request) {
  QFont initial(request.FontName);
  // A size of 0 or less keeps QFont's default size.
  if (request.FontSize > 0) initial.setPointSizeF(request.FontSize);
  initial.setBold(request.FontBold);
  initial.setItalic(request.FontItalic);
  initial.setUnderline(request.FontUnderline);
  initial.setStrikeOut(request.FontStrikethru);
  QFontDialog dialog(initial, activeParent());
  dialog.setWindowTitle(request.DialogTitle);
  // Read before exec(): this is the font the dialog proposes for the request, which may be a
  // different family from the one asked for. takeChosenFont compares against it.
  const QFont proposed = dialog.currentFont();
  fitToScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  takeChosenFont(request, proposed, dialog.selectedFont());
  return true;
}

void takeChosenFont(DialogRequest& request, const QFont& proposed, const QFont& chosen) {
  // A face this machine lacks is proposed as the one that stands in for it; choosing that one
  // keeps the face asked for, so that OK without a change changes nothing.
  if (chosen.family() != proposed.family()) request.FontName = chosen.family();
  // A request without a size (0 or less) always takes the chosen size, even when unchanged. For
  // example, proposed 12 and chosen 12 keeps a request of 12.
  if (chosen.pointSizeF() != proposed.pointSizeF() || request.FontSize <= 0)
    request.FontSize = chosen.pointSizeF();
  request.FontBold = chosen.bold();
  request.FontItalic = chosen.italic();
  request.FontUnderline = chosen.underline();
  request.FontStrikethru = chosen.strikeOut();
}

bool QtInteraction::printDialog(DialogRequest& request, Printer& printer) {
  auto* system = dynamic_cast<QtPrinter*>(&printer);
  // A printer of any other type throws rather than returning false.
  if (system == nullptr) throw RuntimeError(kPrinterError, QStringLiteral("Printer error"));
  // With cdlPDPrintSetup only page setup runs, and Flags are left unchanged.
  if (request.Flags & cdlPDPrintSetup) {
    return system->choosePageSetup(activeParent(), request.DialogTitle);
  }
  PrintChoice choice = printChoice(request.Flags);
  if (!system->choosePrinter(activeParent(), request.DialogTitle, choice)) return false;
  // On OK only the two range flags are rewritten; on Cancel the request is untouched.
  request.Flags = flagsWithRange(request.Flags, choice.range);
  return true;
}

// Returns getExistingDirectory's result, which is "" on cancel.
QString QtInteraction::chooseFolder(const QString& title, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(activeParent(), title,
                                           startFolder.isEmpty() ? QDir::homePath() : startFolder);
}

void QtInteraction::showModal(QWidget& window) {
  // The guard turns null if the window is deleted while the loop runs. The destroyed connection
  // then ends the loop, and the cleanup below is skipped for the dead window.
  QPointer<QWidget> guard(&window);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  QEventLoop loop;
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  // Hiding ends the modal show as well as closing does.
  struct HideWatcher : QObject {
    QEventLoop* loop;
    // Returns false so that the Hide event still reaches the window.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Hide) loop->quit();
      return false;
    }
  } watcher;
  watcher.loop = &loop;
  window.installEventFilter(&watcher);
  // Blocks here while events keep being processed, until the window is hidden or destroyed. The
  // watcher lives on this stack, so it is removed from a surviving window before it goes out of
  // scope.
  loop.exec();
  if (guard) {
    guard->removeEventFilter(&watcher);
    guard->setWindowModality(Qt::NonModal);
  }
}

// exec() blocks until the menu closes; any choice reaches the program through the actions' own
// signals.
void QtInteraction::popupMenu(QMenu& menu, const QPoint& position) { menu.exec(position); }

}  // namespace platform
