/*
 * Runs each activity (1, 3, 5, 7 and 8) on the five-item "Week 3" list while the setup window is
 * changed mid-run. Each run must store its score under the list, teacher and student it started
 * with. The practice now chosen must keep empty scores and marks. finish drives the open activity
 * through five turns using the answer helper for its kind, and queues the OK for the closing
 * message before the last turn.
 */
#include <gtest/gtest.h>

#include "activity_fixture.h"
#include "vocabulary/matching_window.h"
#include "vocabulary/multiple_choice_window.h"
#include "vocabulary/picture_game_window.h"
#include "vocabulary/sentences_window.h"
#include "vocabulary/spelling_window.h"

namespace {

using namespace vocabulary;
using vocabulary_testing::ActivityTest;

// Every activity, run as Ms Hale's Ortiz, Ana on "Week 3", while another practice is chosen in
// the setup window.
class RunPracticeTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    // Every run draws from the same scripted values.
    random->values = numbers(41);
  }

  template <typename Window>
  Window& window() {
    return lexorama.forms().get<Window>();
  }
  // Maps an activity number to its window's caption; every other number is taken as spelling.
  QString caption(int activity) {
    switch (activity) {
      case 1: return window<MultipleChoiceWindow>().Caption();
      case 3: return window<MatchingWindow>().Caption();
      case 5: return window<PictureGameWindow>().Caption();
      case 7: return window<SentencesWindow>().Caption();
      default: return window<SpellingWindow>().Caption();
    }
  }

  // Answers every question of the open activity right, to its end.
  void finish(int activity) {
    for (int turn = 0; turn < 40; ++turn) {
      // Each list here has five items, so turn 4 is the fifth and last one; the loop returns
      // there.
      const bool last = turn == 4;
      if (last) interaction->answerMessage(platform::vbOK);
      if (activity == 1) answerMultipleChoice();
      if (activity == 3) answerMatching();
      if (activity == 5) answerPictureGame(last);
      if (activity == 7) writeSentence();
      if (activity == 8) spellWord(last);
      processEvents();
      if (last) return;
    }
  }
  void answerMultipleChoice() {
    MultipleChoiceWindow& mc = window<MultipleChoiceWindow>();
    const QString answer = meaningOf(mc.questionBox->text());
    for (ChoiceBox* box : mc.answerBoxes) {
      if (box->text() == answer) return click(box);
    }
    ADD_FAILURE() << "no box for " << answer.toStdString();
  }
  // An answer is given by selecting the item with the right meaning and double-clicking it.
  void answerMatching() {
    MatchingWindow& matching = window<MatchingWindow>();
    const auto found =
        matching.answerList->findItems(meaningOf(matching.questionBox->text()), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    matching.answerList->setCurrentItem(found.front());
    emit matching.answerList->itemDoubleClicked(found.front());
  }
  void answerPictureGame(bool last) {
    PictureGameWindow& game = window<PictureGameWindow>();
    const QString answer = meaningOf(game.clueBox->text());
    for (ChoiceBox* box : game.boardBoxes) {
      if (!box->isHidden() && box->text() == answer) {
        click(box);
        // The picture the game ends with takes the student back.
        if (last) click(game.pictureBox);
        return;
      }
    }
    ADD_FAILURE() << "no box for " << answer.toStdString();
  }
  // A sentence is typed and applied each turn; a finished run stores 10 in kSentences.
  void writeSentence() {
    SentencesWindow& sentences = window<SentencesWindow>();
    sentences.sentenceBox->setFocus();
    QTest::keyClicks(sentences.sentenceBox, "A sentence.");
    sentences.applyButton->click();
  }
  // The word to spell is the last one the characters spoke. Each turn types it and then "Next
  // Word", but the last turn stops after the word.
  void spellWord(bool last) {
    SpellingWindow& spelling = window<SpellingWindow>();
    const QString word = characters->log->spoken().back();
    for (const QString& typed : {word, QStringLiteral("Next Word")}) {
      spelling.answerBox->clear();
      QTest::keyClicks(spelling.answerBox, typed);
      QTest::keyClick(spelling.answerBox, Qt::Key_Return);
      if (last) return;
    }
  }
};

