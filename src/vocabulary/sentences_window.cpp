/*
 * Runs the sentence-writing activity: each word of the run's list is shown with its two
 * definitions, and each sentence the student applies is added to a numbered transcript. load takes
 * the run from the practice state, resets the item counter and notes the start time. Apply and
 * Skip move currentItem_ on through showItem until allDone. finish then puts a heading with the
 * elapsed time at the top of the transcript and records the sentences mark in the score file. Open
 * loads a saved transcript and restarts at item 1, so Skip can walk to where the student stopped;
 * Save and Print work on the transcript as it stands.
 */
#include "vocabulary/sentences_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>

#include "platform/files/textfile.h"
#include "platform/system/errors.h"
#include "shared/document_files.h"
#include "shared/print_rtb.h"
#include "vocabulary/activity_support.h"

namespace vocabulary {
namespace {

const QString kCaption = QStringLiteral("Sentences");
// Seven blanks between the parts of the heading line.
const QString kHeadingGap = QStringLiteral("       ");
// The same margin is passed for all four sides when the transcript is printed.
constexpr int kPrintMargin = 720;
// Added to a negative span, so a run that passes midnight still gives a positive time.
constexpr int kSecondsPerDay = 86400;

// Zero-padded to at least two digits: 5 gives "05", while 123 stays "123".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

platform::RichTextBox* TextBox(const char* name, QWidget* parent) {
  return platform::named(new platform::RichTextBox(parent), name);
}

}  // namespace

QString ElapsedTime(const QTime& start, const QTime& end) {
  // An unset time gives an empty string rather than a made-up span.
  if (!start.isValid() || !end.isValid()) return QString();
  int total = start.secsTo(end);
  // Start 23:59:50 and end 00:00:10: secsTo gives -86380, plus 86400 is 20, shown as 00:00:20.
  if (total < 0) total += kSecondsPerDay;
  // 4000 seconds give 4000/3600 = 1 hour, 66 % 60 = 6 minutes and 40 seconds, so "01:06:40".
  return TwoDigits(total / 3600 % 24) + QLatin1Char(':') + TwoDigits(total / 60 % 60) +
         QLatin1Char(':') + TwoDigits(total % 60);
}

SentencesWindow::SentencesWindow(Lexorama& program)
    : Form(program),
      fileDialog(program.runtime().interaction(), program.runtime().printer()),
      lexorama_(program),
      practice_(program.practice) {
  setObjectName(QStringLiteral("SentencesWindow"));
  setCaption(kCaption);
  createControls();
  connectHandlers();
  AdoptActivity(program, *this, 12000, 7400);
}

void SentencesWindow::createControls() {
  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);
  transcriptBox = TextBox("transcriptBox", central);
  transcriptBox->setAccessibleName(QStringLiteral("Sentences written"));
  // Sentences are written below, never into the transcript itself.
  transcriptBox->setFocusPolicy(Qt::NoFocus);
  // The transcript spans all five grid columns of row 0.
  grid->addWidget(transcriptBox, 0, 0, 1, 5);
  sentenceBox = TextBox("sentenceBox", central);
  sentenceBox->setAccessibleName(QStringLiteral("Sentence"));
  sentenceBox->setFixedHeight(50);
  // The window filters this box's keys, so Enter applies the sentence (see eventFilter).
  sentenceBox->installEventFilter(this);
  grid->addWidget(sentenceBox, 1, 0, 1, 3);
  // Builds one locked box with its caption: the label goes in row 2 and the box in row 3 of the
  // given column, and the caption is also the box's accessible name.
  const auto itemBox = [&](QLabel*& label, platform::RichTextBox*& box, const QString& caption,
                           const char* labelName, const char* boxName, int column) {
    label = platform::named(new QLabel(caption, central), labelName);
    box = TextBox(boxName, central);
    box->setLocked(true);
    box->setAccessibleName(caption);
    box->setFixedHeight(57);
    grid->addWidget(label, 2, column);
    grid->addWidget(box, 3, column);
  };
  itemBox(wordLabel, wordBox, QStringLiteral("Word"), "wordLabel", "wordBox", 0);
  itemBox(definition1Label, definition1Box, QStringLiteral("Definition 1"), "definition1Label",
          "definition1Box", 1);
  itemBox(definition2Label, definition2Box, QStringLiteral("Definition 2"), "definition2Label",
          "definition2Box", 2);
  // Not placed in the grid; it is used only to turn the saved text into RTF.
  savedCopyBox = TextBox("savedCopyBox", central);
  savedCopyBox->hide();
  applyButton = platform::named(new QPushButton(QStringLiteral("Apply"), central), "applyButton");
  applyButton->setDefault(true);
  skipButton = platform::named(new QPushButton(QStringLiteral("Skip"), central), "skipButton");
  // Only Open enables Skip, and any Apply turns it off again.
  skipButton->setEnabled(false);
  openButton = platform::named(new QPushButton(QStringLiteral("Open"), central), "openButton");
  saveButton = platform::named(new QPushButton(QStringLiteral("Save"), central), "saveButton");
  printButton = platform::named(new QPushButton(QStringLiteral("Print"), central), "printButton");
  closeButton = platform::named(new QPushButton(QStringLiteral("Close"), central), "closeButton");
  grid->addWidget(applyButton, 1, 3);
  grid->addWidget(skipButton, 2, 3);
  grid->addWidget(openButton, 3, 3);
  grid->addWidget(saveButton, 1, 4);
  grid->addWidget(printButton, 2, 4);
  grid->addWidget(closeButton, 3, 4);
  instructionsLabel = platform::named(
      new QLabel(QStringLiteral("Type a sentence in the white rectangle to the left, then click "
                                "APPLY.  Make sure you use the word in a way that shows you know "
                                "what the word means. "),
                 central),
      "instructionsLabel");
  instructionsLabel->setWordWrap(true);
  grid->addWidget(instructionsLabel, 4, 0, 1, 5);
  // Row 0 is the only stretching row, so the transcript takes any extra height.
  grid->setRowStretch(0, 1);
  setCentralWidget(central);
}

