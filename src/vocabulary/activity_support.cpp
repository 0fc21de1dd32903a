/*
 * Widgets and helpers the vocabulary activities share. ChoiceBox is the clickable answer box and
 * PercentBar the score bar. Percent, PercentText and RoundedScore turn a count of right answers
 * among tries into the bar's float value, its shown text and the integer score that is stored.
 * RowDraws draws rows of the run's word list at random, with marks for rows already used. A run
 * copies the practice as a RunPractice when it starts. Its scores are written through
 * WithScoreFile, which refuses names the score file cannot keep and turns a ScoreFileError into a
 * message to the student.
 */
#include "vocabulary/activity_support.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <cmath>

#include "vocabulary/name_lists.h"
#include "vocabulary/practice_setup_window.h"

namespace vocabulary {
namespace {

// Enough tries for any fair generator; only a broken or scripted one runs out.
constexpr int kMaxDrawTries = 10000;
// Five spaces between the parts of an activity caption.
const QString kGap = QStringLiteral("     ");

}  // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::PointingHandCursor);
}

void ChoiceBox::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release inside the box counts, so a press dragged off the box and released
  // elsewhere chooses nothing. The event is passed on to QLabel either way.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

PercentBar::PercentBar(const QString& caption, const QString& name, QWidget* parent) {
  // The three widgets belong to `parent`, not to this object, which is not a QObject. The caller
  // lays them out, as AddPercentBars does.
  captionLabel = platform::named(new QLabel(caption, parent), name + QStringLiteral("Label"));
  bar = platform::named(new QProgressBar(parent), name + QStringLiteral("Bar"));
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setAccessibleName(caption);
  percentLabel = platform::named(new QLabel(QStringLiteral("0"), parent),
                                 name + QStringLiteral("PercentLabel"));
}

void PercentBar::set(double percent) {
  // The bar takes the value truncated toward zero: 66.67 shows as 66.
  value_ = static_cast<float>(percent);
  bar->setValue(static_cast<int>(value_));
  percentLabel->setText(PercentText(value_));
}

void AddPercentBars(QBoxLayout& layout, std::initializer_list<PercentBar*> bars) {
  // Each bar takes two grid rows: its caption and percentage side by side, then the bar across
  // both columns below them. The grid belongs to `layout` once added.
  auto* grid = new QGridLayout();
  int row = 0;
  for (PercentBar* bar : bars) {
    grid->addWidget(bar->captionLabel, row, 0);
    grid->addWidget(bar->percentLabel, row, 1);
    grid->addWidget(bar->bar, row + 1, 0, 1, 2);
    row += 2;
  }
  layout.addLayout(grid);
}

QLabel* AddQuestionBox(QBoxLayout& layout, QWidget* parent, const char* name) {
  auto* box = platform::named(new QLabel(parent), name);
  box->setWordWrap(true);
  box->setFrameShape(QFrame::Panel);
  box->setFrameShadow(QFrame::Sunken);
  QFont bold = box->font();
  bold.setBold(true);
  bold.setPointSize(12);
  box->setFont(bold);
  box->setMinimumHeight(50);
  layout.addWidget(box);
  return box;
}

float Percent(int part, int whole) {
  // The division is done in double and then narrowed: Percent(2, 3) is 66.666664f.
  return static_cast<float>(static_cast<double>(part) / whole * 100);
}

QString PercentText(float value) {
  // Up to seven significant digits, then cut to one to three characters. 66.666664 gives
  // "66.66666", of which two are kept, so "66%". 9.99 gives "9%", not "10%", and 100 gives "100%".
  const QString digits = QString::number(static_cast<double>(value), 'g', 7);
  const int kept = value >= 100 ? 3 : value >= 10 ? 2 : 1;
  return digits.left(kept) + QLatin1Char('%');
}

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 66.5 gives
// 66 and 67.5 gives 68.
int RoundedScore(float value) { return static_cast<int>(std::nearbyint(value)); }

RunChoice ReadRunChoice(PracticeSetupWindow& setup, int secondVariant) {
  RunChoice choice;
  // The order is random unless the sequential button is checked.
  choice.randomOrder = !setup.sequentialButton->isChecked();
  choice.definitionFirst = setup.activityButtons[secondVariant]->isChecked();
  return choice;
}

// The generator's value times n, floored; with values from 0 up to but not including 1, this is 0
// .. n-1.
int RowDraws::below(int n) { return static_cast<int>(std::floor(random_->Rnd() * n)); }

int RowDraws::any() { return below(static_cast<int>(marks_.size())); }

int RowDraws::until(const std::function<bool(int)>& allowed) {
  return belowUntil(static_cast<int>(marks_.size()), allowed);
}

int RowDraws::belowUntil(int count, const std::function<bool(int)>& allowed) {
  int row = 0;
  // The random tries come first, at most kMaxDrawTries of them. Refused rows are simply drawn
  // again, so every allowed row keeps an equal chance.
  for (int tries = 0; tries < kMaxDrawTries; ++tries) {
    row = below(count);
    if (allowed(row)) return row;
  }
  // The fallback scans from the last drawn row, wrapping round, so each row is looked at once.
  // With count 5 and last row 3, the order is 3, 4, 0, 1, 2.
  for (int step = 0; step < count; ++step) {
    const int next = (row + step) % count;
    if (allowed(next)) return next;
  }
  return -1;
}

