#pragma once

#include <QString>
#include <QStringView>

class QTextBlock;
class QTextDocument;

// How much text a box can lay out quickly enough to keep up with the user, and the measures
// that tell whether a text stays within it.
namespace platform::textlimits {

// Past these the layout no longer keeps up with the user: measured with an optimised build,
// 8 million characters open in about 2 seconds in short lines; a run that cannot be broken
// across lines costs time by the square of its length (20,000 characters in a few
// milliseconds, a million in most of a minute); and a paragraph is laid out whole at each
// keystroke, which takes about a millisecond for every 8,000 characters it holds.
constexpr qsizetype kMaxCharacters = 8'000'000;  // a paragraph break counting two
constexpr qsizetype kMaxRun = 20'000;
constexpr qsizetype kMaxParagraph = 100'000;

// Whether no run of the text is longer than kMaxRun letters (what ends a run does not count).
bool hasNoLongRun(const QString& text);

// Whether no paragraph from `first` to `last`, both included, is longer than kMaxParagraph.
bool hasNoLongParagraph(const QTextBlock& first, const QTextBlock& last);

// The longest paragraph of a text (its paragraph breaks in Windows or document form), when
// `before` characters of a paragraph go before its start and `after` follow its end.
qsizetype longestParagraph(QStringView text, qsizetype before = 0, qsizetype after = 0);

// Whether a text in Windows form, or a document, keeps every limit.
bool fitsTheBox(const QString& windowsText);
bool fitsTheBox(const QTextDocument& doc);

// The letters of the two runs nearest one end of a text: as many as an edit there can join
// into one run by taking out what lies between them.
struct LettersInReach {
  qsizetype letters = 0;
  bool bothRunsEnded = false;  // else the runs may go on beyond the text
};
LettersInReach lettersInReach(QStringView text, bool fromStart);

}  // namespace platform::textlimits
