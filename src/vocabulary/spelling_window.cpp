/*
 * Runs the spelling activity with a speaking owl: the owl says each word of the run's list while
 * its two definitions show, and the student types the word. Start resets the counts and picks the
 * first word. Enter checks the answer: a correct one turns Enter into Next Word, while a wrong one
 * turns the panels red and shows "Try again." until clearTimer clears it. The test mode hides the
 * spoken word's balloon and saves the real score, and it may only be chosen once the practice mark
 * allows it. After the last correct word, finish waits for the owl's wave to end before thank
 * shows the message, saves the score and returns to setup.
 */
#include "vocabulary/spelling_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/character/owl_perch.h"
#include "vocabulary/main_window.h"

namespace vocabulary {
namespace {

const QString kCaption = QStringLiteral("Spelling");
const QString kStart = QStringLiteral("Start");
const QString kSayIt = QStringLiteral("Say It!");
const QString kEnter = QStringLiteral("Enter");
const QString kNextWord = QStringLiteral("Next Word");
// Milliseconds, as given to clearTimer: after a word is said, the answer box is cleared once
// sayDelay_ has passed.
constexpr int kFirstSayDelay = 300;
// Each wrong answer lengthens that delay by this much, up to kMaxSayDelay: 300, then 600, then
// 900.
constexpr int kSayDelayStep = 300;
// How long "Try again." stays in the answer box, in milliseconds.
constexpr int kTryAgainShown = 2000;

// Where the character stands for the screen heights the classroom screens have.
struct CharacterPlace {
  int screenHeight;
  int x;
  int y;
};
// Matched only by exact height: 1024 puts the owl at 815, 337, while 900 matches nothing and
// leaves it at 0, 0.
constexpr std::array<CharacterPlace, 5> kCharacterPlaces{{
    {600, 575, 105}, {768, 815, 200}, {864, 750, 250}, {1024, 815, 337}, {1200, 980, 417}}};
// At this height the main window is maximized.
constexpr int kSmallScreen = 600;
// Given to the main window when the height is not in the table.
constexpr int kOtherMainHeight = 8745;
constexpr int kOtherMainWidth = 12100;

}  // namespace

SpellingWindow::SpellingWindow(Lexorama& program)
    : ActivityWindow(program, QStringLiteral("SpellingWindow"), kCaption),
      progressBar(QStringLiteral("Progress"), QStringLiteral("progress"), this) {
  createControls();
  on(testButton, &QRadioButton::clicked, [this] { onTestChosen(); });
  on(sayButton, &QPushButton::clicked, [this] { onSayClicked(); });
  on(enterButton, &QPushButton::clicked, [this] { onEnterClicked(); });
  // Enter in the answer box is the Enter button, as long as it may be pressed.
  on(answerBox, &QLineEdit::returnPressed, [this] { enterButton->click(); });
  on(clearTimer, &QTimer::timeout, [this] { onClearTimer(); });
  AdoptActivity(program, *this, 9000, 6300);
}

SpellingWindow::~SpellingWindow() = default;

void SpellingWindow::createControls() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  auto* modes = new QHBoxLayout();
  practiceButton = platform::named(new QRadioButton(QStringLiteral("Spelling Practice"), central),
                                   "practiceButton");
  testButton =
      platform::named(new QRadioButton(QStringLiteral("Spelling Test"), central), "testButton");
  modes->addWidget(practiceButton);
  modes->addWidget(testButton);
  column->addLayout(modes);
  answerBox = platform::named(new QLineEdit(central), "answerBox");
  answerBox->setAlignment(Qt::AlignCenter);
  answerBox->setAccessibleName(QStringLiteral("Spelling"));
  QFont large = answerBox->font();
  large.setPointSize(16);
  answerBox->setFont(large);
  column->addWidget(answerBox);
  // Both definition labels get the same sunken, wrapping look.
  for (QLabel** box : {&definition1Box, &definition2Box}) {
    *box = new QLabel(central);
    (*box)->setWordWrap(true);
    (*box)->setFrameShape(QFrame::Panel);
    (*box)->setFrameShadow(QFrame::Sunken);
    (*box)->setMinimumHeight(40);
    column->addWidget(*box);
  }
  definition1Box->setObjectName(QStringLiteral("definition1Box"));
  definition2Box->setObjectName(QStringLiteral("definition2Box"));
  auto* panels = new QHBoxLayout();
  for (int i = 0; i < 3; ++i) {
    signalPanels[i] = platform::named(new QFrame(central), QStringLiteral("signalPanels[%1]").arg(i));
    signalPanels[i]->setFixedSize(40, 16);
    signalPanels[i]->setFrameShape(QFrame::Panel);
    // Filled automatically, so the palette's Window colour set by setPanelColour shows as the
    // panel's colour.
    signalPanels[i]->setAutoFillBackground(true);
    panels->addWidget(signalPanels[i]);
  }
  panels->addWidget(new platform::OwlPerch(central));
  sayButton = platform::named(new QPushButton(kStart, central), "sayButton");
  enterButton = platform::named(new QPushButton(kEnter, central), "enterButton");
  panels->addWidget(sayButton);
  panels->addWidget(enterButton);
  column->addLayout(panels);
  AddPercentBars(*column, {&scoreBar, &progressBar});
  setCentralWidget(central);
  // A child of the window, so it is deleted with it.
  clearTimer = new QTimer(this);
  clearTimer->setObjectName(QStringLiteral("clearTimer"));
}

