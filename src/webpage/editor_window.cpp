/*
 * Builds and runs Webloom's main editing window: three captioned fields above a rich text box on a
 * tiled background, with a column of commands beside them. The constructor creates the controls,
 * lays them out and then connects them, and gives the close box holdsWriting together with onExit.
 * Button clicks reach their handlers through one table of member pointers, while the text box's
 * mouse and key events are dispatched to the link handlers. The Webloom object is the shared
 * state: its links hold the author and audio files that AuthorAudioDialog sets and onNew clears.
 */
#include "webpage/editor_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/files/locations.h"
#include "platform/windows/picture.h"
#include "platform/system/runtime_library.h"
#include "shared/about_box.h"
#include "shared/clipboard_handover.h"
#include "shared/small_routines.h"
#include "shared/tile_background.h"
#include "shared/window_rules.h"
#include "webpage/author_audio_dialog.h"
#include "webpage/page_folder.h"

namespace webpage {
namespace {

// Serves both as the window caption and as the title of the New confirmation box.
const QString kCaption = QStringLiteral("Webloom");

QLabel* captionLabel(const QString& caption, const char* name, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  // With an auto-filled background, the label paints its own palette background over the tiled
  // area behind it instead of showing the tile.
  label->setAutoFillBackground(true);
  return label;
}

platform::TextBox* fieldBox(const char* name, QLabel* label, QWidget* parent) {
  auto* box = new platform::TextBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // The box takes its label's text as its accessible name, and as the label's buddy it gets the
  // focus when the label's mnemonic is used.
  box->setAccessibleName(label->text());
  label->setBuddy(box);
  return box;
}

}  // namespace

EditorWindow::EditorWindow(Webloom& program)
    : Form(program), fileDialog(program.runtime()), webloom_(program) {
  setObjectName(QStringLiteral("EditorWindow"));
  setCaption(kCaption);
  // layOut and connectHandlers both use the widgets created here, so this order must hold.
  createControls();
  layOut();
  connectHandlers();
  exitThroughCloseBox([this] { return holdsWriting(); }, [this] { onExit(); });
}

bool EditorWindow::holdsWriting() const {
  // The window counts as holding writing when any of the three fields or the text is non-empty;
  // for example, an author name alone is enough.
  for (const platform::TextBox* box : {titleBarBox, paperTitleBox, authorBox}) {
    if (!box->Text().isEmpty()) return true;
  }
  return !textBox->Text().isEmpty();
}

void EditorWindow::createControls() {
  auto* background = new shared::TiledArea(this);
  background->setTile(platform::SuitePicture(QStringLiteral(":/pictures/tile.png")));
  // Every control below is a child of this tiled area, which layOut later reads back as
  // centralWidget.
  setCentralWidget(background);

  titleBarLabel =
      captionLabel(QStringLiteral("Assignment  (on title bar)"), "titleBarLabel", background);
  titleBarBox = fieldBox("titleBarBox", titleBarLabel, background);
  paperTitleLabel = captionLabel(QStringLiteral("Title                (of the paper)"),
                                 "paperTitleLabel", background);
  paperTitleBox = fieldBox("paperTitleBox", paperTitleLabel, background);
  authorLabel = captionLabel(QStringLiteral("Author"), "authorLabel", background);
  authorBox = fieldBox("authorBox", authorLabel, background);
  linksLabel = captionLabel(QStringLiteral("Links"), "linksLabel", background);
  savePreviewLabel =
      captionLabel(QStringLiteral("Save and Preview"), "savePreviewLabel", background);

  textBox = new platform::RichTextBox(background);
  textBox->setObjectName(QStringLiteral("textBox"));
  textBox->setAccessibleName(QStringLiteral("Text"));
  textBox->setFont(QFont(QStringLiteral("Times New Roman"), 12));

  autoLinkCheck = new QCheckBox(QStringLiteral("Auto-Link Off"), background);
  autoLinkCheck->setObjectName(QStringLiteral("autoLinkCheck"));
  autoLinkCheck->setAutoFillBackground(true);
  newButton = platform::named(new QPushButton(QStringLiteral("New"), background), "newButton");
  openButton = platform::named(new QPushButton(QStringLiteral("Open"), background), "openButton");
  linkButton =
      platform::named(new QPushButton(QStringLiteral("Link To Text"), background), "linkButton");
  saveTextButton = platform::named(new QPushButton(QStringLiteral("Save As Text"), background),
                                   "saveTextButton");
  saveHtmlButton = platform::named(new QPushButton(QStringLiteral("Save As HTML"), background),
                                   "saveHtmlButton");
  exitButton = platform::named(new QPushButton(QStringLiteral("Exit"), background), "exitButton");
  deleteLinkButton = platform::named(new QPushButton(QStringLiteral("Delete Link"), background),
                                     "deleteLinkButton");
  helpButton = platform::named(new QPushButton(QStringLiteral("Help"), background), "helpButton");
  authorAudioButton =
      platform::named(new QPushButton(QStringLiteral("Author Link? Button Link?"), background),
                      "authorAudioButton");
  aboutButton =
      platform::named(new QPushButton(QStringLiteral("About"), background), "aboutButton");
  previewButton =
      platform::named(new QPushButton(QStringLiteral("Preview"), background), "previewButton");
}

void EditorWindow::layOut() {
  auto* fields = new QGridLayout;
  const std::pair<QLabel*, platform::TextBox*> rows[] = {
      {titleBarLabel, titleBarBox}, {paperTitleLabel, paperTitleBox}, {authorLabel, authorBox}};
  int row = 0;
  // row advances after each box, which puts the three pairs on rows 0, 1 and 2, with the labels in
  // column 0.
  for (const auto& [label, box] : rows) {
    fields->addWidget(label, row, 0);
    fields->addWidget(box, row++, 1);
  }

  auto* commands = new QVBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{
           newButton, openButton, linksLabel, linkButton, deleteLinkButton, autoLinkCheck,
           authorAudioButton, savePreviewLabel, saveTextButton, saveHtmlButton, previewButton}) {
    commands->addWidget(widget);
  }
  // The stretch pushes Help, About and Exit to the bottom of the column, apart from the editing
  // commands.
  commands->addStretch();
  for (QWidget* widget : {helpButton, aboutButton, exitButton}) commands->addWidget(widget);

