#pragma once

#include <QList>
#include <QString>

namespace platform {

// What a voice is given to read for a text, and where each of its characters came from. A voice
// spells a run of one letter letter by letter, so a key held down ("bbbbbbbb", or twenty thousand
// of them) would be spelled for minutes: such a run is read as far as it still sounds like a
// word, its first kLongestRun letters.
struct SpeakableText {
  static constexpr int kLongestRun = 3;

  QString text;
  // For every index of `text`, and the one past its end, the index in the original text.
  QList<qsizetype> origin;
};

SpeakableText speakableText(const QString& text);

}  // namespace platform
