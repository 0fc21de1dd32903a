/*
 * Runs the real speech library with its output going to memory. The fixture records each word
 * event as "utterance:word", cut from the text that was said, and each finished utterance in the
 * order it finished. The tests check that word events match the words of the text, that stop drops
 * queued speech, that long runs of one letter are marked whole, and that blank text still
 * finishes. The expected strings assume that each fixture numbers its utterances from 1.
 */
#include <QSignalSpy>
#include <atomic>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/character/espeak_speech.h"

namespace {

using platform::EspeakSpeech;
using testing::ElementsAre;

// The real library, speaking into memory: no audio device is needed.
class EspeakSpeechTest : public ::testing::Test {
 protected:
  EspeakSpeechTest() {
    // The sink only counts samples, and the counter is atomic because the sink is called from the
    // speaking thread.
    speech.setAudioSink([this](int, const short*, int count) { samples += count; });
    QObject::connect(&speech, &EspeakSpeech::wordReached,
                     [this](int utterance, int position, int length) {
                       // Position and length index into the text that was said, so each text is
                       // kept under its utterance number.
                       words.append(QString("%1:%2").arg(utterance).arg(
                           texts.value(utterance).mid(position, length)));
                     });
    QObject::connect(&speech, &EspeakSpeech::finished,
                     [this](int utterance) { finished.push_back(utterance); });
  }

  int say(const QString& text) {
    const int utterance = speech.say(text);
    texts.insert(utterance, text);
    return utterance;
  }
  // Waits for the speaking thread, at most ten seconds.
  bool waitFinished(int utterance) {
    QSignalSpy spy(&speech, &EspeakSpeech::finished);
    // 100 rounds of at most 100 ms make the ten seconds. Checking `finished` first catches an
    // utterance that finished before the spy could see it.
    for (int i = 0; i < 100; ++i) {
      if (std::find(finished.begin(), finished.end(), utterance) != finished.end()) return true;
      spy.wait(100);
    }
    return false;
  }

  EspeakSpeech speech{EspeakSpeech::Output::Memory, SCRIBARY_SPEECH_MODULE};
  std::atomic<long> samples{0};
  QHash<int, QString> texts;
  QStringList words;
  std::vector<int> finished;
};

TEST_F(EspeakSpeechTest, SpeaksAWordIntoMemoryWithItsEvents) {
  ASSERT_TRUE(speech.available());
  EXPECT_GT(speech.sampleRate(), 0);
  const int utterance = say("Dictionary");
  ASSERT_TRUE(waitFinished(utterance));
  EXPECT_THAT(words, ElementsAre("1:Dictionary"));
  // A tenth of the sample rate in samples is a tenth of a second of sound, for example 2205
  // samples at 22050 Hz.
  EXPECT_GT(samples.load(), speech.sampleRate() / 10);  // some tenths of a second of voice
}

TEST_F(EspeakSpeechTest, WordEventsArriveInOrderAndMarkTheWordsOfTheText) {
  ASSERT_TRUE(speech.available());
  say("Zoë reads the café menu.");
  const int second = say("Then she orders.");
  ASSERT_TRUE(waitFinished(second));
  // Punctuation is left out of the marked words, and accented letters stay inside their word.
  EXPECT_THAT(words, ElementsAre("1:Zoë", "1:reads", "1:the", "1:café", "1:menu", "2:Then",
                                 "2:she", "2:orders"));
  EXPECT_THAT(finished, ElementsAre(1, 2));
}

TEST_F(EspeakSpeechTest, StopSilencesWhatWasQueuedAndSpeechGoesOn) {
  ASSERT_TRUE(speech.available());
  say("This long sentence is stopped before anyone can hear the end of it at all.");
  say("Nor is this one heard.");
  // Stop comes before either queued sentence is heard. "Hello" is expected as utterance 3, so the
  // stopped sentences still used up numbers 1 and 2.
  speech.stop();
  const int after = say("Hello");
  ASSERT_TRUE(waitFinished(after));
  EXPECT_THAT(finished, ElementsAre(after));
  EXPECT_THAT(words, ElementsAre("3:Hello"));
}

// A key held down is read as far as it sounds like a word, not spelled for minutes; the balloon
// still marks the whole run.
TEST_F(EspeakSpeechTest, ARunOfOneLetterIsReadShortAndMarkedWhole) {
  ASSERT_TRUE(speech.available());
  const QString forty(40, QChar('b'));
  const QString huge(20000, QChar('b'));
  const int keyHeld = say(forty + " end");
  const int opened = say("Brrrrrr " + huge);
  const int word = say("bookkeeper");
  ASSERT_TRUE(waitFinished(word));
  // The 40-letter run and the 20000-letter word each come back as one word event covering the
  // whole run.
  EXPECT_THAT(words, ElementsAre("1:" + forty, "1:end", "2:Brrrrrr", "2:" + huge, "3:bookkeeper"));
  EXPECT_THAT(finished, ElementsAre(keyHeld, opened, word));
}

TEST_F(EspeakSpeechTest, ABlankTextFinishesWithoutAWord) {
  ASSERT_TRUE(speech.available());
  const int blank = say("  ");
  const int next = say("Yes");
  ASSERT_TRUE(waitFinished(next));
  // The blank text still sends its finished signal, in its place in the order, though it has no
  // word event.
  EXPECT_THAT(finished, ElementsAre(blank, next));
  EXPECT_THAT(words, ElementsAre("2:Yes"));
}

}  // namespace
