/*
 * Runs a matching game laid over a picture: a grid of boxes covers the picture, each box holds a
 * word or definition drawn from the run's items, and the clue box shows one item at a time. load
 * must run first: it picks the picture, fills the board and asks the first question. A click on a
 * box holding an accepted answer hides every box with that text, uncovering more of the picture,
 * and moves on; any other click counts as a wrong try. NextQuestion passes over items with no
 * answer left on a visible box and calls finish when no item is left, after which a click on the
 * picture returns to setup.
 */
#include "vocabulary/picture_game_window.h"

#include <QDir>
#include <QGridLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/windows/picture.h"

namespace vocabulary {
namespace {

const QString kCaption = QStringLiteral("Matching Game");
constexpr int kDefinitionWordButton = 5;
constexpr int kBoardColumns = 4;
constexpr int kBoardMinimumWidth = 705;
constexpr int kBoardMinimumHeight = 300;
// Boards of fewer than sixteen items repeat entries in their empty boxes: box, entry.
constexpr std::array<std::pair<int, int>, 11> kRepeats{{
    {5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 0}}};

}  // namespace

PictureGameWindow::PictureGameWindow(Lexorama& program)
    : ActivityWindow(program, QStringLiteral("PictureGameWindow"), kCaption) {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  clueBox = AddQuestionBox(*column, central, "clueBox");

  auto* board = new QWidget(central);
  // The board takes the room the main window's work area leaves it, down to this.
  board->setMinimumSize(kBoardMinimumWidth, kBoardMinimumHeight);
  auto* grid = new QGridLayout(board);
  grid->setSpacing(0);
  grid->setContentsMargins(0, 0, 0, 0);
  pictureBox = platform::named(new ChoiceBox(board), "pictureBox");
  pictureBox->setScaledContents(true);
  pictureBox->setAccessibleName(QStringLiteral("Picture"));
  // The picture spans every row and column of the board. The boxes are created after it in the
  // same cells, so they lie above it and each hidden box uncovers its part of the picture.
  grid->addWidget(pictureBox, 0, 0, kBoardSize / kBoardColumns, kBoardColumns);
  for (int i = 0; i < kBoardSize; ++i) {
    boardBoxes[i] = platform::named(new ChoiceBox(board), QStringLiteral("boardBoxes[%1]").arg(i));
    boardBoxes[i]->setFrameShadow(QFrame::Raised);
    boardBoxes[i]->setBackgroundRole(QPalette::Button);
    grid->addWidget(boardBoxes[i], i / kBoardColumns, i % kBoardColumns);
    // i is captured by value so each box reports its own index.
    on(boardBoxes[i], &ChoiceBox::clicked, [this, i] { onBoxClicked(i); });
  }
  column->addWidget(board, 1);
  AddPercentBars(*column, {&scoreBar});
  setCentralWidget(central);
  on(pictureBox, &ChoiceBox::clicked, [this] { onPictureClicked(); });
  AdoptActivity(program, *this, 11900, 8600);
}

void PictureGameWindow::load() {
  beginRun(kDefinitionWordButton);
  loadPicture();
  // The board is filled before the first question because NextQuestion only takes an item whose
  // answer is on a visible box.
  fillBoard(boardEntries());
  NextQuestion();
}

QString PictureGameWindow::PicsFolder() const {
  return runPractice_.dataFolder + QStringLiteral("Resources/Pics");
}

void PictureGameWindow::loadPicture() {
  const QStringList files = QDir(PicsFolder()).entryList(QDir::Files, QDir::Name);
  const int chosen = draws_.below(static_cast<int>(files.size()));
  // With no files there is no valid index, so any chosen value at or past the end leaves the
  // picture area empty.
  if (chosen >= files.size()) return;
  // A file that is no picture leaves the picture area empty. The box never grows past the
  // screen, so a camera's photo is read no larger than that.
  const QPixmap picture = platform::PictureToFit(PicsFolder() + QLatin1Char('/') + files[chosen],
                                                 pictureBox->screen()->availableSize());
  if (!picture.isNull()) pictureBox->setPixmap(picture);
}

QStringList PictureGameWindow::boardEntries() {
  QStringList entries;
  // There is at most one entry per box: a list of 10 items gives 10 entries, and kRepeats fills
  // the rest of the board.
  const int count = std::min<int>(static_cast<int>(runPractice_.items.size()), kBoardSize);
  for (int turn = 0; turn < count; ++turn) {
    // draws_.free() picks the row for each turn. When the clue is a definition the board holds
    // words. Otherwise it holds definitions, and the drawn definition column is used only when the
    // item has a second definition.
    const WordListItem& item = runPractice_.items[draws_.free()];
    if (run_.definitionFirst) {
      entries << item.word;
    } else if (item.definition2.isEmpty()) {
      entries << item.definition1;
    } else {
      entries << ItemColumn(item, draws_.definitionColumn());
    }
  }
  return entries;
}

void PictureGameWindow::fillBoard(const QStringList& entries) {
  // QStringList::value gives an empty string past the end, so boxes beyond the entries start
  // blank. With 10 entries, boxes 10 to 15 take entries 1, 2, 3, 4, 5 and 0. With 5 entries, box 9
  // asks for entry 5, which does not exist, so it stays blank.
  for (int i = 0; i < kBoardSize; ++i) boardBoxes[i]->setText(entries.value(i));
  for (const auto& [box, entry] : kRepeats) {
    if (boardBoxes[box]->text().isEmpty()) boardBoxes[box]->setText(entries.value(entry));
  }
}

void PictureGameWindow::NextQuestion() {
  // An item whose answers are no longer on the board (another item with the same text took
  // them) or are empty cannot be answered: it is passed over, so the game can always end.
  for (;;) {
    // until returns a marked row, or a negative value when no marked row is left.
    currentItem_ = draws_.until([this](int row) { return draws_.marked(row); });
    if (currentItem_ < 0) {
      finish();
      return;
    }
    // The row is unmarked at once, so the predicate no longer matches it, even when it is passed
    // over below.
    draws_.mark(currentItem_, false);
    const WordListItem& item = runPractice_.items[currentItem_];
    if (run_.definitionFirst) {
      const int column = draws_.definitionColumn();
      // With a definition as the clue, the one word is the answer. With a word as the clue, either
      // definition is accepted, so the board entry matches whichever column was drawn for it.
      clueBox->setText(item.definition2.isEmpty() ? item.definition1 : ItemColumn(item, column));
      accepted_ = {item.word};
    } else {
      clueBox->setText(item.word);
      accepted_ = {item.definition1, item.definition2};
    }
    // QString() compares equal to an empty string, so this drops a missing second definition, and
    // a blank box can never count as a right answer.
    accepted_.removeAll(QString());
    if (answerOnBoard()) return;
  }
}

bool PictureGameWindow::answerOnBoard() const {
  for (const ChoiceBox* box : boardBoxes) {
    // Hidden boxes keep their text but have already been matched, so they are skipped.
    if (!box->isHidden() && accepted_.contains(box->text())) return true;
  }
  return false;
}

void PictureGameWindow::onBoxClicked(int box) {
  // finished_ also rules out a right answer once the game is over.
  if (!finished_ && accepted_.contains(boardBoxes[box]->text())) {
    CorrectChoice();
  } else {
    WrongChoice();
  }
}

void PictureGameWindow::CorrectChoice() {
  HideMatchedBoxes();
  ++correctCount_;
  ++tryCount_;
  ShowScore();
  NextQuestion();
}

void PictureGameWindow::HideMatchedBoxes() {
  for (ChoiceBox* box : boardBoxes) {
    // Every box with an accepted text is hidden, so copies placed by kRepeats go together with the
    // one clicked.
    if (accepted_.contains(box->text())) box->hide();
  }
  accepted_.clear();
}

void PictureGameWindow::WrongChoice() {
  ++tryCount_;
  ShowScore();
  lexorama_.MsgBox(QStringLiteral("Try Again."), platform::vbCritical, QStringLiteral("Oops."));
}

// The bar holds the share of tries that were right, and finish reads its value back for the
// recorded score.
void PictureGameWindow::ShowScore() { scoreBar.set(Percent(correctCount_, tryCount_)); }

void PictureGameWindow::finish() {
  finished_ = true;
  accepted_.clear();
  // The recorded score is the bar's value rounded, so it matches what the player was shown.
  const int score = RoundedScore(scoreBar.value());
  if (run_.definitionFirst) {
    clueBox->setText(QStringLiteral("Picture Score - Definition/Words = ") + QString::number(score));
  } else {
    clueBox->setText(QStringLiteral("Picture Score - Word/Definitions = ") + QString::number(score));
  }
  RecordActivityScore(lexorama_, runPractice_,
                      run_.definitionFirst ? PictureGameByDefinition : PictureGameByWord, score);
}

void PictureGameWindow::onPictureClicked() {
  // Before the game ends, a click on the picture does nothing.
  if (!finished_) return;
  lexorama_.MsgBox(QStringLiteral("Thank you for using Lexorama - Picture Matching Game!"),
                   platform::vbOKOnly, QStringLiteral("Lexorama - Picture Matching Game"));
  ReturnToSetup(lexorama_, *this);
}

}  // namespace vocabulary
