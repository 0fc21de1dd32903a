/*
 * Exercises the essay program's start window through its Quillora host, using a scripted runtime
 * whose user settings and message-box answers the tests read and set. The fixture's start() takes
 * the window from the form registry and shows it only when hidden, so each test works on one
 * loaded start screen; stored() reads back the placement the window saves. The tests check what
 * loading records in the store, how failed sample setup is reported, that closing unloads every
 * form and keeps the start window's placement, the exit question while text is unsaved, hover
 * underlining, the getting-started text, and that each button opens its window only once.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include "essay/worked_examples_window.h"
#include "essay/rubrics_window.h"
#include "essay/editor_window.h"
#include "essay/assignment_builder_window.h"
#include "essay/start_window.h"
#include "essay/workspace_window.h"
#include "essay/quillora.h"
#include "platform/files/locations.h"
#include "support/file_size_limit.h"
#include "support/fixture.h"

namespace {

using essay::StartWindow;

class StartWindowTest : public testing_support::RuntimeTest {
 protected:
  // Shows the window only when it is hidden, so calling start() many times in one test returns the
  // same window without a second Show.
  StartWindow& start() {
    StartWindow& window = quillora.forms().get<StartWindow>();
    if (!window.isVisible()) window.Show();
    return window;
  }
  // Falls back to "none" when the key was never saved, so a missing value cannot pass for a
  // number.
  QString stored(const char* key) {
    return runtime->userSettings().get("Quillora", "Settings", key, "none");
  }
  // Built on the fixture's runtime, which the base class has set up before this member is
  // initialised.
  essay::Quillora quillora{*runtime};
};

TEST_F(StartWindowTest, LoadPreparesTheRunAndKnowsTheSystemFamily) {
  // Replaced before start() so that loading sees this version; with it IsWinNT is false, while the
  // version in OnNtFamilySystemsIsWinNtIsTrue gives true.
  quillora.osVersion = [] { return platform::OsVersionInfo{1, 4, 10, 2222}; };
  start();
  EXPECT_TRUE(quillora.store.FirstOpen);
  EXPECT_FALSE(quillora.store.IsWinNT);
  EXPECT_EQ(768, quillora.store.ScreenHeightPixels);
  // These sizes are the ones the closing test passes to Move and expects back in the settings.
  EXPECT_EQ(12000, start().Width());
  EXPECT_EQ(8745, start().Height());
  EXPECT_EQ("Quillora", start().Caption());
  EXPECT_EQ("Open and Write An Assignment...", start().workspaceButton->toolTip());
  EXPECT_EQ("Open An Assignment...", start().workspaceButton->accessibleName());
}

// Samples that do not fit on the disk are said, with the system's reason, and nothing half-copied
// stays to pass for them.
TEST_F(StartWindowTest, SamplesThatCannotBeSetUpAreSaidWithTheReason) {
  // A 64 KiB sample in the installed folder; under the 4096-byte limit below, copying it into the
  // test root cannot finish.
  const QString installed = platform::locations::programDataFolder() + "/Scribary Files";
  ASSERT_TRUE(QDir().mkpath(installed + "/QL Sample Assignments"));
  QFile sample(installed + "/QL Sample Assignments/5th Sample.ql");
  ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
  sample.write(QByteArray(64 * 1024, 'x'));
  sample.close();
  const QString samples = testing_support::testRoot() + "/Scribary Files/QL Sample Assignments";

  // Queued before start() because the message box appears while the window loads.
  interaction->answerMessage(platform::vbOK);
  {
    // The limit holds only for this block, so the checks below see the folder exactly as the
    // failed setup left it.
    testing_support::FileSizeLimit full(4096);
    start();
  }
  const auto shown = interaction->prompts(testing_support::PromptKind::MessageBox);
  ASSERT_EQ(1u, shown.size());
  EXPECT_TRUE(shown[0].text.startsWith("The sample assignments could not be set up in " +
                                       testing_support::testRoot() + "/Scribary Files: "))
      << shown[0].text.toStdString();
  // The system's reason follows a colon and ends with CRLF.
  EXPECT_TRUE(shown[0].text.contains(": file too large.\r\n")) << shown[0].text.toStdString();
  EXPECT_EQ(platform::vbExclamation, shown[0].style);
  // The whole samples folder is gone, not just the partly copied file.
  EXPECT_FALSE(QFileInfo::exists(samples));
}

TEST_F(StartWindowTest, OnNtFamilySystemsIsWinNtIsTrue) {
  quillora.osVersion = [] { return platform::OsVersionInfo{2, 6, 1, 0}; };
  start();
  EXPECT_TRUE(quillora.store.IsWinNT);
}

TEST_F(StartWindowTest, ClosingItClosesEveryWindowAndKeepsItsOwnPlacement) {
  start().workspaceButton->click();
  auto& workspace = quillora.forms().get<essay::WorkspaceWindow>();
  // The workspace gets a placement that differs from the start window's, so the stored 1500 shows
  // whose placement is kept.
  workspace.Move(3000, 3000, 9000, 7500);
  start().Move(1500, 750, 12000, 8745);

  start().close();

  EXPECT_TRUE(quillora.forms().loaded().isEmpty());
  EXPECT_EQ("1500", stored("MainLeft"));
  EXPECT_EQ("750", stored("MainTop"));
  EXPECT_EQ("12000", stored("MainWidth"));
  EXPECT_EQ("8745", stored("MainHeight"));
  // The next workspace opens where the start screen was.
  EXPECT_EQ(1500, quillora.forms().get<essay::WorkspaceWindow>().Left());
}

TEST_F(StartWindowTest, TheCloseBoxAsksWhileTheWorkspaceOrTheEditorHoldsWriting) {
  // Two ways of holding unsaved writing, each run in turn on the same fixture; after each pass
  // every form is unloaded, so the next start() shows a fresh window.
  const std::function<void()> writings[] = {
      [this] {
        start().workspaceButton->click();
        quillora.forms().get<essay::WorkspaceWindow>().paragraphBox->setText("My paragraph.");
      },
      [this] {
        start().editorButton->click();
        QTest::keyClicks(quillora.forms().get<essay::EditorWindow>().documentBox, "Notes");
      }};
  for (const auto& write : writings) {
    write();
    // The first close is answered No and leaves both windows loaded (size 2); the second is
    // answered Yes and unloads everything.
    interaction->answerMessage(platform::vbNo).answerMessage(platform::vbYes);
    start().close();
    EXPECT_EQ(2, quillora.forms().loaded().size());
    EXPECT_EQ("Exit Quillora?", interaction->prompts().back().text);
    start().close();
    EXPECT_TRUE(quillora.forms().loaded().isEmpty());
  }
}

TEST_F(StartWindowTest, AMinimisedStartScreenLeavesTheWorkspacePlacement) {
  start().workspaceButton->click();
  quillora.forms().get<essay::WorkspaceWindow>().Move(3000, 1500, 9000, 7500);
  // While the start screen is minimised, the stored MainLeft is the workspace's 3000, not the
  // start window's own left.
  start().setWindowStateValue(platform::vbMinimized);
  start().Unload();
  EXPECT_EQ("3000", stored("MainLeft"));
}

TEST_F(StartWindowTest, TheQuestionIsUnderlinedOnlyOnceAfterLeavingTheBackground) {
  StartWindow& window = start();
  // Sends a synthetic mouse move at local point (1, 1), with the matching global point, straight
  // to the widget.
  const auto moveOver = [](QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  };
  moveOver(window.questionLabel);
  EXPECT_TRUE(window.questionLabel->font().underline());
  moveOver(window.centralWidget());
  EXPECT_FALSE(window.questionLabel->font().underline());
  moveOver(window.questionLabel);
  moveOver(window.questionLabel);  // still underlined: only the background takes it away
  EXPECT_TRUE(window.questionLabel->font().underline());
}

TEST_F(StartWindowTest, GettingStartedNamesTheFolderOnThisMachine) {
  const QString text = StartWindow::GettingStartedText();
  EXPECT_TRUE(text.startsWith("Getting started...\r\n\r\n1.  A good start might be"));
  EXPECT_FALSE(text.contains("C:\\"));
  EXPECT_TRUE(text.contains("Scribary Files and find QL Sample Assignments. Double-click."));
  EXPECT_TRUE(text.endsWith("from the first screen of the program."));
  // The text holds 12 CRLFs: two come from the heading's blank line, and ten follow.
  EXPECT_EQ(10, text.count("\r\n") - 2);
}

TEST_F(StartWindowTest, EachButtonOpensItsWindowOnce) {
  start().builderButton->click();
  start().workspaceButton->click();
  start().editorButton->click();
  // Five buttons clicked once each; together with the start window this makes the six loaded forms
  // counted below.
  start().samplePapersButton->click();
  start().rubricsButton->click();
  EXPECT_TRUE(quillora.forms().get<essay::AssignmentBuilderWindow>().isVisible());
  EXPECT_TRUE(quillora.forms().get<essay::WorkspaceWindow>().isVisible());
  EXPECT_TRUE(quillora.forms().get<essay::EditorWindow>().isVisible());
  EXPECT_TRUE(quillora.forms().get<essay::WorkedExamplesWindow>().isVisible());
  EXPECT_TRUE(quillora.forms().get<essay::RubricsWindow>().isVisible());
  // A loaded window is brought up again, not loaded afresh.
  quillora.forms().get<essay::EditorWindow>().documentBox->setText("kept");
  // A second click on a loaded window must not reload it, so "kept" survives and the count stays
  // at six.
  start().editorButton->click();
  EXPECT_EQ("kept", quillora.forms().get<essay::EditorWindow>().documentBox->Text());
  EXPECT_EQ(6, quillora.forms().loaded().size());
}

TEST_F(StartWindowTest, TheQuestionPutsTheGettingStartedTextIntoTheEditor) {
  start().editorButton->click();
  quillora.forms().get<essay::EditorWindow>().documentBox->setText("old text");
  // Clicking the question replaces "old text" with the whole getting-started text and leaves the
  // editor shown.
  QTest::mouseClick(start().questionLabel, Qt::LeftButton);
  auto& editor = quillora.forms().get<essay::EditorWindow>();
  EXPECT_EQ(StartWindow::GettingStartedText(), editor.documentBox->Text());
  EXPECT_TRUE(editor.isVisible());
}

}  // namespace
