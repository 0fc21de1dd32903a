/*
 * Tests the printing surface programs draw on. Most tests use a RecordingPrinter that keeps each
 * finished page as an image; the QtPrinter tests write a real PDF through a printing module loaded
 * from a path. Geometry, scale-mode and unit tests pin the twip figures of an 8.5 by 11 inch page
 * at 96 dots per inch. Text and drawing tests render a page and inspect its pixels, and document
 * tests follow Print, NewPage, EndDoc and KillDoc. The last groups check how print-dialog flags
 * map to a PrintChoice and how CommonDialog::ShowPrinter reports a cancel and the chosen range.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/system/errors.h"
#include "platform/printing/printer.h"
#include "platform/windows/qt_interaction.h"
#include "platform/printing/qt_printer.h"
#include "support/file_size_limit.h"
#include "support/fixture.h"
#include "support/recording_printer.h"

namespace {

using platform::LineShape;
using platform::Printer;
using platform::RuntimeError;
using testing_support::RecordingPrinter;

// The smallest rectangle holding every pixel that is not white; empty on a blank page.
QRect inkBounds(const QImage& page) {
  // An empty QRect united with a 1 by 1 rectangle becomes that rectangle, so bounds grows from the
  // first inked pixel; a page with no ink gives back the empty rectangle.
  QRect bounds;
  for (int y = 0; y < page.height(); ++y) {
    // Each row is read as QRgb values, which needs an image with 32 bits per pixel.
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      // The alpha byte is masked off so only the colour decides; any channel below full counts as
      // ink, anti-aliased grey edges included.
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Runs the action and returns the number of the RuntimeError it throws, or 0 when it throws none;
// exceptions of other types pass through to the test.
int errorNumber(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

TEST(PrinterGeometryTest, GivesPaperPrintableAreaAndOffsetsInTwips) {
  RecordingPrinter printer;
  // Paper is 12240 by 15840 twips, 8.5 by 11 inches at 1440 twips an inch. The printable area is
  // 360 twips, a quarter inch, smaller on each side: 12240 − 2 × 360 = 11520. At 96 dots per inch
  // one pixel is 1440 / 96 = 15 twips.
  EXPECT_DOUBLE_EQ(printer.Width(), 12240);
  EXPECT_DOUBLE_EQ(printer.Height(), 15840);
  EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 11520);
  EXPECT_DOUBLE_EQ(printer.ScaleHeight(), 15120);
  EXPECT_DOUBLE_EQ(printer.PhysicalOffsetX(), 360);
  EXPECT_DOUBLE_EQ(printer.PhysicalOffsetY(), 360);
  EXPECT_DOUBLE_EQ(printer.TwipsPerPixelX(), 15);
  EXPECT_DOUBLE_EQ(printer.TwipsPerPixelY(), 15);
}

TEST(PrinterGeometryTest, ScaleModeChangesTheUnitsOfTheInnerSizeButNotOfThePaper) {
  RecordingPrinter printer;
  printer.setScaleMode(platform::vbPixels);
  // In pixels the printable size is 11520 / 15 = 768 by 15120 / 15 = 1008; in inches it is 11520 /
  // 1440 = 8 by 15120 / 1440 = 10.5. Width, the paper size, stays in twips whatever the scale
  // mode.
  EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 768);
  EXPECT_DOUBLE_EQ(printer.ScaleHeight(), 1008);
  EXPECT_DOUBLE_EQ(printer.Width(), 12240);
  printer.setScaleMode(platform::vbInches);
  EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 8);
  EXPECT_DOUBLE_EQ(printer.ScaleHeight(), 10.5);
}

TEST(PrinterGeometryTest, LandscapeTurnsThePaper) {
  RecordingPrinter printer;
  printer.setOrientation(platform::vbPRORLandscape);
  EXPECT_EQ(printer.Orientation(), platform::vbPRORLandscape);
  EXPECT_DOUBLE_EQ(printer.Width(), 15840);
  EXPECT_DOUBLE_EQ(printer.Height(), 12240);
  // A page needs content to be delivered, so one character is printed before EndDoc; the delivered
  // image is wider than it is tall.
  printer.Print(QStringLiteral("x"));
  printer.EndDoc();
  ASSERT_EQ(printer.pages.size(), 1u);
  EXPECT_GT(printer.pages[0].width(), printer.pages[0].height());
}

TEST(PrinterGeometryTest, OrientationCannotChangeWithinADocument) {
  RecordingPrinter printer;
  printer.Print(QStringLiteral("x"));
  // After Print a page is in progress, so the change raises kSetWithinPage and the orientation
  // stays portrait; the value 3 is refused with kInvalidPropertyValue instead.
  EXPECT_EQ(errorNumber([&] { printer.setOrientation(platform::vbPRORLandscape); }),
            platform::kSetWithinPage);
  EXPECT_EQ(printer.Orientation(), platform::vbPRORPortrait);
  EXPECT_EQ(errorNumber([&] { printer.setOrientation(3); }), platform::kInvalidPropertyValue);
}

// One unit conversion: a value in unit from, and the results expected along x and along y in unit
// to. The two results differ only for a unit that is not square.
struct Conversion {
  double value;
  int from;
  int to;
  double horizontal;
  double vertical;
};

class PrinterScaleTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(PrinterScaleTest, ConvertsBetweenUnits) {
  const Conversion c = GetParam();
  RecordingPrinter printer;  // 96 dots per inch
  EXPECT_NEAR(printer.ScaleX(c.value, c.from, c.to), c.horizontal, 1e-9);
  EXPECT_NEAR(printer.ScaleY(c.value, c.from, c.to), c.vertical, 1e-9);
}

// Worked cases: 1440 twips is one inch; an inch is 72 points; 15 twips is one pixel at 96 dpi.
// 2540 himetric, hundredths of a millimetre, is 25.4 mm or one inch, so 1440 twips and 96 pixels.
// A character cell is 120 twips wide and 240 tall, the only case where x and y differ; 25.4 mm and
// 2.54 cm are each one inch.
INSTANTIATE_TEST_SUITE_P(
    Units, PrinterScaleTest,
    ::testing::Values(Conversion{1440, platform::vbTwips, platform::vbInches, 1, 1},
                      Conversion{1, platform::vbInches, platform::vbPoints, 72, 72},
                      Conversion{15, platform::vbTwips, platform::vbPixels, 1, 1},
                      Conversion{2540, platform::vbHimetric, platform::vbTwips, 1440, 1440},
                      Conversion{2540, platform::vbHimetric, platform::vbPixels, 96, 96},
                      Conversion{1, platform::vbCharacters, platform::vbTwips, 120, 240},
                      Conversion{25.4, platform::vbMillimeters, platform::vbTwips, 1440, 1440},
                      Conversion{2.54, platform::vbCentimeters, platform::vbInches, 1, 1}));

// Each bad value raises kInvalidPropertyValue and leaves the property unchanged, so after the
// refused 0 and 9 the scale mode is still twips.
TEST(PrinterPropertyTest, RejectsInvalidValues) {
  RecordingPrinter printer;
  EXPECT_EQ(errorNumber([&] { printer.setScaleMode(0); }), platform::kInvalidPropertyValue);
  EXPECT_EQ(errorNumber([&] { printer.setScaleMode(9); }), platform::kInvalidPropertyValue);
  EXPECT_EQ(errorNumber([&] { printer.ScaleX(1, platform::vbTwips, 12); }),
            platform::kInvalidPropertyValue);
  EXPECT_EQ(errorNumber([&] { printer.setFontSize(0); }), platform::kInvalidPropertyValue);
  EXPECT_EQ(errorNumber([&] { printer.setDrawWidth(0); }), platform::kInvalidPropertyValue);
  EXPECT_EQ(errorNumber([&] { printer.setFillStyle(8); }), platform::kInvalidPropertyValue);
  EXPECT_EQ(printer.ScaleMode(), platform::vbTwips);
}

TEST(PrinterTextTest, PrintMovesToTheNextLineUnlessToldToStay) {
  RecordingPrinter printer;
  // TextHeight of "Ag" is one line's height, the step by which Print moves down.
  const double line = printer.TextHeight(QStringLiteral("Ag"));
  ASSERT_GT(line, 0);
  printer.setCurrentX(500);
  printer.Print(QStringLiteral("Hello"));
  // Print with its default line end puts CurrentX back to 0 even from 500 and moves down one line.
  // With false it stays on the line and moves CurrentX on by the text's width.
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), line);
  printer.Print(QStringLiteral("Hello"), false);
  EXPECT_NEAR(printer.CurrentX(), printer.TextWidth(QStringLiteral("Hello")), 1e-6);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), line);
  // CR LF, a lone CR and a lone LF each break a line. The three breaks plus the final line end
  // move down four lines, so CurrentY goes from one line to five.
  printer.Print(QStringLiteral("one\r\ntwo\rthree\nfour"));
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 5 * line);
  // TextHeight counts lines the same way, and TextWidth gives the width of the widest line.
  EXPECT_DOUBLE_EQ(printer.TextHeight(QStringLiteral("a\r\nb")), 2 * line);
  EXPECT_DOUBLE_EQ(printer.TextWidth(QStringLiteral("ab\r\nabcd")),
                   printer.TextWidth(QStringLiteral("abcd")));
}

TEST(PrinterTextTest, PrintsTheTextAtTheCurrentPositionInTheForeColour) {
  RecordingPrinter printer;
  printer.setForeColor(Qt::blue);
  printer.setCurrentX(1440);
  printer.setCurrentY(2880);
  const double width = printer.TextWidth(QStringLiteral("Blue text"));
  const double height = printer.TextHeight(QStringLiteral("Blue text"));
  printer.Print(QStringLiteral("Blue text"));
  printer.EndDoc();
  ASSERT_EQ(printer.pages.size(), 1u);
  const QRect ink = inkBounds(printer.pages[0]);
  // The band is the text's box from the current position, both corners converted to page pixels;
  // the ink may spill one pixel past it for anti-aliasing.
  const QRect band(printer.pixelAt({1440, 2880}), printer.pixelAt({1440 + width, 2880 + height}));
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_TRUE(band.adjusted(-1, -1, 1, 1).contains(ink)) << "ink outside the text's box";
  const QRgb centre = printer.pages[0].pixel(ink.center());
  EXPECT_GE(qBlue(centre), qRed(centre));
}

TEST(PrinterTextTest, FontSizeScalesTheText) {
  RecordingPrinter printer;
  printer.setFontSize(10);
  const double small = printer.TextHeight(QStringLiteral("x"));
  printer.setFontName(QStringLiteral("DejaVu Sans"));
  printer.setFontSize(30);
  printer.setFontBold(true);
  EXPECT_EQ(printer.FontName(), QStringLiteral("DejaVu Sans"));
  EXPECT_DOUBLE_EQ(printer.FontSize(), 30);
  EXPECT_TRUE(printer.FontBold());
  // Tripling the size from 10 to 30 points should about triple the height of "x"; the 0.4
  // tolerance allows for the change of font and weight.
  EXPECT_NEAR(printer.TextHeight(QStringLiteral("x")) / small, 3, 0.4);
  QFont screenFont;
  screenFont.setPixelSize(20);
  printer.setFont(screenFont);
  // A font sized in pixels converts to points at 72 / 96: 20 × 0.75 = 15.
  EXPECT_DOUBLE_EQ(printer.FontSize(), 15) << "20 screen pixels are 15 points";
}

TEST(PrinterTextTest, DrawTextStaysInsideItsRectangle) {
  RecordingPrinter printer;
  printer.setFontSize(24);
  // The cell is 600 by 400 twips, 40 by about 27 pixels, far too small for 24-point text, so every
  // inked pixel must still fall inside it.
  const QRectF cell(1440, 1440, 600, 400);
  printer.DrawText(cell, Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("A text far too wide for its little cell"));
  printer.EndDoc();
  const QRect ink = inkBounds(printer.pages.at(0));
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_TRUE(QRect(printer.pixelAt(cell.topLeft()), printer.pixelAt(cell.bottomRight()))
                  .adjusted(-1, -1, 1, 1)
                  .contains(ink));
}

TEST(PrinterTextTest, TextBoundsGrowWithWrappedLines) {
  RecordingPrinter printer;
  // 1500 twips is 100 pixels, so the five words wrap. One word's bounds start at the rectangle's
  // corner and are one line tall, and the wrapped text is at least two such lines tall.
  const QRectF narrow(100, 200, 1500, 100);
  const QRectF one = printer.TextBounds(narrow, Qt::TextWordWrap, QStringLiteral("word"));
  const QRectF three =
      printer.TextBounds(narrow, Qt::TextWordWrap, QStringLiteral("word word word word word"));
  EXPECT_EQ(one.topLeft(), narrow.topLeft());
  EXPECT_NEAR(one.height(), printer.TextHeight(QStringLiteral("word")), 1);
  EXPECT_GE(three.height(), 2 * one.height());
}

TEST(PrinterDrawingTest, LineBoxAndFilledBox) {
  RecordingPrinter printer;
  // Line with a Box shape leaves the current point at the second corner.
  printer.Line(1440, 1440, 2880, 2880, LineShape::Box);
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 2880);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 2880);
  // Three boxes side by side: the first keeps the default transparent fill, the second is filled
  // solid red through FillStyle and FillColor, and the third is a FilledBox, which fills with the
  // fore colour even though FillColor is red.
  printer.setFillStyle(platform::vbFSSolid);
  printer.setFillColor(Qt::red);
  printer.Line(4320, 1440, 5760, 2880, LineShape::Box);
  printer.setForeColor(Qt::green);
  printer.Line(7200, 1440, 8640, 2880, LineShape::FilledBox);
  printer.EndDoc();
  const QImage& page = printer.pages.at(0);
  // Gives the page pixel under a point in twips, alpha masked off.
  auto at = [&](double x, double y) { return page.pixel(printer.pixelAt({x, y})) & 0xFFFFFF; };
  // x 1440 is the first box's left edge, so the pixel is on its black outline, while 2160 is its
  // middle.
  EXPECT_EQ(at(1440, 2160), 0x000000u) << "outline";
  EXPECT_EQ(at(2160, 2160), 0xFFFFFFu) << "a transparent box stays empty inside";
  EXPECT_EQ(at(5040, 2160), 0xFF0000u) << "solid fill colour";
  EXPECT_EQ(at(7920, 2160), 0x00FF00u) << "filled with the fore colour";
  // x 3600 lies between the first box, ending at 2880, and the second, starting at 4320, so the
  // page stays white there.
  EXPECT_EQ(at(3600, 2160), 0xFFFFFFu);
}

TEST(PrinterDrawingTest, PainterCountsTwipsFromThePrintableOrigin) {
  RecordingPrinter printer;
  // painter() draws in twips with its origin at the printable area's top-left, not at the paper's
  // corner.
  printer.painter().fillRect(QRectF(0, 0, 1440, 720), Qt::black);
  printer.EndDoc();
  // A quarter inch in from the paper's corner, one inch by half an inch, at 96 dots per inch.
  EXPECT_EQ(inkBounds(printer.pages.at(0)), QRect(24, 24, 96, 48));
}

TEST(PrinterDocumentTest, NewPageAndEndDocDeliverThePages) {
  RecordingPrinter printer;
  // Page counts from 1; NewPage moves to page 2 and puts CurrentY back at the top.
  EXPECT_EQ(printer.Page(), 1);
  printer.Print(QStringLiteral("one"));
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
  printer.Print(QStringLiteral("two"));
  EXPECT_EQ(printer.pagesInProgress(), 2);
  EXPECT_TRUE(printer.pages.empty()) << "nothing goes out before EndDoc";
  printer.EndDoc();
  EXPECT_EQ(printer.pages.size(), 2u);
  EXPECT_EQ(printer.documentsEnded, 1);
  // After EndDoc the printer is idle and back on page 1, ready for another document.
  EXPECT_EQ(printer.Page(), 1);
  EXPECT_FALSE(printer.printing());
}

TEST(PrinterDocumentTest, EndDocWithNothingPrintedSendsNothing) {
  RecordingPrinter printer;
  // With no page started, EndDoc and KillDoc deliver nothing and count no document.
  printer.EndDoc();
  printer.KillDoc();
  EXPECT_TRUE(printer.pages.empty());
  EXPECT_EQ(printer.documentsEnded, 0);
  EXPECT_EQ(printer.documentsKilled, 0);
}

TEST(PrinterDocumentTest, KillDocDiscardsTheDocument) {
  RecordingPrinter printer;
  printer.Print(QStringLiteral("one"));
  printer.NewPage();
  printer.Print(QStringLiteral("two"));
  printer.KillDoc();
  EXPECT_TRUE(printer.pages.empty());
  EXPECT_EQ(printer.documentsKilled, 1);
  // KillDoc drops both pages unsent and counts one killed document, and the next Print starts a
  // fresh document on page 1.
  EXPECT_EQ(printer.Page(), 1);
  printer.Print(QStringLiteral("again"));
  printer.EndDoc();
  EXPECT_EQ(printer.pages.size(), 1u);
}

// Pages of a PDF file, counted by their page objects.
int pdfPages(const QByteArray& pdf) {
  // The lookahead keeps "/Type /Pages", the page-tree node, out of the count. Latin-1 turns each
  // byte into one character, so binary streams cannot stop the search.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

TEST(QtPrinterTest, PrintsToAPdfFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.pdf"));
  // The second argument is the path of the printing module to load.
  platform::QtPrinter printer(path, SCRIBARY_PRINTING_MODULE);
  EXPECT_GT(printer.Width(), printer.ScaleWidth());
  // The paper is wider than its printable part, and the offset plus the printable width fits on
  // the paper, within a twip of rounding.
  EXPECT_GE(printer.Width(), printer.PhysicalOffsetX() + printer.ScaleWidth() - 1);
  // Twips per pixel follow the device's logical resolution rather than a fixed 96 dots per inch.
  EXPECT_DOUBLE_EQ(printer.TwipsPerPixelX(), 1440.0 / printer.device().logicalDpiX());
  printer.Print(QStringLiteral("first page"));
  printer.Line(0, 0, 1440, 1440, LineShape::Box);
  printer.NewPage();
  printer.Print(QStringLiteral("second page"));
  printer.EndDoc();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // Two pages were started, so the file must hold two page objects.
  EXPECT_EQ(pdfPages(pdf), 2);
}

TEST(QtPrinterTest, KillDocLeavesNoFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("killed.pdf"));
  platform::QtPrinter printer(path, SCRIBARY_PRINTING_MODULE);
  printer.Print(QStringLiteral("never mind"));
  printer.KillDoc();
  // A killed document leaves no file at the path.
  EXPECT_FALSE(QFile::exists(path));
}

TEST(QtPrinterTest, APdfTheDiskCannotHoldKeepsTheFileBeforeAndTheNextPrintReplacesIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.pdf"));
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier");
  earlier.close();
  platform::QtPrinter printer(path, SCRIBARY_PRINTING_MODULE);
  {
    // FileSizeLimit limits how large a written file may grow while this scope lasts, too little
    // for twenty pages, so the print fails part-way.
    testing_support::FileSizeLimit full(2048);
    try {
      for (int page = 0; page < 20; ++page) {
        if (page > 0) printer.NewPage();
        printer.Print(QStringLiteral("page %1 of a long document").arg(page + 1));
      }
      printer.EndDoc();
      ADD_FAILURE() << "no error";
    } catch (const platform::PrinterError& error) {
      // The error may come from any Print, NewPage or EndDoc; KillDoc then drops the unfinished
      // document so the same printer can take the next one.
      printer.KillDoc();
      EXPECT_EQ(error.number(), platform::kPrinterError);
      EXPECT_EQ(error.reason(), QStringLiteral("Could not save ") + path +
                                    QStringLiteral(": the printed file could not be written "
                                                   "whole.\r\nThe file saved there before is "
                                                   "kept as it was."));
    }
  }
  // Only out.pdf is left in the folder, with no partial or temporary file beside it, and it still
  // holds the earlier bytes.
  EXPECT_EQ(testing_support::entries(dir.path()), QStringList{QStringLiteral("out.pdf")});
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier");
  earlier.close();

  // Once the limit's scope has ended, the same printer prints again and its output replaces the
  // earlier file with a PDF.
  printer.Print(QStringLiteral("with room"));
  printer.EndDoc();
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_TRUE(earlier.readAll().startsWith("%PDF"));
}

TEST(QtPrinterTest, AFileThatCannotBeWrittenIsAPrinterError) {
  QTemporaryDir dir;
  platform::QtPrinter printer(dir.filePath(QStringLiteral("missing/folder/out.pdf")),
                              SCRIBARY_PRINTING_MODULE);
  // The missing folder makes the first Print fail with kPrinterError, and no document is left in
  // progress.
  EXPECT_EQ(errorNumber([&] { printer.Print(QStringLiteral("x")); }), platform::kPrinterError);
  EXPECT_FALSE(printer.printing());
}

TEST(QtPrinterTest, WithoutItsPrintingModuleAPrinterSaysPrinterError) {
  QTemporaryDir dir;
  platform::QtPrinter printer(dir.filePath(QStringLiteral("out.pdf")),
                              QStringLiteral("/nonexistent/libscribary_printing.so"));
  EXPECT_EQ(errorNumber([&] { printer.Print(QStringLiteral("x")); }), platform::kPrinterError);
  // Without its module even reading ScaleWidth raises kPrinterError, and no output file appears.
  EXPECT_EQ(errorNumber([&] { (void)printer.ScaleWidth(); }), platform::kPrinterError);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
}

TEST(QtPrinterTest, LandscapeSwapsThePaper) {
  QTemporaryDir dir;
  platform::QtPrinter printer(dir.filePath(QStringLiteral("out.pdf")), SCRIBARY_PRINTING_MODULE);
  const double width = printer.Width();
  printer.setOrientation(platform::vbPRORLandscape);
  EXPECT_EQ(printer.Orientation(), platform::vbPRORLandscape);
  // On the PDF printer, landscape makes Height equal the portrait Width.
  EXPECT_DOUBLE_EQ(printer.Height(), width);
}

// The common dialog's print flags as the print dialog shows them.
struct PrintFlagsCase {
  // Print flags passed to printChoice, the choices the dialog should then offer, and the range it
  // should preselect.
  long flags;
  bool selectionOffered;
  bool pagesOffered;
  platform::PrintChoice::Range initial;
};

class PrintDialogFlagsTest : public ::testing::TestWithParam<PrintFlagsCase> {};

using Range = platform::PrintChoice::Range;

TEST_P(PrintDialogFlagsTest, OffersWhatTheFlagsAllow) {
  const PrintFlagsCase c = GetParam();
  const platform::PrintChoice choice = platform::printChoice(c.flags);
  EXPECT_EQ(choice.selectionOffered, c.selectionOffered);
  EXPECT_EQ(choice.pageNumbersOffered, c.pagesOffered);
  EXPECT_EQ(choice.range, c.initial);
}

// In these cases the base 0x100108 already withdraws page numbers; adding 1 preselects Selection,
// and adding 4 withdraws Selection and that preselection with it. cdlPDPageNums alone preselects
// page numbers, and adding cdlPDNoPageNums withdraws them, falling back to all pages.
INSTANTIATE_TEST_SUITE_P(
    Flags, PrintDialogFlagsTest,
    ::testing::Values(PrintFlagsCase{0, true, true, Range::AllPages},
                      PrintFlagsCase{0x100108, true, false, Range::AllPages},
                      PrintFlagsCase{0x100108 + 1, true, false, Range::Selection},
                      PrintFlagsCase{0x100108 + 4, false, false, Range::AllPages},
                      PrintFlagsCase{0x100108 + 4 + 1, false, false, Range::AllPages},
                      PrintFlagsCase{platform::cdlPDPageNums, true, true, Range::PageNumbers},
                      PrintFlagsCase{platform::cdlPDPageNums | platform::cdlPDNoPageNums, true,
                                     false, Range::AllPages}));

TEST(PrintDialogFlagsTest, TheChosenRangeReplacesTheRangeFlags) {
  // flagsWithRange clears the range bits and sets the chosen one: 0x100109 with AllPages gives
  // 0x100108, Selection adds 1 and PageNumbers adds 2, with the other bits kept.
  EXPECT_EQ(platform::flagsWithRange(0x100109, Range::AllPages), 0x100108);
  EXPECT_EQ(platform::flagsWithRange(0x100108, Range::Selection), 0x100109);
  EXPECT_EQ(platform::flagsWithRange(0x100109, Range::PageNumbers), 0x10010A);
}

// RuntimeTest supplies the runtime and an interaction object that records each prompt and answers
// print dialogs as scripted.
class ShowPrinterTest : public testing_support::RuntimeTest {};

TEST_F(ShowPrinterTest, CancelRaises32755WhenCancelErrorIsSet) {
  platform::CommonDialog dialog(*runtime);
  dialog.DialogTitle = QStringLiteral("Print...");
  dialog.CancelError = true;
  dialog.Flags = 0x100108 + platform::cdlPDNoSelection;
  // The next print dialog is scripted to be cancelled. With CancelError set, ShowPrinter raises
  // kCancelError, yet the dialog was shown once with the title and flags given.
  interaction->cancelPrint();
  EXPECT_EQ(errorNumber([&] { dialog.ShowPrinter(); }), platform::kCancelError);
  const auto shown = interaction->prompts(testing_support::PromptKind::PrintDialog);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("Print..."));
  EXPECT_TRUE(shown[0].request.Flags & platform::cdlPDNoSelection);
}

TEST_F(ShowPrinterTest, CancelIsQuietWithoutCancelError) {
  platform::CommonDialog dialog(*runtime);
  interaction->cancelPrint();
  // Without CancelError a cancel returns with no error.
  EXPECT_EQ(errorNumber([&] { dialog.ShowPrinter(); }), 0);
}

TEST_F(ShowPrinterTest, AcceptedDialogReportsTheRangeInFlags) {
  platform::CommonDialog dialog(*runtime);
  dialog.CancelError = true;
  dialog.Flags = 0x100108 + platform::cdlPDSelection;
  // The scripted answer picks all pages, and ShowPrinter copies the returned flags back into
  // Flags, so the Selection bit set beforehand is gone.
  interaction->answerPrint([](platform::DialogRequest& request) {
    request.Flags = platform::flagsWithRange(request.Flags, Range::AllPages);
  });
  dialog.ShowPrinter();
  EXPECT_EQ(dialog.Flags, 0x100108);
}

TEST_F(ShowPrinterTest, ADialogWithoutAPrinterIsAPrinterError) {
  // Built from the interaction rather than the runtime, this dialog's ShowPrinter raises
  // kPrinterError before any prompt is shown.
  platform::CommonDialog dialog(runtime->interaction());
  EXPECT_EQ(errorNumber([&] { dialog.ShowPrinter(); }), platform::kPrinterError);
  EXPECT_TRUE(interaction->prompts().empty());
}

}  // namespace
