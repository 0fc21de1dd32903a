/*
 * Runs the multiple-choice activity. Each question shows one item's word or definition and fills
 * four boxes: one with the right answer, three with wrong answers from other rows, and each answer
 * goes to a box not yet used. In random order the item is drawn; otherwise currentItem_ steps
 * forward through the list. A right click counts a try and a correct answer, then moves on; a
 * wrong click counts only a try. When the correct count reaches the item count, finish shows the
 * rounded score, records it and returns to setup.
 */
#include "vocabulary/multiple_choice_window.h"

#include <algorithm>
#include <QVBoxLayout>

namespace vocabulary {
namespace {

const QString kCaption = QStringLiteral("MultipleChoice");
constexpr int kDefinitionWordButton = 1;

// The definition a question shows or answers with: the one in `column` when the item has two,
// else the first.
int ShownColumn(const WordListItem& item, int column) {
  // For example, an item with two definitions and a non-empty column 3 shows column 3, while an
  // item with one definition shows column 2 whatever column was asked for.
  return !item.definition2.isEmpty() && !ItemColumn(item, column).isEmpty() ? column : 2;
}

}  // namespace

MultipleChoiceWindow::MultipleChoiceWindow(Lexorama& program)
    : ActivityWindow(program, QStringLiteral("MultipleChoiceWindow"), kCaption),
      progressBar(QStringLiteral("Progress"), QStringLiteral("progress"), this) {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  questionBox = AddQuestionBox(*column, central, "questionBox");
  for (int i = 0; i < 4; ++i) {
    answerBoxes[i] = platform::named(new ChoiceBox(central), QStringLiteral("answerBoxes[%1]").arg(i));
    answerBoxes[i]->setMinimumHeight(45);
    column->addWidget(answerBoxes[i]);
    on(answerBoxes[i], &ChoiceBox::clicked, [this, i] { onAnswerClicked(i); });
  }
  AddPercentBars(*column, {&scoreBar, &progressBar});
  setCentralWidget(central);
  AdoptActivity(program, *this, 10000, 6600);
}

void MultipleChoiceWindow::load() {
  beginRun(kDefinitionWordButton);
  NextQuestion();
}

void MultipleChoiceWindow::NextQuestion() {
  const int definitionColumn = draws_.definitionColumn();
  // Distractor columns stay at 2, the first definition, unless the order is random; then each is
  // drawn like the question's column.
  std::array<int, 3> distractorColumns{2, 2, 2};
  if (run_.randomOrder) {
    for (int& distractor : distractorColumns) distractor = draws_.definitionColumn();
    currentItem_ = draws_.free();
  } else {
    ++currentItem_;
  }
  const WordListItem& item = runPractice_.items[currentItem_];
  const int shown = ShownColumn(item, definitionColumn);
  // The column the wrong answers come from is 1 when the answers are words. Otherwise it is the
  // shown definition in random order, or the first definition in list order.
  int answerColumn = 1;
  if (run_.definitionFirst) {
    questionBox->setText(ItemColumn(item, shown));
    correctAnswer_ = item.word;
  } else {
    questionBox->setText(item.word);
    correctAnswer_ = ItemColumn(item, shown);
    answerColumn = run_.randomOrder ? shown : 2;
  }
  // Distractors use their own drawn columns only when the answers are definitions, the order is
  // random and the item has two definitions; otherwise each comes from answerColumn of its row.
  const bool distractorsByColumn = run_.randomOrder && answerColumn != 1 &&
                                   !item.definition2.isEmpty();
  // The question's row goes in first and each drawn row is added, so the three wrong answers come
  // from three different rows, none of them the question's.
  std::vector<int> usedRows{currentItem_};
  std::array<QString, 3> wrongAnswers;
  for (int i = 0; i < 3; ++i) {
    wrongAnswers[i] = drawWrongAnswer(answerColumn,
                                      distractorsByColumn ? distractorColumns[i] : 0, usedRows);
  }
  std::vector<int> usedBoxes;
  // Each call draws a box not yet filled, so the four answers land in four different boxes.
  const auto drawBox = [&] {
    const int box = draws_.belowUntil(4, [&](int b) {
      return std::find(usedBoxes.begin(), usedBoxes.end(), b) == usedBoxes.end();
    });
    usedBoxes.push_back(box);
    return box;
  };
  answerBoxes[drawBox()]->setText(correctAnswer_);
  for (const QString& wrong : wrongAnswers) answerBoxes[drawBox()]->setText(wrong);
}

QString MultipleChoiceWindow::drawWrongAnswer(int answerColumn, int distractorColumn,
                                              std::vector<int>& usedRows) {
  const int row = draws_.until([&](int r) {
    return std::find(usedRows.begin(), usedRows.end(), r) == usedRows.end();
  });
  usedRows.push_back(row);
  const WordListItem& wrong = runPractice_.items[row];
  // Column 0 takes the wrong answer straight from answerColumn; an empty drawn column falls back
  // to the row's first definition.
  if (distractorColumn == 0) return ItemColumn(wrong, answerColumn);
  const QString text = ItemColumn(wrong, distractorColumn);
  return text.isEmpty() ? wrong.definition1 : text;
}

void MultipleChoiceWindow::onAnswerClicked(int box) {
  // Clicks while no item is current, or once every item has been answered, are ignored.
  if (currentItem_ < 0 || correctCount_ >= runPractice_.items.size()) return;
  // A box is judged by its text, so a wrong answer that reads the same as the right one counts as
  // right.
  if (answerBoxes[box]->text() == correctAnswer_) {
    RightAnswer();
  } else {
    WrongAnswer();
  }
}

void MultipleChoiceWindow::WrongAnswer() {
  ++tryCount_;
  UpdateScoreBars();
  lexorama_.MsgBox(QStringLiteral("Try Again."), platform::vbCritical, QStringLiteral("Oops."));
}

void MultipleChoiceWindow::RightAnswer() {
  ++correctCount_;
  ++tryCount_;
  UpdateScoreBars();
  // The run ends after as many right answers as there are items.
  if (correctCount_ == runPractice_.items.size()) {
    finish();
  } else {
    NextQuestion();
  }
}

void MultipleChoiceWindow::UpdateScoreBars() {
  scoreBar.set(Percent(correctCount_, tryCount_));
  progressBar.set(Percent(correctCount_, static_cast<int>(runPractice_.items.size())));
}

void MultipleChoiceWindow::finish() {
  const int score = RoundedScore(scoreBar.value());
  if (run_.definitionFirst) {
    questionBox->setText(QStringLiteral("Multiple Choice Score - Definitions/Words = ") +
                         QString::number(score));
  } else {
    questionBox->setText(QStringLiteral("Multiple Choice Score - Words/Definitions = ") +
                         QString::number(score));
  }
  for (ChoiceBox* box : answerBoxes) box->clear();
  lexorama_.MsgBox(QStringLiteral("Thank you for using Lexorama - MultipleChoice!"), platform::vbOKOnly,
                   QStringLiteral("Lexorama - MultipleChoice"));
  RecordActivityScore(lexorama_, runPractice_,
                      run_.definitionFirst ? MultipleChoiceByDefinition : MultipleChoiceByWord,
                      score);
  ReturnToSetup(lexorama_, *this);
}

}  // namespace vocabulary