void SentencesWindow::connectHandlers() {
  on(applyButton, &QPushButton::clicked, [this] { onApplyClicked(); });
  on(skipButton, &QPushButton::clicked, [this] { onSkipClicked(); });
  on(openButton, &QPushButton::clicked, [this] { onOpenClicked(); });
  on(saveButton, &QPushButton::clicked, [this] { onSaveClicked(); });
  on(printButton, &QPushButton::clicked, [this] { onPrintClicked(); });
  on(closeButton, &QPushButton::clicked, [this] { onCloseClicked(); });
  // Clicking the unfocusable transcript sends the caret back to the sentence box.
  on(transcriptBox, &platform::RichTextBox::Click, [this] { sentenceBox->setFocus(); });
}

bool SentencesWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the sentence presses the default button.
  if (watched == sentenceBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Apply is disabled once every item is done; after that, Enter reaches the box as usual.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && applyButton->isEnabled()) {
      applyButton->click();
      // Returning true keeps the key from the sentence box, so no line break is typed into it.
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void SentencesWindow::load() {
  // This run's list and names, taken from the shared practice state; SaveSentenceMark compares the
  // state against them later.
  runPractice_ = TakeRunPractice(practice_);
  currentItem_ = 1;
  showItem();
  // Start of the run, for the elapsed time in the heading; Open does not reset it.
  startTime_ = lexorama_.runtime().clock().now().time();
  setCaption(ActivityCaption(kCaption, runPractice_));
}

void SentencesWindow::showItem() {
  // Rows past the list are empty.
  const WordListItem item = currentItem_ <= runPractice_.items.size()
                                ? runPractice_.items[currentItem_ - 1]
                                : WordListItem{};
  wordBox->setText(item.word);
  definition1Box->setText(item.definition1);
  definition2Box->setText(item.definition2);
}

// With an empty list this is true from the start, so Apply and Skip do nothing.
bool SentencesWindow::allDone() const { return currentItem_ > runPractice_.items.size(); }

void SentencesWindow::onApplyClicked() {
  if (allDone()) return;
  // Any Apply ends the skipping that follows Open, even when the sentence is empty.
  skipButton->setEnabled(false);
  // An empty sentence neither adds a line nor advances the item.
  if (!sentenceBox->Text().isEmpty()) {
    transcriptBox->setSelStart(static_cast<int>(transcriptBox->Text().size()));
    // Appends at the end: item 3 with the word "arid" gives "3.  arid - " and the sentence, then a
    // blank line. The word is read from wordBox before showItem moves on.
    transcriptBox->setSelText(QString::number(currentItem_) + QStringLiteral(".  ") +
                              wordBox->Text() + QStringLiteral(" - ") + sentenceBox->Text() +
                              QStringLiteral("\r\n\r\n"));
    ++currentItem_;
    showItem();
  }
  transcriptBox->setSelStart(static_cast<int>(transcriptBox->Text().size()));
  sentenceBox->setText(QString());
  sentenceBox->setFocus();
  if (allDone()) {
    // After finish, Apply is disabled and allDone makes both handlers return at once.
    finish();
    applyButton->setEnabled(false);
  }
}

void SentencesWindow::onSkipClicked() {
  if (allDone()) return;
  // A half-typed sentence is dropped along with the skipped item.
  sentenceBox->setText(QString());
  ++currentItem_;
  showItem();
  // Focus stays on Skip, so repeated presses keep stepping through the list.
  skipButton->setFocus();
  if (allDone()) finish();
}

QString SentencesWindow::heading() const {
  const QDateTime now = lexorama_.runtime().clock().now();
  // Rebuilt on every call, so the date and elapsed time are those at the moment of finishing or
  // saving.
  return runPractice_.student + kHeadingGap +
         QLocale::system().toString(now.date(), QLocale::ShortFormat) + kHeadingGap +
         QStringLiteral("Time = ") + ElapsedTime(startTime_, now.time()) + kHeadingGap +
         runPractice_.testName + QStringLiteral("\r\n\r\n");
}

void SentencesWindow::finish() {
  // Inserted at position 0, so the heading sits above all numbered sentences.
  transcriptBox->setSelStart(0);
  transcriptBox->setSelText(heading());
  lexorama_.MsgBox(QStringLiteral("That's all folks!"));
  SaveSentenceMark();
}

void SentencesWindow::SaveSentenceMark() {
  const PracticeScores scores = RunScores(practice_, runPractice_);
  // A new record takes all the run's scores, clamped to 0..32767. An existing record keeps its
  // other columns, and only its sentences column changes.
  const auto markDone = [&scores](ScoreRecord& record, bool found) {
    if (!found) {
      for (std::size_t i = 0; i < scores.size(); ++i) {
        record.scores[i] = static_cast<std::int16_t>(std::clamp(scores[i], 0, 32767));
      }
    }
    // The sentences column gets 10 whether or not a record was found.
    record.scores[kSentences] = 10;
  };
  const bool saved = UpdateScoreFile(lexorama_, runPractice_, markDone);
  // The in-memory mark changes only if the save worked and the practice state still holds this
  // run's list and names.
  if (saved && IsRunPractice(practice_, runPractice_)) {
    practice_.SentencesMark = QStringLiteral("OK");
  }
}

void SentencesWindow::onOpenClicked() {
  fileDialog.DialogTitle = QStringLiteral("Open");
  fileDialog.CancelError = true;
  fileDialog.Flags = platform::cdlOFNHideReadOnly;
  fileDialog.Filter = QStringLiteral("Rich Text Files (*.rtf)|*.rtf|All Files (*.*)|*.*");
  // A cancelled dialog leaves the window unchanged.
  if (!fileDialog.TryShowOpen()) return;
  const QString path = fileDialog.FileName;
  if (path.isEmpty()) return;
  // Apply may have been disabled by an earlier finish; both buttons come back so the opened
  // transcript can be continued.
  applyButton->setEnabled(true);
  skipButton->setEnabled(true);
  skipButton->setFocus();
  instructionsLabel->setText(QStringLiteral("After opening an incomplete assignment press SKIP "
                                            "until you reach the word you need to continue the "
                                            "assignment."));
  // Items restart at 1 before the file is loaded, so this holds even when loading fails.
  currentItem_ = 1;
  showItem();
  if (const QString failure = shared::LoadDocument(*transcriptBox, path); !failure.isEmpty()) {
    lexorama_.MsgBox(failure);
  }
}

void SentencesWindow::onSaveClicked() {
  fileDialog.DialogTitle = QStringLiteral("Save As...");
  fileDialog.CancelError = true;
  fileDialog.Flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNHideReadOnly;
  fileDialog.Filter = QStringLiteral("Rich Text Files (*.rtf)|*.rtf");
  if (!fileDialog.TryShowSave()) return;
  const QString path = fileDialog.FileName;
  if (path.isEmpty()) return;
  // The hidden box gets a fresh heading plus the transcript's text, and its RTF is what gets
  // written.
  savedCopyBox->setText(heading() + transcriptBox->Text());
  const QString failure =
      platform::textfile::writeAtomic(path, savedCopyBox->TextRTF() + QStringLiteral("\r\n"));
  if (!failure.isEmpty()) {
    lexorama_.MsgBox(failure, platform::vbExclamation);
    return;
  }
  // The caption names the saved file only after a successful write.
  setCaption(QStringLiteral(" Lexorama - ") + path);
}

void SentencesWindow::onPrintClicked() {
  const shared::PrintResult printed =
      shared::PrintWholeBox(fileDialog, *transcriptBox, kPrintMargin, kPrintMargin, kPrintMargin,
                            kPrintMargin, lexorama_.runtime().printer());
  // Only a failure is reported; any other outcome passes silently.
  if (printed.outcome == shared::PrintOutcome::Failed) {
    lexorama_.MsgBox(QStringLiteral("The sentences could not be printed. ") + printed.failure,
                     platform::vbExclamation);
  }
}

void SentencesWindow::onCloseClicked() { Unload(); }

}  // namespace vocabulary
