/*
 * Builds the start screen on a tiled background: a clickable question above a grid of five picture
 * buttons, each with a larger-font label beside it, and each button shows another window of the
 * program taken from the program's forms. Loading records the platform and the screen height in
 * the program's store and reports a failure to set up the sample assignments. Underlining of the
 * question on hover runs through this window's event filter on the background and the label,
 * together with the hover_ flag. The close box is tied to writingWouldBeLost and onExit, and
 * unloading this window calls unloadAll on the forms.
 */
#include "essay/start_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "essay/worked_examples_window.h"
#include "essay/rubrics_window.h"
#include "essay/editor_window.h"
#include "essay/assignment_builder_window.h"
#include "essay/workspace_window.h"
#include "platform/files/locations.h"
#include "platform/windows/picture.h"
#include "platform/windows/picture_button.h"
#include "shared/os_version.h"
#include "shared/small_routines.h"
#include "shared/tile_background.h"
#include "shared/window_rules.h"

namespace essay {
namespace {

// One row of the start screen's grid. The button and label fields point at the window's own member
// pointers, so the loop in createControls can fill them in; text is the label caption and
// accessible name, tip the tooltip, picture a resource path.
struct Choice {
  QPushButton** button;
  QLabel** label;
  const char* name;
  const char* labelName;
  QString text;
  QString tip;
  QString picture;
};

// A 64 by 64 button with a 48 by 48 icon and no visible caption; the caption text is used only as
// the accessible name.
QPushButton* pictureButton(QWidget* parent, const QString& name, const QString& picture,
                           const QString& text, const QString& tip) {
  auto* button = new platform::PictureButton(parent);
  button->setObjectName(name);
  button->setIcon(platform::SuitePicture(picture));
  button->setIconSize(QSize(48, 48));
  button->setFixedSize(64, 64);
  button->setToolTip(tip);
  // The picture alone says nothing to a screen reader; the label beside it does.
  button->setAccessibleName(text);
  button->setAccessibleDescription(tip);
  return button;
}

}  // namespace

StartWindow::StartWindow(Quillora& program) : Form(program), quillora_(program) {
  setObjectName(QStringLiteral("StartWindow"));
  setCaption(QStringLiteral("Quillora"));
  // Controls come first because connectHandlers connects the button pointers that createControls
  // fills in.
  createControls();
  connectHandlers();
  exitThroughCloseBox([this] { return writingWouldBeLost(); }, [this] { onExit(); });
}

void StartWindow::createControls() {
  background_ = new shared::TiledArea(this);
  // The tile label only carries the pixmap for the background to repeat; load hides it.
  tilePicture = new QLabel(this);
  tilePicture->setObjectName(QStringLiteral("tilePicture"));
  tilePicture->setPixmap(platform::SuitePicture(QStringLiteral(":/pictures/tile.png")));
  background_->setTile(tilePicture->pixmap());
  // Mouse tracking lets moves without a pressed button reach eventFilter, where they clear the
  // question's underline.
  background_->setMouseTracking(true);
  background_->installEventFilter(this);
  setCentralWidget(background_);

  // The entries' order is the order of the grid rows, top to bottom; the workspace, sample papers
  // and rubrics tips say more than their captions.
  const Choice choices[] = {
      {&builderButton, &builderLabel, "builderButton", "builderLabel",
       QStringLiteral("Create An Assignment..."), QStringLiteral("Create An Assignment..."),
       QStringLiteral(":/pictures/create.png")},
      {&workspaceButton, &workspaceLabel, "workspaceButton", "workspaceLabel",
       QStringLiteral("Open An Assignment..."), QStringLiteral("Open and Write An Assignment..."),
       QStringLiteral(":/pictures/open.png")},
      {&editorButton, &editorLabel, "editorButton", "editorLabel",
       QStringLiteral("Edit or Type An Assignment..."),
       QStringLiteral("Edit or Type An Assignment..."), QStringLiteral(":/pictures/edit.png")},
      {&samplePapersButton, &samplePapersLabel, "samplePapersButton", "samplePapersLabel",
       QStringLiteral("Read Sample Papers"),
       QStringLiteral("5th, 8th and 11th Grade Sample Papers"),
       QStringLiteral(":/pictures/samples.png")},
      {&rubricsButton, &rubricsLabel, "rubricsButton", "rubricsLabel",
       QStringLiteral("View the Rubrics"), QStringLiteral("5th, 8th and 11th Grade Rubrics"),
       QStringLiteral(":/pictures/rubrics.png")},
  };

  auto* page = new QVBoxLayout(background_);
  questionLabel = new QLabel(QStringLiteral("What do you want to do?"), background_);
  questionLabel->setObjectName(QStringLiteral("questionLabel"));
  questionLabel->setToolTip(QStringLiteral("Click this question to get started!"));
  // The pointing cursor and the filtered mouse events make the label act as a button; a left click
  // opens the editor with the getting-started text.
  questionLabel->setCursor(Qt::PointingHandCursor);
  questionLabel->setMouseTracking(true);
  questionLabel->installEventFilter(this);
  QFont question = questionLabel->font();
  // Bold, at 1.6 times the label's default point size.
  question.setPointSizeF(question.pointSizeF() * 1.6);
  question.setBold(true);
  questionLabel->setFont(question);
  page->addWidget(questionLabel, 0, Qt::AlignHCenter);

  auto* grid = new QGridLayout;
  int row = 0;
  // Each choice puts its button in column 0 and a label at 1.25 times the default size in column
  // 1, the label having the button as buddy.
  for (const Choice& choice : choices) {
    *choice.button = pictureButton(background_, QString::fromLatin1(choice.name), choice.picture,
                                   choice.text, choice.tip);
    *choice.label = new QLabel(choice.text, background_);
    (*choice.label)->setObjectName(QString::fromLatin1(choice.labelName));
    (*choice.label)->setBuddy(*choice.button);
    QFont font = (*choice.label)->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    (*choice.label)->setFont(font);
    grid->addWidget(*choice.button, row, 0);
    grid->addWidget(*choice.label, row, 1);
    ++row;
  }
  // Stretches on both sides and above and below keep the grid centred under the question.
  auto* centred = new QHBoxLayout;
  centred->addStretch();
  centred->addLayout(grid);
  centred->addStretch();
  page->addStretch();
  page->addLayout(centred);
  page->addStretch();
}

void StartWindow::connectHandlers() {
  on(builderButton, &QPushButton::clicked, [this] { onBuilderClicked(); });
  on(workspaceButton, &QPushButton::clicked, [this] { onWorkspaceClicked(); });
  on(editorButton, &QPushButton::clicked, [this] { onEditorClicked(); });
  on(samplePapersButton, &QPushButton::clicked, [this] { onSamplePapersClicked(); });
  on(rubricsButton, &QPushButton::clicked, [this] { onRubricsClicked(); });
}

void StartWindow::load() {
  quillora_.store.FirstOpen = true;
  // Starts armed, so the first move over the question underlines it.
  hover_ = true;
  // A platform of 0 or 1 sets IsWinNT; any other value leaves it as it was.
  switch (shared::OsVersion(quillora_.osVersion).CurrentPlatform()) {
    case 0: quillora_.store.IsWinNT = false; break;
    case 1: quillora_.store.IsWinNT = true; break;
    default: break;
  }
  quillora_.store.ScreenHeightPixels =
      shared::FitToScreen(*this, shared::FitRule::Standard, quillora_.runtime().screen());
  tilePicture->adjustSize();
  tilePicture->hide();
  reportSamplesNotSetUp();
}

// The sample assignments are copied into the suite files folder at every start until they are
// whole there; a copy that fails (a full disk) would otherwise leave the student looking for them.
void StartWindow::reportSamplesNotSetUp() {
  // Only a failure whose entry is the sample assignments folder, compared case-insensitively, is
  // reported; one message per such failure, and all other failures pass silently.
  for (const platform::locations::SeedFailure& failure : platform::locations::seedSuiteFiles()) {
    if (failure.entry.compare(QStringLiteral("QL Sample Assignments"), Qt::CaseInsensitive) != 0) {
      continue;
    }
    quillora_.MsgBox(QStringLiteral("The sample assignments could not be set up in %1: %2.\r\n"
                                    "Quillora tries again the next time it starts.")
                         .arg(platform::locations::forDisplay(failure.folder), failure.reason),
                     platform::vbExclamation);
  }
}

// The cancel flag is never set, so this window always unloads; the other forms are unloaded before
// its placement is saved under the program's title.
void StartWindow::unload(int& /*cancel*/) {
  quillora_.forms().unloadAll();
  shared::SaveWindowPlacement(*this, quillora_.runtime().userSettings(), quillora_.title());
  shared::MinimizeForm(*this);
}

// Each window is asked about its writing only when it is loaded.
bool StartWindow::writingWouldBeLost() const {
  platform::Forms& forms = quillora_.forms();
  return (forms.isLoaded<WorkspaceWindow>() && forms.get<WorkspaceWindow>().holdsWriting()) ||
         (forms.isLoaded<EditorWindow>() && forms.get<EditorWindow>().holdsWriting());
}

// Closing the start screen ends the program, so it asks as the workspace's Exit does.
void StartWindow::onExit() {
  // Nothing happens unless ConfirmExit returns true.
  if (quillora_.ConfirmExit()) Unload();
}

// Each of these handlers shows the window taken from the program's forms for that choice.
void StartWindow::onBuilderClicked() { quillora_.forms().get<AssignmentBuilderWindow>().Show(); }

void StartWindow::onWorkspaceClicked() { quillora_.forms().get<WorkspaceWindow>().Show(); }

void StartWindow::onEditorClicked() { quillora_.forms().get<EditorWindow>().Show(); }

void StartWindow::onSamplePapersClicked() { quillora_.forms().get<WorkedExamplesWindow>().Show(); }

void StartWindow::onRubricsClicked() { quillora_.forms().get<RubricsWindow>().Show(); }

void StartWindow::onQuestionClicked() {
  EditorWindow& editor = quillora_.forms().get<EditorWindow>();
  // Whatever the editor held is replaced by the getting-started text before it is shown.
  editor.documentBox->setText(GettingStartedText());
  editor.Show();
}

QString StartWindow::GettingStartedText() {
  const QStringList steps = {
      QStringLiteral("1.  A good start might be to choose 'Create An Assignment.'"),
      QStringLiteral("2.  On this screen press the button labeled 'Open for Editing.'"),
      QStringLiteral("3.  Go to %1 and find QL Sample Assignments. Double-click.")
          .arg(platform::locations::suiteFilesFolderForDisplay()),
      QStringLiteral("4.  Choose one of the three assignments provided. This assignment is already "
                     "completed, but it will show you how each part of the program works."),
      QStringLiteral("5.  Notice that the outline is filled in."),
      QStringLiteral("6.  Next, press 'Use this outline now!'"),
      QStringLiteral("7.  You are now in the composing part of the program. Press the buttons "
                     "across the top, Introduction, Main Idea #1, etc."),
      QStringLiteral("8.  Notice that the outline for each paragraph appears on the left and the "
                     "paragraph itself appears on the right."),
      QStringLiteral("9.  You can see the whole document by pressing 'Preview' and the whole "
                     "outline by pressing 'Outline.'"),
      QStringLiteral("10.  Pressing 'Finish' will put the document together along with a heading. "
                     "You can polish and refine it here or press F12."),
      QStringLiteral("11.  Sample papers and Rubrics are available from the drop-down menus or "
                     "from the first screen of the program."),
  };
  // A heading and a blank line, then the eleven steps, each line ending in CR LF but the last;
  // step 3 names the suite files folder as it is shown to users.
  return QStringLiteral("Getting started...\r\n\r\n") + steps.join(QStringLiteral("\r\n"));
}

bool StartWindow::eventFilter(QObject* watched, QEvent* event) {
  // Moves over the background are not consumed, so they still reach Form::eventFilter.
  if (event->type() == QEvent::MouseMove && watched == background_) {
    dispatch([this] { onBackgroundMouseMove(); });
  } else if (event->type() == QEvent::MouseMove && watched == questionLabel) {
    dispatch([this] { onQuestionMouseMove(); });
    return true;  // the background under the label must not see it too
  } else if (watched == questionLabel && event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    dispatch([this] { onQuestionClicked(); });
    return true;
  }
  return Form::eventFilter(watched, event);
}

// Rearms hover_, so the next move over the question underlines it again.
void StartWindow::onBackgroundMouseMove() {
  QFont font = questionLabel->font();
  font.setUnderline(false);
  questionLabel->setFont(font);
  hover_ = true;
}

void StartWindow::onQuestionMouseMove() {
  // Only the first move after the background rearmed hover_ sets the font; later moves over the
  // label leave it alone.
  if (hover_) {
    QFont font = questionLabel->font();
    font.setUnderline(true);
    questionLabel->setFont(font);
  }
  hover_ = false;
}

}  // namespace essay