void SpellingWindow::load() {
  beginRun(0);
  // The mark as it was when the run began; onTestChosen uses it once the shared practice state has
  // moved on.
  runSpellingMark_ = practice_.SpellingMark;
  character_ = lexorama_.runtime().createCharacter();
  // If the character cannot load, character_ stays null, and every later use checks for it.
  if (!character_->load(platform::SpeakingCharacter::kOwl)) character_.reset();
  if (character_) {
    QObject::connect(character_.get(), &platform::SpeakingCharacter::speechUnavailable, this,
                     [this] { dispatch([this] { tellSpeechUnavailable(); }); });
    // Queued, so that the farewell runs once the request's number is known and the character
    // is done with its own call.
    QObject::connect(
        character_.get(), &platform::SpeakingCharacter::requestCompleted, this,
        [this](int request) { dispatch([this, request] { onCharacterDone(request); }); },
        Qt::QueuedConnection);
    character_->SetBalloonStyle(platform::SpeakingCharacter::kTextBalloon);
  }
  placeCharacter();
  if (character_) {
    character_->Show();
    play(QStringLiteral("Greet"));
    play(QStringLiteral("RestPose"));
    character_->Speak(QStringLiteral("Press Start!"));
  }
  clearTimer->stop();
  // Each load starts with the shortest delay and in practice mode, with Enter disabled until Start
  // is pressed.
  sayDelay_ = kFirstSayDelay;
  sayButton->setText(kStart);
  practiceButton->setChecked(true);
  answerBox->setText(QStringLiteral("Press Start"));
  enterButton->setEnabled(false);
}

void SpellingWindow::placeCharacter() {
  // A screen height set in the practice state is used instead of the screen's own.
  const int height = practice_.ScreenHeightPixels > 0 ? practice_.ScreenHeightPixels
                                                      : lexorama_.runtime().screen().heightPixels();
  int x = 0;
  int y = 0;
  bool known = false;
  for (const CharacterPlace& place : kCharacterPlaces) {
    if (place.screenHeight == height) {
      x = place.x;
      y = place.y;
      known = true;
    }
  }
  if (lexorama_.forms().isLoaded<MainWindow>()) {
    MainWindow& main = lexorama_.forms().get<MainWindow>();
    if (height == kSmallScreen) main.setWindowStateValue(platform::vbMaximized);
    if (!known) {
      main.setHeight(kOtherMainHeight);
      main.setWidth(kOtherMainWidth);
    }
  }
  if (!character_) return;
  // The owl is placed only after any resize of the main window, within the screen's available
  // area.
  character_->serve(*this, lexorama_.runtime().screen().availableGeometry());
  character_->MoveTo(x, y);
}

