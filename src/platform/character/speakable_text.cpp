/*
 * Copies the text but skips every letter past the kLongestRun-th in a run of one letter, case
 * ignored, and records each kept character's index in the original.
 */
#include "platform/character/speakable_text.h"

namespace platform {

SpeakableText speakableText(const QString& text) {
  SpeakableText speakable;
  speakable.text.reserve(text.size());
  speakable.origin.reserve(text.size() + 1);
  int run = 0;
  for (qsizetype index = 0; index < text.size(); ++index) {
    const QChar c = text.at(index);
    const bool sameLetter =
        index > 0 && c.isLetter() && c.toLower() == text.at(index - 1).toLower();
    run = sameLetter ? run + 1 : 1;
    if (run > SpeakableText::kLongestRun) continue;
    speakable.text.append(c);
    speakable.origin.append(index);
  }
  // The closing entry maps the end of `text` to the original's length.
  speakable.origin.append(text.size());
  return speakable;
}

}  // namespace platform
