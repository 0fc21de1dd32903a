// The printing module: links Qt's print support, so that only a program that prints loads it.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "platform/printing/print_support.h"
#include "platform/windows/dialog_fit.h"

namespace {

using platform::PrintChoice;

// AllPages breaks out of the switch and gets the return after it.
QAbstractPrintDialog::PrintRange dialogRange(PrintChoice::Range range) {
  switch (range) {
    case PrintChoice::Range::Selection:
      return QAbstractPrintDialog::Selection;
    case PrintChoice::Range::PageNumbers:
      return QAbstractPrintDialog::PageRange;
    case PrintChoice::Range::AllPages:
      break;
  }
  return QAbstractPrintDialog::AllPages;
}

// Qt's dialog opens with the range and copies folded away under "Options >>" and at a size taken
// before the options chose what it shows. It opens unfolded instead, at the size all of it needs.
void showWholeDialog(QPrintDialog& dialog) {
  // If no button box is found, the dialog is only resized.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) button->click();
    }
  }
  dialog.adjustSize();
}

// The inverse of dialogRange; any other Qt range, such as CurrentPage, becomes AllPages.
PrintChoice::Range choiceRange(QAbstractPrintDialog::PrintRange range) {
  if (range == QAbstractPrintDialog::Selection) return PrintChoice::Range::Selection;
  if (range == QAbstractPrintDialog::PageRange) return PrintChoice::Range::PageNumbers;
  return PrintChoice::Range::AllPages;
}

class QtPrintDevice : public platform::PrintDevice {
 public:
  // An empty path leaves the QPrinter's native output; a non-empty path sends all output to that
  // PDF file.
  explicit QtPrintDevice(const QString& pdfPath)
      : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    if (pdfPath.isEmpty()) return;
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
  }

  QPaintDevice& paintDevice() override { return *printer_; }
  int resolution() const override { return printer_->resolution(); }
  QRectF paperInches() const override { return printer_->paperRect(QPrinter::Inch); }
  QRectF printableInches() const override { return printer_->pageRect(QPrinter::Inch); }
  bool newPage() override { return printer_->newPage(); }
  // Only QPrinter's Error state counts as a failure.
  bool failed() const override { return printer_->printerState() == QPrinter::Error; }

  void abort() override { printer_->abort(); }

  // Builds a fresh QPrinter that carries over the destination, page layout, copies, collation,
  // colour and duplex settings. The printer name is copied only for native output. Reassigning
  // printer_ destroys the old printer.
  void renew() override {
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
      fresh->setPrinterName(printer_->printerName());
    }
    fresh->setOutputFormat(printer_->outputFormat());
    fresh->setOutputFileName(printer_->outputFileName());
    fresh->setPageLayout(printer_->pageLayout());
    fresh->setCopyCount(printer_->copyCount());
    fresh->setCollateCopies(printer_->collateCopies());
    fresh->setColorMode(printer_->colorMode());
    fresh->setDuplex(printer_->duplex());
    printer_ = std::move(fresh);
  }

  // Returns "" unless output goes to PDF.
  QString outputFile() const override {
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
  }
  // Any path switches output to PDF.
  void setOutputFile(const QString& path) override {
    printer_->setOutputFileName(path);
    printer_->setOutputFormat(QPrinter::PdfFormat);
  }

  bool landscape() const override {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape;
  }
  void setLandscape(bool landscape) override {
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }

  // The dialog edits printer_ itself, so accepted changes apply to later printing.
  bool choosePageSetup(QWidget* parent, const QString& title) override {
    QPageSetupDialog setup(printer_.get(), parent);
    if (!title.isEmpty()) setup.setWindowTitle(title);
    platform::fitToScreen(setup);
    return setup.exec() == QDialog::Accepted;
  }

  // choice is read and written. Its offered flags decide which range options the dialog shows, and
  // its range is both the starting range and the result. On cancel, choice is left as it was.
  bool choosePrinter(QWidget* parent, const QString& title, PrintChoice& choice) override {
    QPrintDialog dialog(printer_.get(), parent);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    // The file choice stays: on Linux it is the PDF printer, often the only way to print at all.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize |
                                                       QAbstractPrintDialog::PrintCollateCopies;
    if (choice.pageNumbersOffered) options |= QAbstractPrintDialog::PrintPageRange;
    if (choice.selectionOffered) options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    dialog.setPrintRange(dialogRange(choice.range));
    showWholeDialog(dialog);
    platform::fitToScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice.range = choiceRange(dialog.printRange());
    return true;
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace

// Exported by name with C linkage and default visibility. The returned device is allocated with
// new, and nothing here deletes it.
extern "C" __attribute__((visibility("default"))) platform::PrintDevice*
scribary_make_print_device(const QString& pdfPath) {
  return new QtPrintDevice(pdfPath);
}
