/*
 * Builds the free-form editor: a tiled background holding the document box with Undo and Redo
 * buttons beneath, a menu bar, a toolbar, and handlers for the box's signals. Menu entries,
 * toolbar keys, key-down shortcuts and the right-click menu all lead to the same handlers, so a
 * command acts alike from each. Toolbar clicks, key-downs and mouse-ups run through dispatch, and
 * each change to the box's document reaches noteBoxChange with where it happened and how much it
 * removed and added. load must follow construction: it fits and shows the window, fills the box,
 * then switches RecordChanges on.
 */
#include "essay/editor_window.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>
#include <functional>

#include "essay/worked_examples_window.h"
#include "essay/rubrics_window.h"
#include "platform/system/clipboard.h"
#include "shared/about_box.h"
#include "shared/rich_edit.h"
#include "shared/tile_background.h"
#include "shared/window_rules.h"

namespace essay {
namespace {

const QString kCaption = QStringLiteral("Quillora Editor");
// Mouse button code onDocumentMouseUp compares against; any other button is ignored.
constexpr int kRightButton = 2;
// Alignment values the Left and Center toolbar keys pass to setSelectionAlignment.
constexpr int kLeft = 0;
constexpr int kCentre = 2;

// Lines of a help message; an empty line stands for an empty line, and each break is a CR alone.
QString helpText(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

// Shown by How To (F1) in a message box; for example {"A", "", "B"} joins to "A\r\rB", so the
// empty entry becomes a blank line.
const QString kHowTo = helpText({
    QStringLiteral("Open an Assignment"),
    QString(),
    QStringLiteral("1. Press CTRL-O or Press the Open button."),
    QStringLiteral("2. Go to the folder where your assignment is located."),
    QStringLiteral("3. Select your assignment."),
    QStringLiteral("    (Remember that Quillora can work with both text and rich text files. This means"),
    QStringLiteral("    if you are trying to open a file and do not see it, it may have been saved as the other file"),
    QStringLiteral("    type. Check this by selecting the other file type in the drop-down box of the open"),
    QStringLiteral("    dialog.)"),
    QString(),
    QStringLiteral("Save an Assignment"),
    QString(),
    QStringLiteral("1. Press CTRL-S or the Save As button."),
    QStringLiteral("2. Give the file a new name. If you want to replace the old version of this file with the"),
    QStringLiteral("    current one, give it the same name."),
    QStringLiteral("3. Remember, text files are plain. Rich text files can have different fonts, colors, etc."),
});

// Shown the same way by the Checklist entry (F5).
const QString kChecklist = helpText({
    QStringLiteral("A well written assignment will do several things."),
    QString(),
    QStringLiteral("1. The paper will have one central idea.  The paper will stay on topic."),
    QStringLiteral("2. The paper will have a beginning, a middle, and an end."),
    QStringLiteral("3. The paper will flow naturally from one topic to another."),
    QStringLiteral("4. Each part of the paper will supply details and/or examples that help the reader understand."),
    QStringLiteral("5. The paper will be free of errors in spelling, punctuation, and grammar."),
});

}  // namespace

// The order matters: selection changes wired in connectBox run onSelectionChange, which sets
// cutAction, copyAction and pasteAction, so createMenus must come first, and both need documentBox
// and undoButton from createControls.
EditorWindow::EditorWindow(Quillora& program)
    : Form(program), fileDialog(program.runtime()), quillora_(program), store_(program.store) {
  setObjectName(QStringLiteral("EditorWindow"));
  setCaption(kCaption);
  createControls();
  createMenus();
  createToolBar();
  connectBox();
  // The close box is given holdsWriting to tell whether there is text, and onExit, which asks
  // before unloading.
  exitThroughCloseBox([this] { return holdsWriting(); }, [this] { onExit(); });
}

// Any character, even a lone space or line break, counts as writing.
bool EditorWindow::holdsWriting() const { return !documentBox->Text().isEmpty(); }

void EditorWindow::createControls() {
  auto* background = new shared::TiledArea(this);
  background->setTile(QPixmap(QStringLiteral(":/pictures/tile.png")));
  documentBox = new platform::RichTextBox(background);
  documentBox->setObjectName(QStringLiteral("documentBox"));
  documentBox->setAccessibleName(QStringLiteral("Document"));
  documentBox->setFont(QFont(QStringLiteral("Times New Roman"), 12));
  undoButton = new QPushButton(QStringLiteral("Undo"), background);
  undoButton->setObjectName(QStringLiteral("undoButton"));
  redoButton = new QPushButton(QStringLiteral("Redo"), background);
  redoButton->setObjectName(QStringLiteral("redoButton"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(undoButton);
  buttons->addWidget(redoButton);
  buttons->addStretch();
  auto* page = new QVBoxLayout(background);
  // Stretch factor 1 gives the box all spare height; the stretch after the buttons keeps them at
  // the left.
  page->addWidget(documentBox, 1);
  page->addLayout(buttons);
  setCentralWidget(background);

  // The Edit menu's Undo entry clicks undoButton, so menu and button undo go through this same
  // connection.
  on(undoButton, &QPushButton::clicked, [this] { Undo(); });
  on(redoButton, &QPushButton::clicked, [this] { Redo(); });
}

void EditorWindow::createMenus() {
  // Each menu member is paired with its object name and title, and the loop fills the members
  // before addMenuEntries uses them.
  const std::pair<QMenu**, std::pair<const char*, QString>> menus[] = {
      {&fileMenu, {"fileMenu", QStringLiteral("&File")}},
      {&editMenu, {"editMenu", QStringLiteral("&Edit")}},
      {&colorMenu, {"colorMenu", QStringLiteral("&Color")}},
      {&exportMenu, {"exportMenu", QStringLiteral("&Export")}},
      {&helpMenu, {"helpMenu", QStringLiteral("&Help")}},
  };
  for (const auto& [menu, naming] : menus) {
    *menu = menuBar()->addMenu(naming.second);
    (*menu)->setObjectName(QString::fromLatin1(naming.first));
  }

  // Each entry names its menu, the action member, object name, title, shortcut and handler; an
  // entry with no member, title or handler is a separator. Ctrl+S and the toolbar's Save both end
  // in onSaveAs.
  addMenuEntries({
      {fileMenu, &newAction, "newAction", QStringLiteral("&New"), {}, [this] { NewDocument(); }},
      {fileMenu, &openAction, "openAction", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenDocument(); }},
      {fileMenu, nullptr, "fileSeparator1", {}, {}, {}},
      {fileMenu, &saveAsAction, "saveAsAction", QStringLiteral("Save As"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { onSaveAs(); }},
      {fileMenu, &printAction, "printAction", QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { onPrint(); }},
      {fileMenu, &fontAction, "fontAction", QStringLiteral("Font"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { onFont(); }},
      {fileMenu, nullptr, "fileSeparator2", {}, {}, {}},
      {fileMenu, &exitAction, "exitAction", QStringLiteral("E&xit"), {}, [this] { onExit(); }},
      {editMenu, &undoAction, "undoAction", QStringLiteral("Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace), [this] { undoButton->click(); }},
      {editMenu, nullptr, "editSeparator", {}, {}, {}},
      {editMenu, &cutAction, "cutAction", QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { onCut(); }},
      {editMenu, &copyAction, "copyAction", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { onCopy(); }},
      {editMenu, &pasteAction, "pasteAction", QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { onPaste(); }},
      {colorMenu, &redAction, "redAction", QStringLiteral("Red"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { setSelectionColour(0xFF); }},
      {colorMenu, &greenAction, "greenAction", QStringLiteral("Green"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { setSelectionColour(0x7800); }},
      {colorMenu, &blueAction, "blueAction", QStringLiteral("Blue"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { setSelectionColour(0xFF0000); }},
      {colorMenu, &blackAction, "blackAction", QStringLiteral("Black"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { setSelectionColour(0x0); }},
      {exportMenu, &exportToVoxletAction, "exportToVoxletAction", QStringLiteral("Export To Voxlet"), QKeySequence(Qt::Key_F8), [this] { onExportToVoxlet(); }},
      {exportMenu, &exportToWebloomAction, "exportToWebloomAction", QStringLiteral("Export To Webloom"), QKeySequence(Qt::Key_F9), [this] { onExportToWebloom(); }},
      {helpMenu, &howToAction, "howToAction", QStringLiteral("How To..."), QKeySequence(Qt::Key_F1), [this] { showHelp(kHowTo); }},
      {helpMenu, nullptr, "helpSeparator1", {}, {}, {}},
      {helpMenu, &checklistAction, "checklistAction", QStringLiteral("Checklist"), QKeySequence(Qt::Key_F5), [this] { showHelp(kChecklist); }},
      {helpMenu, &sampleEssaysAction, "sampleEssaysAction", QStringLiteral("Sample Essays"), QKeySequence(Qt::Key_F6), [this] { showSampleEssays(); }},
      {helpMenu, &scoringRubricAction, "scoringRubricAction", QStringLiteral("Scoring Rubric"), QKeySequence(Qt::Key_F7), [this] { showScoringRubric(); }},
      {helpMenu, nullptr, "helpSeparator2", {}, {}, {}},
      {helpMenu, &aboutAction, "aboutAction", QStringLiteral("About"), {}, [this] { showAbout(); }},
  });
  // The clipboard may have changed since the caret last moved.
  on(editMenu, &QMenu::aboutToShow, [this] { onSelectionChange(); });
}

void EditorWindow::createToolBar() {
  toolBar = new platform::ToolBar(this);
  toolBar->setObjectName(QStringLiteral("toolBar"));
  // Five groups of fourteen keys: a separator goes in before every group but the first, since the
  // bar is empty only before the first, giving four separators.
  const QStringList groups[] = {
      {QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Print"), QStringLiteral("Font")},
      {QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste")},
      {QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Underline")},
      {QStringLiteral("Left"), QStringLiteral("Center")},
      {QStringLiteral("Examples"), QStringLiteral("Exit")},
  };
  for (const QStringList& group : groups) {
    if (toolBar->count() > 0) toolBar->addSeparatorButton();
    for (const QString& key : group) {
      // The Save key gets "Save As" as its second argument while keeping the key "Save" that
      // onToolButton matches.
      toolBar->addButton(key, key == QLatin1String("Save") ? QStringLiteral("Save As") : key);
    }
  }
  addToolBar(toolBar);
  // The key is captured by value, so the dispatched call holds its own copy.
  QObject::connect(toolBar, &platform::ToolBar::ButtonClick, this, [this](const QString& key) {
    dispatch([this, key] { onToolButton(key); });
  });
}

void EditorWindow::connectBox() {
  // The position and the counts of characters removed and added, as QTextDocument reports them, go
  // unchanged to noteBoxChange.
  QObject::connect(documentBox->document(), &QTextDocument::contentsChange, this,
                   [this](int position, int removed, int added) {
                     noteBoxChange(position, removed, added);
                   });
  on(documentBox, &platform::RichTextBox::Change, [this] { onDocumentChange(); });
  on(documentBox, &platform::RichTextBox::SelChange, [this] { onSelectionChange(); });
  QObject::connect(documentBox, &platform::RichTextBox::KeyDown, this,
                   [this](int& keyCode, int shift) {
                     dispatch([this, &keyCode, shift] { onDocumentKeyDown(keyCode, shift); });
                   });
  QObject::connect(documentBox, &platform::RichTextBox::MouseUp, this,
                   [this](int button, int shift, double x, double y) {
                     // Mouse-up arguments are copied into the dispatched call.
                     dispatch([=, this] { onDocumentMouseUp(button, shift, x, y); });
                   });
}

void EditorWindow::load() {
  // The height FitToScreen reports is kept in the store.
  store_.ScreenHeightPixels =
      shared::FitToScreen(*this, shared::FitRule::Standard, quillora_.runtime().screen());
  // Shown before the text goes in; RecordChanges is still false here, so filling the box records
  // nothing, and onDocumentChange is then called once by hand.
  Show();
  documentBox->setTextRTF(store_.EditorRTF);
  // The text handed in is the oldest snapshot: undo goes back to it and no further.
  RecordChanges = true;
  onDocumentChange();
}

void EditorWindow::onSelectionChange() {
  // While RecordChanges is false, during setup and Undo or Redo, the actions keep their last
  // state.
  if (!RecordChanges) return;
  // Cut and Copy need a selection; Paste needs text on the clipboard, looked up again each time
  // the Edit menu opens.
  const bool selected = documentBox->SelLength() != 0;
  cutAction->setEnabled(selected);
  copyAction->setEnabled(selected);
  pasteAction->setEnabled(quillora_.runtime().clipboard().HasText());
}

void EditorWindow::onDocumentKeyDown(int& keyCode, int shift) {
  // The three handlers go in cut, copy, paste order, so shortcuts typed in the box run the same
  // commands as the menu.
  shared::RunClipboardShortcut(keyCode, shift, {[this] { onCut(); },
                                                [this] { onCopy(); },
                                                [this] { onPaste(); }});
}

void EditorWindow::onDocumentMouseUp(int button, int /*shift*/, double /*x*/, double /*y*/) {
  // Only the right button opens the Edit menu at the pointer, the same menu as the bar's, so its
  // enabled entries match.
  if (button != kRightButton) return;
  quillora_.runtime().interaction().popupMenu(*editMenu, QCursor::pos());
}

void EditorWindow::onToolButton(const QString& key) {
  // Keys match those createToolBar adds; Save leads to onSaveAs and Examples to the same sample
  // essays as F6.
  platform::RunToolCommand(key, {
      {"Open", [this] { OpenDocument(); }},
      {"Save", [this] { onSaveAs(); }},
      {"Print", [this] { onPrint(); }},
      {"Font", [this] { onFont(); }},
      {"Cut", [this] { onCut(); }},
      {"Copy", [this] { onCopy(); }},
      {"Paste", [this] { onPaste(); }},
      {"Bold", [this] { ToggleBold(); }},
      {"Italic", [this] { ToggleItalic(); }},
      {"Underline", [this] { ToggleUnderline(); }},
      {"Left", [this] { setSelectionAlignment(kLeft); }},
      {"Center", [this] { setSelectionAlignment(kCentre); }},
      {"Examples", [this] { showSampleEssays(); }},
      {"Exit", [this] { onExit(); }},
  });
}

void EditorWindow::onExit() {
  // Unload runs only on Yes; menu Exit, toolbar Exit and the close box are all handed this method.
  if (quillora_.MsgBox(QStringLiteral("Exit Editor?"), platform::vbYesNo | platform::vbQuestion,
                       QStringLiteral("Editor")) == platform::vbYes) {
    Unload();
  }
}

void EditorWindow::showHelp(const QString& text) {
  quillora_.MsgBox(text, platform::vbInformation, QStringLiteral("Quillora"));
}

void EditorWindow::showSampleEssays() {
  // The kTabSelect tab is chosen on every call, before Show, whichever tab was open last.
  WorkedExamplesWindow& examples = quillora_.forms().get<WorkedExamplesWindow>();
  examples.exampleTabs->setCurrentIndex(kTabSelect);
  examples.Show();
}

// The window of that type comes from the program's forms and is then shown.
void EditorWindow::showScoringRubric() { quillora_.forms().get<RubricsWindow>().Show(); }

void EditorWindow::showAbout() { quillora_.forms().get<shared::AboutBox>().Show(); }

}  // namespace essay