int RowDraws::free() {
  // Only unmarked rows are allowed, so with every row marked this returns -1 and marks nothing.
  const int row = until([this](int r) { return !marks_[r]; });
  if (row >= 0) marks_[row] = true;
  return row;
}

int RowDraws::definitionColumn() { return below(2) + 2; }

QString ItemColumn(const WordListItem& item, int column) {
  switch (column) {
    case 1: return item.word;
    case 2: return item.definition1;
    case 3: return item.definition2;
    // Any column other than 1 to 3 gives an empty string.
    default: return QString();
  }
}

RunPractice TakeRunPractice(const PracticeState& practice) {
  // The word list and the five names are copied, so later changes to the practice do not reach the
  // run.
  return {practice.WordList,   practice.AssignmentPath, practice.AssignmentName,
          practice.DataFolder, practice.TeacherName,    practice.StudentName};
}

bool IsRunPractice(const PracticeState& practice, const RunPractice& run) {
  // The word list is not compared: the same test, folder and names count as the same practice.
  return practice.AssignmentPath == run.path && practice.DataFolder == run.dataFolder &&
         practice.AssignmentName == run.testName && practice.TeacherName == run.teacher &&
         practice.StudentName == run.student;
}

PracticeScores RunScores(const PracticeState& practice, const RunPractice& run) {
  // Otherwise a default PracticeScores, so a run never writes another practice's scores.
  return IsRunPractice(practice, run) ? practice.Scores : PracticeScores{};
}

QString ActivityCaption(const QString& caption, const RunPractice& run) {
  return caption + kGap + run.testName + kGap + run.teacher + kGap + run.student;
}

// The data folder is not part of the key; it chooses which score file holds the record.
ScoreKey RunKey(const RunPractice& run) { return {run.testName, run.teacher, run.student}; }

namespace {

// A name the score file would cut would share its record with every name cut the same way.
QString UnstorableRunNames(const RunPractice& run) {
  // The teacher is checked first, and only the first problem is reported. The test name is not
  // checked here.
  QString problem = UnstorableNameText(run.teacher, NameKind::Teacher);
  if (problem.isEmpty()) problem = UnstorableNameText(run.student, NameKind::Student);
  return problem;
}

void TellNotRecorded(Lexorama& lexorama, const QString& why) {
  // The reason follows on its own line after the fixed first sentence.
  lexorama.MsgBox(QStringLiteral("Your score could not be recorded.\r\n") + why,
                  platform::vbExclamation);
}

bool WithScoreFile(Lexorama& lexorama, const RunPractice& run,
                   const std::function<void(ScoreFile&)>& write) {
  // Names are refused before the score file is opened, so nothing is written for them.
  if (const QString unstorable = UnstorableRunNames(run); !unstorable.isEmpty()) {
    TellNotRecorded(lexorama, unstorable);
    return false;
  }
  try {
    ScoreFile file(run.dataFolder);
    write(file);
    return true;
  } catch (const ScoreFileError& error) {
    TellNotRecorded(lexorama, error.message());
    return false;
  }
}

}  // namespace

bool UpdateScoreFile(Lexorama& lexorama, const RunPractice& run,
                     const std::function<void(ScoreRecord&, bool found)>& change) {
  return WithScoreFile(lexorama, run, [&](ScoreFile& file) { file.update(RunKey(run), change); });
}

bool RecordActivityScore(Lexorama& lexorama, const RunPractice& run, PracticeScore field,
                         int score) {
  PracticeState& practice = lexorama.practice;
  // The live practice takes the score only while it is still the run's, so a practice changed
  // during the run is left alone.
  if (IsRunPractice(practice, run)) practice.Scores[field] = score;
  // This is read after the line above. When the practice is the run's, these are its scores with
  // the new one. Otherwise a default set is used, so a student changed mid-run has this run's
  // score saved beside default values only.
  PracticeScores scores = RunScores(practice, run);
  scores[field] = score;
  return WithScoreFile(lexorama, run,
                       [&](ScoreFile& file) { SaveScores(file, RunKey(run), scores); });
}

void ReturnToSetup(Lexorama& lexorama, platform::Form& activity) {
  // The setup window is shown before the activity unloads.
  lexorama.forms().get<PracticeSetupWindow>().Show();
  activity.Unload();
}

void AdoptActivity(Lexorama& lexorama, platform::Form& activity, int widthTwips, int heightTwips) {
  const platform::Screen& screen = lexorama.runtime().screen();
  // Twips to pixels by integer division: 9000 by 6000 twips at 15 twips a pixel gives 600 by 400.
  const QSize size(widthTwips / screen.twipsPerPixelX(), heightTwips / screen.twipsPerPixelY());
  // With no child area, the window stays on its own and is only resized.
  if (!lexorama.childArea) {
    activity.resize(size);
    return;
  }
  // The geometry below is set on the widget that adopt made the activity's parent, the frame the
  // size is meant for.
  lexorama.childArea->adopt(activity);
  // At the top left of the area, where there is room for the whole window.
  activity.parentWidget()->setGeometry(QRect(QPoint(0, 0), size));
}

}  // namespace vocabulary
