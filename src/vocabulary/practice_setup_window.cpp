/*
 * Builds and runs the four-step setup form: order buttons, activity buttons, a word list opened
 * through a dialog, and editable teacher and student combo boxes, with OK starting the chosen
 * activity. The chosen activity, the names and the scores are written straight into the program's
 * practice state. Each change of teacher or student, whether picked from a list or typed, zeroes
 * the progress fields and loads the stored scores for the current test and names. progressKey_
 * records which names were last loaded, so finishing an edit without a change does not reload
 * them. An event filter opens the name lists on focus and sends keys typed in an open list to the
 * box's edit field.
 */
#include "vocabulary/practice_setup_window.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "vocabulary/name_lists.h"

namespace vocabulary {
namespace {

const QString kCaption = QStringLiteral("Options");
const QString kSelectTeacher = QStringLiteral("Select Teacher");
const QString kSelectStudent = QStringLiteral("Select Student");

const QStringList kInstructions = {
    QStringLiteral("Step1: Choose sequential or random. Sequential only applies to the Multiple "
                   "Choice tests and the Sentences test."),
    QStringLiteral("Step2: Choose a type of test."),
    QStringLiteral("Step3: Open a test file."),
    QStringLiteral("Step4: Select your teacher and your name, then click OK."),
    QStringLiteral("If at any time you want to see your scores, press F12. Also, you can take a "
                   "test more than once if allowed by your teacher. Only new scores that are "
                   "higher than old scores will be recorded."),
    QStringLiteral("Take your time, read each answer carefully and choose the best answer. Some "
                   "assignments may be designed to have more than one correct answer, though "
                   "only one correct answer will appear at one time."),
};

// How each activity sets the order buttons: which may be chosen, and which it chooses.
struct OrderRule {
  bool sequentialEnabled;
  bool randomEnabled;  // applied only when touchesRandomEnabled
  enum Choice { Keep, Random, Sequential } choice;
  bool touchesRandomEnabled;
};
// The table is indexed by activity number minus one. Keep leaves whichever order button was
// checked. Activity 7 disables Random, checks Sequential and keeps Sequential enabled. Activity 3
// disables Sequential and checks Random, but leaves Random enabled or disabled as the previous
// activity set it.
constexpr OrderRule kOrderRules[8] = {
    {true, true, OrderRule::Keep, true},         // 1 multiple choice, word to four definitions
    {true, true, OrderRule::Keep, true},         // 2 multiple choice, definition to four words
    {false, false, OrderRule::Random, false},    // 3 matching
    {false, false, OrderRule::Random, false},    // 4 matching
    {false, false, OrderRule::Random, false},    // 5 picture game
    {false, true, OrderRule::Random, true},      // 6 picture game
    {true, false, OrderRule::Sequential, true},  // 7 sentences
    {true, false, OrderRule::Sequential, true},  // 8 spelling
};

using platform::named;

QRadioButton* radio(const QString& caption, const char* name, QWidget* parent) {
  return named(new QRadioButton(caption, parent), name);
}

QLabel* label(const QString& caption, const char* name, QWidget* parent) {
  return named(new QLabel(caption, parent), name);
}

QGroupBox* frame(const QString& caption, const char* name, QWidget* parent) {
  return named(new QGroupBox(caption, parent), name);
}

QComboBox* nameBox(const char* name, const QString& prompt, QWidget* parent) {
  auto* box = named(new QComboBox(parent), name);
  box->setEditable(true);
  // Typed text is never added to the list, so a typed name lives only in the edit field.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setAccessibleName(prompt);
  // The prompt is real edit text, not a placeholder. StartActivity and refuseUnstorableName
  // compare the box text with it to tell that no name was given.
  box->setEditText(prompt);
  return box;
}

bool typesText(const QKeyEvent& key) {
  // Backspace and Delete change the text without giving a printable character, so they are counted
  // here. Keys held with Ctrl, Alt or Meta stay with the list; Shift is allowed because it types
  // capitals.
  if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return true;
  return !key.text().isEmpty() && key.text().front().isPrint() &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

// practice_ refers to the program's own practice state, so every change made here is seen there at
// once.
PracticeSetupWindow::PracticeSetupWindow(Lexorama& program)
    : Form(program),
      openDialog(program.runtime()),
      lexorama_(program),
      practice_(program.practice) {
  setObjectName(QStringLiteral("PracticeSetupWindow"));
  setCaption(kCaption);
  createControls();
  connectHandlers();
  if (program.childArea) program.childArea->adopt(*this);
}

void PracticeSetupWindow::createControls() {
  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);
  grid->addWidget(createOrderFrame(), 0, 0);
  // The activity frame spans two rows of the left column. The instructions sit under the names
  // frame in the right column.
  grid->addWidget(createActivityFrame(), 1, 0, 2, 1);
  grid->addWidget(createWordListFrame(), 0, 1);
  grid->addWidget(createNamesFrame(), 1, 1);
  instructionsLabel = label(kInstructions.join('\n'), "instructionsLabel", central);
  instructionsLabel->setWordWrap(true);
  grid->addWidget(instructionsLabel, 2, 1);
  studyGuideBox = named(new platform::RichTextBox(central), "studyGuideBox");
  studyGuideBox->hide();
  setCentralWidget(central);
}

QGroupBox* PracticeSetupWindow::createOrderFrame() {
  orderFrame = frame(QStringLiteral("Step 1"), "orderFrame", this);
  sequentialButton = radio(QStringLiteral("Sequential"), "sequentialButton", orderFrame);
  randomButton = radio(QStringLiteral("Random"), "randomButton", orderFrame);
  auto* column = new QVBoxLayout(orderFrame);
  column->addWidget(sequentialButton);
  column->addWidget(randomButton);
  return orderFrame;
}

QGroupBox* PracticeSetupWindow::createActivityFrame() {
  activityFrame = frame(QStringLiteral("Step 2"), "activityFrame", this);
  auto* column = new QVBoxLayout(activityFrame);
  const auto heading = [&](QLabel*& member, const QString& caption, const char* name) {
    member = label(caption, name, activityFrame);
    QFont bold = member->font();
    bold.setBold(true);
    member->setFont(bold);
    column->addWidget(member);
  };
  const QString captions[8] = {
      QStringLiteral("1 Word / 4 Definitions"),   QStringLiteral("1 Definition / 4 Words"),
      QStringLiteral("1 Word / All Definitions"), QStringLiteral("1 Definition / All Words"),
      QStringLiteral("1 Word / All Definitions"), QStringLiteral("1 Definition / All Words"),
      QStringLiteral("Write Sentences"),          QStringLiteral("Spelling"),
  };
  for (int i = 0; i < 8; ++i) {
    // Each heading is added just before the first button of its group, so headings sit above
    // activities 1, 3, 5 and 7.
    if (i == 0) heading(multipleChoiceLabel, QStringLiteral("Multiple Choice"), "multipleChoiceLabel");
    if (i == 2) heading(matchingLabel, QStringLiteral("Matching"), "matchingLabel");
    if (i == 4) heading(matchingGameLabel, QStringLiteral("Matching Game"), "matchingGameLabel");
    if (i == 6) heading(writingLabel, QStringLiteral("Writing"), "writingLabel");
    activityButtons[i] = new QRadioButton(captions[i], activityFrame);
    activityButtons[i]->setObjectName(QStringLiteral("activityButtons[%1]").arg(i));
    column->addWidget(activityButtons[i]);
  }
  column->addStretch();
  return activityFrame;
}

QGroupBox* PracticeSetupWindow::createWordListFrame() {
  wordListFrame = frame(QStringLiteral("Step 3"), "wordListFrame", this);
  wordListPathBox = named(new QLineEdit(wordListFrame), "wordListPathBox");
  wordListPathBox->setReadOnly(true);
  wordListPathBox->setAccessibleName(QStringLiteral("Word list"));
  openFileButton = named(new QPushButton(QStringLiteral("Open File"), wordListFrame), "openFileButton");
  auto* row = new QHBoxLayout(wordListFrame);
  row->addWidget(wordListPathBox, 1);
  row->addWidget(openFileButton);
  return wordListFrame;
}

QGroupBox* PracticeSetupWindow::createNamesFrame() {
  namesFrame = frame(QStringLiteral("Step 4"), "namesFrame", this);
  teacherBox = nameBox("teacherBox", kSelectTeacher, namesFrame);
  studentBox = nameBox("studentBox", kSelectStudent, namesFrame);
  okButton = named(new QPushButton(QStringLiteral("OK"), namesFrame), "okButton");
  cancelButton = named(new QPushButton(QStringLiteral("Cancel"), namesFrame), "cancelButton");
  auto* grid = new QGridLayout(namesFrame);
  grid->addWidget(teacherBox, 0, 0, 1, 2);
  grid->addWidget(studentBox, 1, 0, 1, 2);
  grid->addWidget(okButton, 2, 0);
  grid->addWidget(cancelButton, 2, 1);
  return namesFrame;
}

void PracticeSetupWindow::connectHandlers() {
  for (int i = 0; i < 8; ++i) {
    // Choosing a button in code runs its handler as a click does.
    on(activityButtons[i], &QRadioButton::toggled, [this, i] {
      if (activityButtons[i]->isChecked()) onActivityChosen(i + 1);
    });
  }
  on(openFileButton, &QPushButton::clicked, [this] { OpenWordList(); });
  on(teacherBox, &QComboBox::activated, [this] { onTeacherChosen(); });
  on(studentBox, &QComboBox::activated, [this] { onStudentChosen(); });
  for (QComboBox* box : {teacherBox, studentBox}) {
    // Every keystroke copies both names into the practice state, but progress is loaded only when
    // editing finishes.
    on(box->lineEdit(), &QLineEdit::textEdited, [this] { onNameTyped(); });
    on(box->lineEdit(), &QLineEdit::editingFinished, [this] { takeTypedNames(); });
    // The filter watches the list view as well as the box, because keys typed in an open list go
    // to the view.
    box->installEventFilter(this);
    box->view()->installEventFilter(this);
  }
  on(okButton, &QPushButton::clicked, [this] { StartActivity(); });
  on(cancelButton, &QPushButton::clicked, [this] { onCancelClicked(); });
}

void PracticeSetupWindow::load() {
  readStoredOpenPath();
  // Random is checked before activity 1. Activity 1 keeps the current order, so it starts as
  // Random. Checking activity 1 then runs onActivityChosen(1) through the toggled handler.
  randomButton->setChecked(true);
  activityButtons[0]->setChecked(true);
}

bool PracticeSetupWindow::eventFilter(QObject* watched, QEvent* event) {
  // A name list opens when it gets the focus, but not again when its own list closes (the window
  // system may then hand the focus back as to a window made active again).
  // A list opened as a dialog closed is taken down as the window becomes active again, and opens
  // once more then.
  if (event->type() == QEvent::FocusIn && (watched == teacherBox || watched == studentBox)) {
    auto* box = static_cast<QComboBox*>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool returning = reason == Qt::ActiveWindowFocusReason;
    // std::exchange runs only when focus comes back with the window, and it clears the stored list
    // whichever box it named, so a list is reopened after a dialog at most once.
    const bool afterDialog = returning && std::exchange(listAfterDialog_, nullptr) == watched;
    if (reason == Qt::MouseFocusReason) {
      // A click on the arrow opens the list itself, and one opened under it would close again;
      // a click elsewhere in the box opens it once the click is handled.
      QTimer::singleShot(0, box, [box] {
        if (box->hasFocus() && !box->view()->isVisible()) box->showPopup();
      });
    } else if (afterDialog || (reason != Qt::PopupFocusReason && !returning)) {
      box->showPopup();
    }
  }
  // Once the student has used the list opened after the dialog (typed into it, or closed it),
  // the window's coming back must not open it again over what was typed.
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
      listAfterDialog_ != nullptr &&
      (watched == listAfterDialog_ || watched == listAfterDialog_->view())) {
    listAfterDialog_ = nullptr;
  }
  // A name typed while its list is open goes into the box, the first key replacing what it held;
  // the list keeps the keys that move in it. Without a highlighted item the list closes at once,
  // not after flashing it; keys typed quickly may still reach it while it is taken down.
  if (event->type() != QEvent::KeyPress || !typesText(*static_cast<QKeyEvent*>(event))) {
    // Anything that is not a typing key gets the form's usual filtering.
    return Form::eventFilter(watched, event);
  }
  for (QComboBox* box : {teacherBox, studentBox}) {
    if (watched == box->view()) {
      if (box->view()->isVisible()) {
        box->view()->selectionModel()->clear();
        box->hidePopup();
        box->lineEdit()->selectAll();
      }
      // The key is forwarded even when the list is already hidden. Returning true keeps the view
      // from acting on it as well.
      QCoreApplication::sendEvent(box->lineEdit(), event);
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void PracticeSetupWindow::onActivityChosen(int activity) {
  practice_.ActivityNumber = activity;
  // activity runs from 1 to 8, as connectHandlers passes i + 1.
  const OrderRule& rule = kOrderRules[activity - 1];
  sequentialButton->setEnabled(rule.sequentialEnabled);
  if (rule.choice == OrderRule::Random) randomButton->setChecked(true);
  if (rule.choice == OrderRule::Sequential) sequentialButton->setChecked(true);
  if (rule.touchesRandomEnabled) randomButton->setEnabled(rule.randomEnabled);
}

void PracticeSetupWindow::onTeacherChosen() {
  if (refuseUnstorableName()) return;
  // Scores are zeroed before the new name is stored, so a failed or empty load leaves nothing from
  // the previous student.
  resetProgress();
  practice_.TeacherName = teacherBox->currentText();
  LoadStudentProgress();
  // The next step follows: once a teacher is taken, the student list opens.
  studentBox->setFocus();
  studentBox->showPopup();
}

void PracticeSetupWindow::onStudentChosen() {
  if (refuseUnstorableName()) return;
  resetProgress();
  practice_.StudentName = studentBox->currentText();
  // The student's name is shown after the caption, following a fixed gap.
  setCaption(kCaption + QStringLiteral("     ") + practice_.StudentName);
  LoadStudentProgress();
  okButton->setFocus();
}

void PracticeSetupWindow::onNameTyped() {
  // Names are copied on every key, so currentKey matches what is typed, while loading waits for
  // takeTypedNames.
  practice_.TeacherName = teacherBox->currentText();
  practice_.StudentName = studentBox->currentText();
}

void PracticeSetupWindow::takeTypedNames() {
  if (refuseUnstorableName()) {
    resetProgress();
    // After a refusal, the key of the cleared names is recorded, so leaving the box again does not
    // load progress for them.
    progressKey_ = currentKey();
    return;
  }
  const ScoreKey key = currentKey();
  // If the test and both names match the last load, the scores already belong to them, and
  // reloading would only zero and reread them.
  if (key.teacher == progressKey_.teacher && key.student == progressKey_.student &&
      key.test == progressKey_.test) {
    return;
  }
  resetProgress();
  LoadStudentProgress();
}

bool PracticeSetupWindow::refuseUnstorableName() {
  const struct {
    QComboBox* box;
    QString prompt;
    QString& name;
    NameKind kind;
  } names[] = {{teacherBox, kSelectTeacher, practice_.TeacherName, NameKind::Teacher},
               {studentBox, kSelectStudent, practice_.StudentName, NameKind::Student}};
  // The teacher is checked before the student, and each call reports only the first name it
  // refuses. The reference member makes the clearing reach practice_.
  for (const auto& [box, prompt, name, kind] : names) {
    // The prompt asks for a name and is none.
    if (box->currentText() == prompt) continue;
    const QString problem = UnstorableNameText(box->currentText(), kind);
    if (problem.isEmpty()) continue;
    // Cleared at once, so that leaving the box and pressing OK do not say it twice.
    box->setEditText(prompt);
    name.clear();
    lexorama_.MsgBox(problem, platform::vbExclamation);
    return true;
  }
  return false;
}

ScoreKey PracticeSetupWindow::currentKey() const {
  return {practice_.AssignmentName, practice_.TeacherName, practice_.StudentName};
}

void PracticeSetupWindow::fillNameLists(const QStringList& teachers, const QStringList& students) {
  teacherBox->clear();
  studentBox->clear();
  teacherBox->addItems(teachers);
  studentBox->addItems(students);
  // No name is current while the box asks for one, in the box or in its list (which would take
  // the first as it gets the focus), so Down goes to the first.
  for (QComboBox* box : {teacherBox, studentBox}) {
    box->setCurrentIndex(-1);
    box->view()->setCurrentIndex(QModelIndex());
  }
  // The edit text is set after the index, because setting index -1 on an editable box empties its
  // edit field.
  teacherBox->setEditText(kSelectTeacher);
  studentBox->setEditText(kSelectStudent);
}

void PracticeSetupWindow::resetProgress() {
  // Every score goes back to 0 and both marks to " ?", the state of a student with no record.
  practice_.Scores.fill(0);
  practice_.SentencesMark = QStringLiteral(" ?");
  practice_.SpellingMark = QStringLiteral(" ?");
}

void PracticeSetupWindow::LoadStudentProgress() {
  // The key is recorded before any early return, so takeTypedNames treats these names as loaded
  // even when there was no folder or the read failed.
  progressKey_ = currentKey();
  // Before a word list is opened there is no data folder, so there is no score file to read.
  if (practice_.DataFolder.isEmpty()) return;
  std::optional<ScoreRecord> stored;
  try {
    stored = ScoreFile(practice_.DataFolder).find(progressKey_);
  } catch (const ScoreFileError& error) {
    lexorama_.MsgBox(QStringLiteral("Your scores so far cannot be shown.\r\n") + error.message(),
                     platform::vbExclamation);
    return;
  }
  if (!stored) return;
  for (std::size_t i = 0; i < practice_.Scores.size(); ++i) {
    // Each score keeps the higher of its current and stored value. After resetProgress, that is
    // simply the stored value.
    practice_.Scores[i] = std::max<int>(practice_.Scores[i], stored->scores[i]);
  }
  // Sentences show OK only for a stored 10. Spelling shows " ?" for 0, " P" for 1 and the number
  // itself from 2 up, so a stored 7 shows as "7".
  practice_.SentencesMark =
      stored->scores[kSentences] == 10 ? QStringLiteral("OK") : QStringLiteral(" ?");
  const int spelling = stored->scores[kSpelling];
  if (spelling == 0) practice_.SpellingMark = QStringLiteral(" ?");
  if (spelling == 1) practice_.SpellingMark = QStringLiteral(" P");
  if (spelling >= 2) practice_.SpellingMark = QString::number(spelling);
}

void PracticeSetupWindow::StartActivity() {
  if (refuseUnstorableName()) return;
  const QString teacher = teacherBox->currentText();
  const QString student = studentBox->currentText();
  // An empty box and a box still showing its prompt both count as no name.
  if (wordListPathBox->text().isEmpty() || teacher.isEmpty() || teacher == kSelectTeacher ||
      student.isEmpty() || student == kSelectStudent) {
    lexorama_.MsgBox(QStringLiteral("In Step 3 you must OPEN a file and in Step 4 select a "
                                    "TEACHER and a STUDENT."));
    return;
  }
  if (practice_.ItemCount() < kMinItemsToStart) {
    lexorama_.MsgBox(QStringLiteral("You must have at least 5 items in this file to test."));
    return;
  }
  // This loads progress for names typed since the last load. If the key is unchanged, nothing is
  // reloaded.
  takeTypedNames();
  // Every item is marked as not asked, so each run starts from the whole list.
  for (WordListItem& item : practice_.WordList) item.asked = false;
  ShowActivity(lexorama_);
}

void PracticeSetupWindow::onCancelClicked() { Unload(); }

}  // namespace vocabulary