TEST_F(RunPracticeTest, ARunKeepsItsListTeacherAndStudentWhateverIsChosenDuringIt) {
  struct Activity {
    int number;
    QString caption;
    ScoreField field;
    std::int16_t score;
  };
  // Each row gives the activity number, the caption's first field, the score field and the score a
  // finished run stores there.
  const Activity activities[] = {
      {1, "MultipleChoice", kMChoice1, 100}, {3, "Matching", kMatching1, 100},
      {5, "Matching Game", kPicture1, 100},  {7, "Sentences", kSentences, 10},
      {8, "Spelling", kSpelling, 1},
  };
  struct Change {
    const char* what;
    std::function<void()> choose;
    vocabulary::ScoreKey chosen;
    QString chosenFolder;
  };
  // Each change gives the key it chooses and the class folder whose score file must hold nothing
  // under that key.
  const Change changes[] = {
      {"another class's list and names",
       [this] {
         writeFile("other/Resources/teachers.txt", "Mr Bell\r\n");
         writeFile("other/Resources/students.txt", "Zed, Zoe\r\n");
         open(writeFile("other/Animals.txt", "a/1\r\nb/2\r\nc/3\r\nd/4\r\ne/5\r\n\r\n"));
         choose(setup().teacherBox, "Mr Bell");
         choose(setup().studentBox, "Zed, Zoe");
       },
       {"Animals", "Mr Bell", "Zed, Zoe"},
       testing_support::testRoot() + "/other/"},
      {"another student of the same list", [this] { choose(setup().studentBox, "Brook, Sam"); },
       {"Week 3", "Ms Hale", "Brook, Sam"},
       classFolder()},
      {"another teacher, typed", [this] { type(setup().teacherBox, "Mr Okafor"); },
       {"Week 3", "Mr Okafor", "Ortiz, Ana"},
       classFolder()},
  };
  const QString list = writeWordList("Week 3.txt", 5);
  for (const Activity& activity : activities) {
    for (const Change& change : changes) {
      SCOPED_TRACE(activity.caption.toStdString() + ", " + change.what);
      // Both score files are removed so each combination starts empty and leaves exactly one
      // record.
      QFile::remove(classFolder() + "Resources/data.dat");
      QFile::remove(testing_support::testRoot() + "/other/Resources/data.dat");
      start(list, activity.number, true);
      // Spelling speaks its first word only after Say is clicked, and spellWord reads that word.
      if (activity.number == 8) window<SpellingWindow>().sayButton->click();
      const QString title = activity.caption + "     Week 3     Ms Hale     Ortiz, Ana";
      change.choose();
      EXPECT_EQ(title, caption(activity.number));
      if (activity.number == 7) {
        EXPECT_TRUE(window<SentencesWindow>().transcriptBox->Text().isEmpty());
      }
      finish(activity.number);

      const std::optional<ScoreRecord> record = storedRecord("Week 3");
      ASSERT_TRUE(record);
      EXPECT_EQ(activity.score, record->scores[activity.field]);
      EXPECT_EQ(1, recordCount());
      // Nothing may be stored under the key chosen during the run.
      EXPECT_FALSE(ScoreFile(change.chosenFolder).find(change.chosen));
      // The practice now chosen keeps its own marks and scores.
      EXPECT_EQ((PracticeScores{}), lexorama.practice.Scores);
      EXPECT_EQ(" ?", lexorama.practice.SentencesMark);
      EXPECT_EQ(" ?", lexorama.practice.SpellingMark);
      if (activity.number == 7) {
        EXPECT_TRUE(window<SentencesWindow>().transcriptBox->Text().startsWith("Ortiz, Ana "));
        // The sentences window stays loaded after its run and is unloaded here.
        window<SentencesWindow>().Unload();
      }
      EXPECT_FALSE(lexorama.forms().isLoaded<SpellingWindow>());
      // Unloading the setup window makes the next start load it afresh.
      lexorama.forms().unload<PracticeSetupWindow>();
    }
  }
}

}  // namespace
