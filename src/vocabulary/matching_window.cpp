/*
 * Runs the matching activity. The question box shows one item's word or definition, and the list
 * below holds one answer for every item of the run; the student picks an answer by double-click or
 * Enter. Load draws the first item, fills the list, then clears draws_'s marks and marks only that
 * first item again before later questions are drawn. Each pick counts a try, and a right one adds
 * to the correct count and draws the next item. Once the correct count equals the item count,
 * finish shows the rounded score, records it and returns to setup.
 */
#include "vocabulary/matching_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vocabulary {
namespace {

const QString kCaption = QStringLiteral("Matching");
constexpr int kDefinitionWordButton = 3;

}  // namespace

MatchingWindow::MatchingWindow(Lexorama& program)
    : ActivityWindow(program, QStringLiteral("MatchingWindow"), kCaption),
      progressBar(QStringLiteral("Progress"), QStringLiteral("progress"), this) {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  questionBox = AddQuestionBox(*column, central, "questionBox");
  answerList = platform::named(new QListWidget(central), "answerList");
  answerList->setAccessibleName(QStringLiteral("Answers"));
  // The filter lets Enter choose the selected answer, as a double-click does.
  answerList->installEventFilter(this);
  column->addWidget(answerList, 1);
  AddPercentBars(*column, {&scoreBar, &progressBar});
  setCentralWidget(central);
  on(answerList, &QListWidget::itemDoubleClicked, [this] { onAnswerChosen(); });
  AdoptActivity(program, *this, 11900, 7600);
}

bool MatchingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == answerList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The key is consumed so the list does not handle it too; the choice itself runs through
      // dispatch.
      dispatch([this] { onAnswerChosen(); });
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void MatchingWindow::load() {
  beginRun(kDefinitionWordButton);
  const int first = draws_.free();
  draws_.mark(first, false);
  currentItem_ = first;
  showQuestion();
  fillAnswerList(first);
  draws_.clearMarks();
  draws_.mark(first);
  answerList->setCurrentRow(0);
}

void MatchingWindow::fillAnswerList(int firstItem) {
  // Whether the first item has a second definition decides, for the whole list, whether answers
  // come from the drawn definition column. An item empty in that column falls back to its first
  // definition.
  const bool twoDefinitions = !runPractice_.items[firstItem].definition2.isEmpty();
  // One entry is added per item, each from the next free draw, so the list follows the draw order,
  // not the word list's order.
  for (int turn = 0; turn < runPractice_.items.size(); ++turn) {
    const WordListItem& item = runPractice_.items[draws_.free()];
    if (run_.definitionFirst) {
      answerList->addItem(item.word);
    } else if (!twoDefinitions) {
      answerList->addItem(item.definition1);
    } else {
      const QString text = ItemColumn(item, draws_.definitionColumn());
      answerList->addItem(text.isEmpty() ? item.definition1 : text);
    }
  }
}

void MatchingWindow::showQuestion() {
  const WordListItem& item = runPractice_.items[currentItem_];
  if (!run_.definitionFirst) {
    questionBox->setText(item.word);
  } else if (item.definition2.isEmpty()) {
    questionBox->setText(item.definition1);
  } else {
    questionBox->setText(ItemColumn(item, draws_.definitionColumn()));
  }
}

// With one definition, only the current item's own word or first definition is right. With two,
// the question text is looked up across all items, because the question may show either
// definition.
QStringList MatchingWindow::acceptedAnswers() const {
  const WordListItem& current = runPractice_.items[currentItem_];
  const QString question = questionBox->text();
  QStringList accepted;
  if (current.definition2.isEmpty()) {
    accepted << (run_.definitionFirst ? current.word : current.definition1);
  } else {
    // A word or definition standing in several rows takes the last of them.
    for (const WordListItem& item : runPractice_.items) {
      if (!run_.definitionFirst && item.word == question) {
        accepted = {item.definition1, item.definition2};
      } else if (run_.definitionFirst &&
                 (item.definition1 == question || item.definition2 == question)) {
        accepted = {item.word};
      }
    }
  }
  // Empty definitions are removed, so an empty list entry is never accepted as right.
  accepted.removeAll(QString());
  return accepted;
}

void MatchingWindow::onAnswerChosen() {
  const QListWidgetItem* chosen = answerList->currentItem();
  // Picks are ignored after the finish and when no row is selected.
  if (finished_ || !chosen) return;
  ++tryCount_;
  if (acceptedAnswers().contains(chosen->text())) {
    ++correctCount_;
    ShowPercentages();
    NextQuestion();
  } else {
    // A wrong pick still updates the bars, since its try was counted.
    ShowPercentages();
    lexorama_.MsgBox(QStringLiteral("Try Again."), platform::vbCritical, QStringLiteral("Oops."));
  }
}

void MatchingWindow::ShowPercentages() {
  scoreBar.set(Percent(correctCount_, tryCount_));
  // The score bar sets the correct count against the tries, and the progress bar sets it against
  // the number of items.
  progressBar.set(Percent(correctCount_, static_cast<int>(runPractice_.items.size())));
}

void MatchingWindow::NextQuestion() {
  if (correctCount_ == runPractice_.items.size()) {
    finish();
    return;
  }
  currentItem_ = draws_.free();
  showQuestion();
}

void MatchingWindow::finish() {
  finished_ = true;
  // The score is the score bar's value at the finish, rounded.
  const int score = RoundedScore(scoreBar.value());
  if (run_.definitionFirst) {
    questionBox->setText(QStringLiteral("Matching Score - Definitions/Words = ") +
                         QString::number(score));
  } else {
    questionBox->setText(QStringLiteral("Matching Score - Words/Definitions = ") +
                         QString::number(score));
  }
  // With finished_ set and the list cleared, nothing more can be picked.
  answerList->clear();
  RecordActivityScore(lexorama_, runPractice_,
                      run_.definitionFirst ? MatchingByDefinition : MatchingByWord, score);
  lexorama_.MsgBox(QStringLiteral("Thank you for using Lexorama - Matching!"), platform::vbOKOnly,
                   QStringLiteral("Lexorama - Matching"));
  ReturnToSetup(lexorama_, *this);
}

}  // namespace vocabulary