void SpellingWindow::play(const QString& animation) {
  if (character_) character_->Play(animation);
}

void SpellingWindow::onTestChosen() {
  // The practice's mark is another practice's once another list or name is chosen.
  const QString mark =
      IsRunPractice(practice_, runPractice_) ? practice_.SpellingMark : runSpellingMark_;
  // An empty mark or " ?" means the practice is not complete; any other mark lets test mode stand.
  if (!mark.isEmpty() && mark != QLatin1String(" ?")) return;
  // The radio buttons are exclusive, so checking practice also unchecks the test.
  practiceButton->setChecked(true);
  lexorama_.MsgBox(QStringLiteral("You must complete the practice test first."));
}

void SpellingWindow::onSayClicked() {
  if (runOver()) return;
  // Disables whichever mode is not checked, so the mode cannot change during the run.
  practiceButton->setEnabled(practiceButton->isChecked());
  testButton->setEnabled(testButton->isChecked());
  // Only the first press starts the run; later presses, labelled Say It!, repeat the current word.
  if (sayButton->text() == kStart) {
    enterButton->setEnabled(true);
    tryCount_ = 0;
    correctCount_ = 0;
    clearTimer->stop();
    sayDelay_ = kFirstSayDelay;
    sayButton->setText(kSayIt);
    chooseNextWord();
  }
  SayWord();
  answerBox->setFocus();
}

// An empty list counts as over from the start, so Start and Enter do nothing.
bool SpellingWindow::runOver() const { return wordsDone_ == runPractice_.items.size(); }

void SpellingWindow::chooseNextWord() {
  // 0-based: in list order it is the number of words done so far; otherwise it is drawn from
  // draws_.
  currentItem_ = run_.randomOrder ? draws_.free() : wordsDone_;
}

void SpellingWindow::SayWord() {
  const WordListItem& item = runPractice_.items[currentItem_];
  answerBox->clear();
  definition1Box->setText(item.definition1);
  definition2Box->setText(item.definition2);
  if (character_) {
    // The balloon style comes first, so the test never shows the word it says.
    character_->SetBalloonStyle(testButton->isChecked() ? platform::SpeakingCharacter::kNoBalloon
                                                        : platform::SpeakingCharacter::kTextBalloon);
    character_->Speak(item.word);
    if (!character_->speechAvailable()) tellSpeechUnavailable();
  } else {
    tellSpeechUnavailable();
  }
  // Restarted with the current delay; when it fires, onClearTimer empties the answer box.
  clearTimer->start(sayDelay_);
}

void SpellingWindow::tellSpeechUnavailable() {
  // Once set, the flag keeps every later call silent.
  if (speechProblemTold_) return;
  speechProblemTold_ = true;
  lexorama_.MsgBox(QStringLiteral("The words cannot be heard on this computer: it has no sound "
                                  "or no voice to speak them."),
                   platform::vbExclamation);
}

void SpellingWindow::onEnterClicked() {
  // A run whose score could not be saved stays on screen, with nothing more to ask.
  if (runOver()) return;
  // An empty box counts no try.
  if (answerBox->text().isEmpty()) {
    answerBox->setFocus();
    return;
  }
  if (enterButton->text() == kNextWord) {
    sayButton->setEnabled(true);
    enterButton->setText(kEnter);
    chooseNextWord();
    SayWord();
    answerBox->setFocus();
    return;
  }
  // Exact, case-sensitive comparison with no trimming: "Cat" or "cat " is wrong for "cat".
  if (answerBox->text() == runPractice_.items[currentItem_].word) {
    CorrectSpelling();
  } else {
    WrongSpelling();
  }
}

