#include "platform/printing/qt_printer.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStorageInfo>
#include <cerrno>

#include "platform/files/atomic_file.h"
#include "platform/files/locations.h"
#include "platform/files/textfile.h"
#include "platform/system/errors.h"
#include "platform/system/module.h"

namespace platform {
namespace {

[[noreturn]] void printerError() {
  throw RuntimeError(kPrinterError, QStringLiteral("Printer error"));
}

QRectF inTwips(const QRectF& inches) {
  return QRectF(inches.left() * kTwipsPerInch, inches.top() * kTwipsPerInch,
                inches.width() * kTwipsPerInch, inches.height() * kTwipsPerInch);
}

// A device of the printing module; none when the module cannot be loaded.
std::unique_ptr<PrintDevice> makeDevice(const QString& pdfPath, const QString& modulePath) {
  const auto entry =
      reinterpret_cast<PrintDeviceEntry>(moduleEntry(modulePath, kPrintDeviceEntry, "Printing"));
  return entry ? std::unique_ptr<PrintDevice>(entry(pdfPath)) : nullptr;
}

// Qt's PDF writer keeps no reason for a write that failed; a disk without room for a page of
// text (some kilobytes) is full.
int pdfWriteError(const QString& path) {
  constexpr qint64 kRoomForAPage = 64 * 1024;
  const QStorageInfo disk(QFileInfo(path).absolutePath());
  return disk.isValid() && disk.bytesAvailable() < kRoomForAPage ? ENOSPC : 0;
}

const QString kNotWhole = QStringLiteral("the printed file could not be written whole");

// Whether the PDF at `path` was written to its end: its last lines give where its table of
// contents starts, which a file cut short or with a piece missing does not hold there.
bool wholePdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 kTail = 64;
  const qint64 size = file.size();
  if (size < kTail || !file.seek(size - kTail)) return false;
  const QByteArray tail = file.read(kTail);
  const qsizetype at = tail.lastIndexOf("startxref");
  if (at < 0 || !tail.trimmed().endsWith("%%EOF")) return false;
  bool number = false;
  const qint64 table = tail.mid(at + 9).replace("%%EOF", "").trimmed().toLongLong(&number);
  return number && table < size && file.seek(table) && file.read(4) == "xref";
}

}  // namespace

QString printingModulePath() {
  return locations::programFolder() + QStringLiteral("/" SCRIBARY_PRINTING_MODULE_FILE);
}

QtPrinter::QtPrinter() : modulePath_(printingModulePath()) {}

QtPrinter::QtPrinter(QString pdfPath, QString modulePath)
    : pdfPath_(std::move(pdfPath)), modulePath_(std::move(modulePath)) {}

QtPrinter::~QtPrinter() { endPendingDocument(); }

// Made on first use: it loads the system's printing support, which a program starting has no
// need of.
PrintDevice& QtPrinter::printer() const {
  if (!printer_) printer_ = makeDevice(pdfPath_, modulePath_);
  if (!printer_) printerError();
  return *printer_;
}

QPaintDevice& QtPrinter::device() const { return printer().paintDevice(); }

PageGeometry QtPrinter::geometry() const {
  PageGeometry page;
  page.dpiX = printer().resolution();
  page.dpiY = printer().resolution();
  page.paper = inTwips(printer().paperInches()).size();
  // Qt's painter starts at the printable area, so the device origin stays at 0, 0.
  page.printable = inTwips(printer().printableInches());
  return page;
}

bool QtPrinter::choosePageSetup(QWidget* parent, const QString& title) {
  return printer().choosePageSetup(parent, title);
}

bool QtPrinter::choosePrinter(QWidget* parent, const QString& title, PrintChoice& choice) {
  return printer().choosePrinter(parent, title, choice);
}

void QtPrinter::startDocument(QPainter& painter) {
  PrintDevice& device = printer();
  if (!device.outputFile().isEmpty()) writePdfBeside(device);
  if (painter.begin(&device.paintDevice())) return;
  if (pdf_) failPdf(pdfWriteError(pdfTarget_), kNotWhole);
  printerError();
}

void QtPrinter::startNextPage(QPainter&) {
  if (printer().newPage()) return;
  // The painter is still on the device: the abort that follows drops the PDF.
  if (pdf_) {
    throw PrinterError(textfile::saveFailure(pdfTarget_, pdfWriteError(pdfTarget_), kNotWhole));
  }
  printerError();
}

void QtPrinter::finishDocument(QPainter& painter) {
  const bool failed = printer().failed();
  painter.end();
  if (pdf_) placePdf(failed);
  if (failed) printerError();
}

void QtPrinter::abortDocument(QPainter& painter) {
  // Qt's print engines on Linux cannot withdraw a job once it is started; a PDF file, at least,
  // is not left behind half written.
  printer().abort();
  painter.end();
  dropPdf();
  printer().renew();
}

// The device writes the PDF itself, by name, into the file the save holds open beside its target.
void QtPrinter::writePdfBeside(PrintDevice& device) {
  pdfTarget_ = device.outputFile();
  pdf_ = std::make_unique<files::AtomicFile>(pdfTarget_);
  if (!pdf_->open()) failPdf(pdf_->errorNumber(), pdf_->errorString());
  device.setOutputFile(pdf_->temporaryPath());
}

void QtPrinter::placePdf(bool failed) {
  if (failed || !wholePdf(pdf_->temporaryPath())) failPdf(pdfWriteError(pdfTarget_), kNotWhole);
  if (!pdf_->commit()) failPdf(pdf_->errorNumber(), pdf_->errorString(), pdf_->replaced());
  dropPdf();
}

// The message is made while the earlier file is still where it was, so that it says so.
void QtPrinter::failPdf(int errorNumber, const QString& reported, bool replaced) {
  const QString message = textfile::saveFailure(pdfTarget_, errorNumber, reported, replaced);
  dropPdf();
  printer().renew();
  throw PrinterError(message);
}

// Whatever is left of the PDF beside its file goes, and the device prints to the file again.
void QtPrinter::dropPdf() {
  if (!pdf_) return;
  pdf_.reset();
  printer().setOutputFile(pdfTarget_);
  pdfTarget_.clear();
}

void QtPrinter::applyOrientation(int orientation) {
  printer().setLandscape(orientation == vbPRORLandscape);
}

int QtPrinter::deviceOrientation() const {
  return printer().landscape() ? vbPRORLandscape : vbPRORPortrait;
}

}  // namespace platform
