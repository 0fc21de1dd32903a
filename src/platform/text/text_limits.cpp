/*
 * Measures a text or a document against the box limits declared in the header: total length in
 * Windows form, paragraph length and run length. Runs are the stretches between line-break
 * opportunities that QTextBoundaryFinder finds, counted without the blanks that end them.
 * Paragraphs end at any character endsParagraph accepts. fitsTheBox applies all three limits to a
 * string or a whole document, and lettersInReach bounds what one edit can join.
 */
#include "platform/text/text_limits.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <algorithm>

#include "platform/text/text_positions.h"

namespace platform::textlimits {
namespace {

// The letters of a run, without the blanks or line break that end it.
qsizetype lettersOf(QStringView run) {
  // Trailing blanks are dropped, so "abc  " counts 3.
  qsizetype letters = run.size();
  while (letters > 0 && run[letters - 1].isSpace()) --letters;
  return letters;
}

// Line ends, paragraph separators and the marks around a table's cells each end a paragraph.
bool endsParagraph(QChar c) {
  switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case QChar::ParagraphSeparator:
    case 0xFDD0:  // a table starts
    case 0xFDD1:  // a table ends
      return true;
    default:
      return false;
  }
}

}  // namespace

bool hasNoLongParagraph(const QTextBlock& first, const QTextBlock& last) {
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    // A block's length includes its separator, hence the minus one.
    if (block.length() - 1 > kMaxParagraph) return false;
    if (block == last) break;
  }
  return true;
}

bool hasNoLongRun(const QString& text) {
  // A text no longer than kMaxRun cannot hold a longer run, so the boundary search is skipped.
  if (text.size() <= kMaxRun) return true;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype last = 0;
  for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
    // Each stretch between two consecutive line-break boundaries is one run.
    if (lettersOf(QStringView(text).sliced(last, at - last)) > kMaxRun) return false;
    last = at;
  }
  return true;
}

qsizetype longestParagraph(QStringView text, qsizetype before, qsizetype after) {
  qsizetype longest = 0;
  qsizetype paragraph = before;
  for (const QChar c : text) {
    if (endsParagraph(c)) {
      // In a CR LF, the CR and the LF each end a paragraph, so the break adds nothing to either
      // side. With before 3 and after 1, "ab\r\ncde" gives max(3 + 2, 3 + 1) = 5.
      longest = std::max(longest, paragraph);
      paragraph = 0;
    } else {
      ++paragraph;
    }
  }
  return std::max(longest, paragraph + after);
}

bool fitsTheBox(const QString& windowsText) {
  return windowsText.size() <= kMaxCharacters && longestParagraph(windowsText) <= kMaxParagraph &&
         hasNoLongRun(windowsText);
}

bool fitsTheBox(const QTextDocument& doc) {
  return textpos::windowsLength(doc) <= kMaxCharacters && hasNoLongParagraph(doc.begin(), doc.lastBlock()) &&
         hasNoLongRun(doc.toRawText());
}

LettersInReach lettersInReach(QStringView text, bool fromStart) {
  LettersInReach reach;
  int runsEnded = 0;
  bool inRun = false;
  for (qsizetype k = 0; k < text.size(); ++k) {
    const QChar c = text[fromStart ? k : text.size() - 1 - k];
    if (!c.isSpace()) {
      ++reach.letters;
      inRun = true;
    } else if (inRun) {
      inRun = false;
      if (++runsEnded == 2) {
        reach.bothRunsEnded = true;
        break;
      }
    }
  }
  return reach;
}

}  // namespace platform::textlimits