void SpellingWindow::CorrectSpelling() {
  ++correctCount_;
  ++tryCount_;
  // With 4 correct in 5 tries on a 10-word list, the score bar gets Percent(4, 5) and the progress
  // bar Percent(4, 10).
  UpdateProgress();
  // "Correct!" stays until the next word is asked for.
  clearTimer->stop();
  // The non-empty box also lets the next Enter through to the Next Word branch.
  answerBox->setText(QStringLiteral("Correct!"));
  sayButton->setEnabled(false);
  enterButton->setText(kNextWord);
  // The panels return to the button colour after any red from wrong tries.
  setPanelColour(palette().color(QPalette::Button));
  ++wordsDone_;
  // Checked after the count rises, so the final correct answer ends the run.
  const bool last = runOver();
  if (!last) {
    play(QStringLiteral("Congratulate_2"));
    play(QStringLiteral("RestPose"));
  }
  sayDelay_ = kFirstSayDelay;
  answerBox->setFocus();
  if (last) finish();
}

void SpellingWindow::WrongSpelling() {
  // The panels stay red until the next correct answer.
  setPanelColour(QColor(Qt::red));
  play(QStringLiteral("Blink"));
  play(QStringLiteral("Confused"));
  play(QStringLiteral("RestPose"));
  ++tryCount_;
  answerBox->setText(QStringLiteral("Try again."));
  UpdateProgress();
  // The longer wait replaces any delay still running from SayWord.
  clearTimer->start(kTryAgainShown);
  // Each miss lengthens the next word's delay, and CorrectSpelling puts it back to 300.
  sayDelay_ = std::min(sayDelay_ + kSayDelayStep, kMaxSayDelay);
  answerBox->setFocus();
}

void SpellingWindow::onClearTimer() {
  answerBox->clear();
  clearTimer->stop();
}

void SpellingWindow::UpdateProgress() {
  scoreBar.set(Percent(correctCount_, tryCount_));
  progressBar.set(Percent(correctCount_, static_cast<int>(runPractice_.items.size())));
}

void SpellingWindow::setPanelColour(const QColor& colour) {
  for (QFrame* panel : signalPanels) {
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, colour);
    panel->setPalette(colours);
  }
}

void SpellingWindow::finish() {
  if (!character_) {
    thank();
    return;
  }
  // The owl waves and is gone before the thanks, which otherwise shows under it.
  farewellRequest_ = character_->Play(QStringLiteral("wave"));
}

void SpellingWindow::onCharacterDone(int request) {
  // The completion of any other request is ignored.
  if (request != farewellRequest_) return;
  // Cleared before thank, so unload does not save the score a second time.
  farewellRequest_ = 0;
  character_->Hide();
  thank();
}

void SpellingWindow::thank() {
  lexorama_.MsgBox(QStringLiteral("Thanks for Completing Lexorama Spelling!"));
  SaveSpellingScore();
  ReturnToSetup(lexorama_, *this);
}

void SpellingWindow::unload(int& cancel) {
  (void)cancel;
  // A run closed while the owl waves goodbye is over all the same.
  if (farewellRequest_ != 0) SaveSpellingScore();
}

void SpellingWindow::SaveSpellingScore() {
  farewellRequest_ = 0;
  // Practice mode always records 1; a test records its rounded score-bar value.
  const int score = testButton->isChecked() ? RoundedScore(scoreBar.value()) : 1;
  if (IsRunPractice(practice_, runPractice_)) {
    // A score of 1 shows as " P"; the mark is set only while the practice state still holds this
    // run.
    practice_.SpellingMark = score == 1 ? QStringLiteral(" P") : QString::number(score);
  }
  const PracticeScores scores = RunScores(practice_, runPractice_);
  // A new record takes the run's scores clamped to 0..32767; an existing one keeps, column by
  // column, the higher of the stored and new values.
  UpdateScoreFile(lexorama_, runPractice_, [&](ScoreRecord& record, bool found) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const auto current = static_cast<std::int16_t>(std::clamp(scores[i], 0, 32767));
      record.scores[i] = found ? std::max(record.scores[i], current) : current;
    }
    const auto spelling = static_cast<std::int16_t>(score);
    // The spelling column also keeps the best: a stored 80 and a new 65 leave 80.
    record.scores[kSpelling] = found ? std::max(record.scores[kSpelling], spelling) : spelling;
  });
}

}  // namespace vocabulary