  auto* page = new QGridLayout(centralWidget());
  page->addLayout(fields, 0, 0);
  page->addWidget(textBox, 1, 0);
  // The command column spans both rows, and stretching row 1 and column 0 gives any extra space to
  // the text box.
  page->addLayout(commands, 0, 1, 2, 1);
  page->setRowStretch(1, 1);
  page->setColumnStretch(0, 1);
}

void EditorWindow::connectHandlers() {
  const std::pair<QPushButton*, void (EditorWindow::*)()> buttons[] = {
      {newButton, &EditorWindow::onNew},
      {openButton, &EditorWindow::onOpen},
      {linkButton, &EditorWindow::onLinkToText},
      {saveTextButton, &EditorWindow::onSaveAsText},
      {saveHtmlButton, &EditorWindow::onSaveAsHtml},
      {exitButton, &EditorWindow::onExit},
      {deleteLinkButton, &EditorWindow::onDeleteLink},
      {helpButton, &EditorWindow::onHelp},
      {authorAudioButton, &EditorWindow::onAuthorAudioLinks},
      {aboutButton, &EditorWindow::onAbout},
      {previewButton, &EditorWindow::onPreview},
  };
  for (const auto& [button, handler] : buttons) {
    // The member pointer is captured by value, so each lambda calls the handler of its own row.
    on(button, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
  }
  on(autoLinkCheck, &QCheckBox::clicked, [this] { onAutoLinkToggled(); });
  QObject::connect(textBox, &platform::RichTextBox::MouseUp, this,
                   [this](int, int, double, double) { dispatch([this] { onTextMouseUp(); }); });
  QObject::connect(textBox, &platform::RichTextBox::KeyPress, this, [this](int& keyAscii) {
    dispatch([this, keyAscii] { onTextKeyPress(keyAscii); });
  });
  // KeyDown's key code is passed by reference so that onTextKeyDown can set it to 0 and swallow
  // the key; KeyPress needs only a copy.
  QObject::connect(textBox, &platform::RichTextBox::KeyDown, this, [this](int& keyCode, int shift) {
    dispatch([this, &keyCode, shift] { onTextKeyDown(keyCode, shift); });
  });
}

void EditorWindow::load() {
  FinishCutShortPageSaves();
  // The height worked out while fitting the window is stored on the shared Webloom object, not in
  // this window.
  webloom_.ScreenHeightPixels =
      shared::FitToScreen(*this, shared::FitRule::Standard, webloom_.runtime().screen());
  shared::ReceiveHandOver(webloom_.runtime().clipboard(), *textBox);
}

void EditorWindow::unload(int& /*cancel*/) { shared::MinimizeForm(*this); }

void EditorWindow::onNew() {
  if (webloom_.MsgBox(QStringLiteral("Start a new document?"),
                      platform::vbYesNo | platform::vbQuestion, kCaption) != platform::vbYes) {
    return;
  }
  // The author and audio files are cleared, but the push button caption in links is kept, as are
  // the link numbering and what was last cut or copied.
  webloom_.links.authorLinkFile.clear();
  webloom_.links.audioFile.clear();
  for (platform::TextBox* box : {titleBarBox, paperTitleBox, authorBox}) box->setText(QString());
  textBox->setText(QString());
  titleBarBox->setFocus();
}

void EditorWindow::onAutoLinkToggled() {
  // The check box's text names its current state, so ticking it shows Auto-Link On.
  autoLinkCheck->setText(autoLinkCheck->isChecked() ? QStringLiteral("Auto-Link On")
                                                    : QStringLiteral("Auto-Link Off"));
  textBox->setFocus();
}

void EditorWindow::onTextMouseUp() {
  // With auto-link on, releasing the mouse over a selection of two or more characters starts
  // linking it at once; a single selected character does not.
  if (autoLinkCheck->isChecked() && textBox->SelLength() > 1) onLinkToText();
}

void EditorWindow::onHelp() {
  // A missing sample page or browser is no reason to bother the user.
  webloom_.runtime().shell().openDocument(platform::locations::webPageSampleFile());
}

void EditorWindow::onAuthorAudioLinks() { webloom_.forms().get<AuthorAudioDialog>().Show(); }

void EditorWindow::onAbout() { webloom_.forms().get<shared::AboutBox>().Show(); }

}  // namespace webpage
