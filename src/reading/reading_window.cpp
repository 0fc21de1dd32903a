/*
 * Builds and runs the reading window. The constructor makes the controls, the tool bar, the layout
 * and the handler connections, in that order. load fits the window to the screen, applies the
 * white scheme, restores the saved placement, takes text handed over through the clipboard and
 * shows the window. The owl is created lazily by character() and is placed only after the first
 * draw, at a spot chosen by screen height; it warns at most once if it cannot be heard. Button,
 * tool-bar, key and mouse events go, mostly through dispatch, to the handlers here and to the file
 * and speech handlers defined alongside.
 */
#include "reading/reading_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/character/owl_figure.h"
#include "platform/system/runtime_library.h"
#include "reading/help_window.h"
#include "shared/about_box.h"
#include "shared/clipboard_handover.h"
#include "shared/small_routines.h"
#include "shared/window_rules.h"

namespace reading {
namespace {

// Used both as the window caption and as the caption of the message boxes shown here.
const QString kCaption = QStringLiteral("Voxlet!");
const QString kFinishedSearching = QStringLiteral("Voxlet! has finished searching the document.");
const QString kSilentCharacter = QStringLiteral(
    "Merlin cannot be heard on this computer: no speech voice or sound device was found.\r\n"
    "He will show what he says in his balloon instead.");

// Compared with the key code the search box reports; 13 is the carriage-return code that Enter
// produces.
constexpr int kEnterKey = 13;

// Each colour has equal channels, so the byte order Color expects cannot change how it looks.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0xE0E0E0;
constexpr std::uint32_t kBlack = 0;

// Where the owl stands on screens of the usual heights; on any other it stays at the first.
struct CharacterPlace {
  // Matched exactly against the height FitToScreen returns, not against a range.
  int screenHeight;
  int x;
  int y;
};
// placeCharacter scans every row without stopping, so a height of 1024 moves the owl to (770,
// 600); if two rows shared a height, the later row would win.
constexpr CharacterPlace kCharacterPlaces[] = {
    {768, 645, 475}, {864, 710, 520}, {1024, 770, 600}, {1200, 940, 690}};
// Used when the fitted height matches no row, for example 900 pixels.
constexpr int kCharacterX = 535;
constexpr int kCharacterY = 380;

// Creates a rich text box owned by parent, with an object name and an accessible name so that
// assistive tools can announce it.
platform::RichTextBox* richBox(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* box = new platform::RichTextBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessibleName);
  return box;
}

}  // namespace

// The order matters: layOut arranges widgets that createControls and createToolBar made, and
// connectHandlers needs toolBar and the boxes to exist.
ReadingWindow::ReadingWindow(Voxlet& program)
    : Form(program), fileDialog(program.runtime()), voxlet_(program) {
  setObjectName(QStringLiteral("ReadingWindow"));
  setCaption(kCaption);
  createControls();
  createToolBar();
  layOut();
  connectHandlers();
  // The first callable tells exitThroughCloseBox whether the text box holds any text; the second
  // runs onExit with its Yes/No question.
  exitThroughCloseBox([this] { return !textBox->Text().isEmpty(); }, [this] { onExit(); });
}

ReadingWindow::~ReadingWindow() = default;

// Every control goes on one central page widget, which layOut later gives its layout.
void ReadingWindow::createControls() {
  auto* page = new QWidget(this);
  setCentralWidget(page);
  // A definition reads like the text it explains, in the same face and size.
  const QFont reading(QStringLiteral("Arial"), 14);
  textBox = richBox("textBox", QStringLiteral("Text"), page);
  textBox->setFont(reading);
  definitionBox = richBox("definitionBox", QStringLiteral("Definition"), page);
  definitionBox->setFont(reading);
  searchBox = richBox("searchBox", QStringLiteral("Find"), page);
  // Two lines of the font high, so one line of search term fits with room; NoWrap keeps a long
  // term on a single line.
  searchBox->setFixedHeight(searchBox->fontMetrics().height() * 2);
  searchBox->setLineWrapMode(QTextEdit::NoWrap);
  findButton = platform::named(new QPushButton(QStringLiteral("Find"), page), "findButton");
  nextButton = platform::named(new QPushButton(QStringLiteral("Next"), page), "nextButton");
  speechButton =
      platform::named(new QPushButton(QString::fromLatin1(kSpeechOnCaption), page), "speechButton");
  readButton = platform::named(new QPushButton(QStringLiteral("Read"), page), "readButton");
  stopButton = platform::named(new QPushButton(QStringLiteral("Stop"), page), "stopButton");
  aboutButton = platform::named(new QPushButton(QStringLiteral("About"), page), "aboutButton");
  backgroundFrame = new QGroupBox(QStringLiteral("Background"), page);
  backgroundFrame->setObjectName(QStringLiteral("backgroundFrame"));
  whiteOption = new QRadioButton(QStringLiteral("White"), backgroundFrame);
  whiteOption->setObjectName(QStringLiteral("whiteOption"));
  greyOption = new QRadioButton(QStringLiteral("Grey"), backgroundFrame);
  greyOption->setObjectName(QStringLiteral("greyOption"));
  blackOption = new QRadioButton(QStringLiteral("Black"), backgroundFrame);
  blackOption->setObjectName(QStringLiteral("blackOption"));
  pictureLabel = new QLabel(page);
  pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
  pictureLabel->setAccessibleName(QStringLiteral("Picture"));
  pictureLabel->setAlignment(Qt::AlignCenter);
  pictureLabel->setMinimumSize(120, 100);
  pictureLabel->setFrameShape(QFrame::StyledPanel);
  // Both filters feed eventFilter: a click on the definition hides it, and a click on the picture
  // shows it again. The viewport is filtered because a scrolling text box receives its mouse
  // events there.
  pictureLabel->installEventFilter(this);
  definitionBox->viewport()->installEventFilter(this);

  // Three panels: the status text, then the date and time, which read the runtime's clock.
  statusBar = new platform::StatusBar(this);
  statusBar->setObjectName(QStringLiteral("statusBar"));
  statusBar->setClock(&voxlet_.runtime().clock());
  statusBar->addPanel(platform::StatusBar::PanelStyle::Text, QStringLiteral("Status"));
  statusBar->addPanel(platform::StatusBar::PanelStyle::Date);
  statusBar->addPanel(platform::StatusBar::PanelStyle::Time);
  setStatusBar(statusBar);
}

void ReadingWindow::createToolBar() {
  toolBar = new platform::ToolBar(this);
  toolBar->setObjectName(QStringLiteral("toolBar"));
  // addButton receives each key twice, plus a tip; onToolButton matches the same keys, so "Save"
  // runs onSave even though its tip reads Save As.
  const std::pair<const char*, const char*> buttons[] = {
      {"New", "New"}, {"Open", "Open"},   {"Save", "Save As"}, {"Print", "Print"},
      {"Font", "Font"}, {"Help", "Help"}, {"Exit", "Exit"}};
  for (const auto& [key, tip] : buttons) {
    toolBar->addButton(QString::fromLatin1(key), QString::fromLatin1(key), QString::fromLatin1(tip));
  }
  addToolBar(toolBar);
}

void ReadingWindow::layOut() {
  // Radio buttons sharing the group box exclude each other by Qt's default.
  auto* schemes = new QVBoxLayout(backgroundFrame);
  for (QRadioButton* option : {whiteOption, greyOption, blackOption}) schemes->addWidget(option);

  // The reading commands sit under the text; the owl stands beside it, over the picture side.
  auto* commands = new QHBoxLayout;
  for (QPushButton* button : {speechButton, readButton, stopButton}) commands->addWidget(button);
  commands->addSpacing(24);
  // Stretch 1 gives the search box the spare width of the row.
  commands->addWidget(searchBox, 1);
  commands->addWidget(findButton);
  commands->addWidget(nextButton);
  auto* reading = new QVBoxLayout;
  reading->addWidget(textBox, 1);
  reading->addLayout(commands);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(backgroundFrame);
  bottom->addStretch();
  bottom->addWidget(aboutButton, 0, Qt::AlignBottom);
  // Kept as a member so that placeCharacter can later insert a spacer into this column.
  sideColumn_ = new QVBoxLayout;
  QBoxLayout* side = sideColumn_;
  side->addWidget(definitionBox, 1);
  side->addWidget(pictureLabel, 1);
  side->addLayout(bottom);

  // Stretches of 2 and 1 give the text two thirds of the width and the side column one third.
  auto* page = new QHBoxLayout(centralWidget());
  page->addLayout(reading, 2);
  page->addLayout(side, 1);
}

void ReadingWindow::connectHandlers() {
  // The five command buttons share one connection pattern through member-function pointers.
  const std::pair<QPushButton*, void (ReadingWindow::*)()> buttons[] = {
      {findButton, &ReadingWindow::onFind},       {nextButton, &ReadingWindow::onNext},
      {speechButton, &ReadingWindow::ToggleSpeech}, {readButton, &ReadingWindow::ReadParagraph},
      {stopButton, &ReadingWindow::onStop},
  };
  for (const auto& [button, handler] : buttons) {
    on(button, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
  }
  on(aboutButton, &QPushButton::clicked, [this] { voxlet_.forms().get<shared::AboutBox>().Show(); });
  on(whiteOption, &QRadioButton::clicked, [this] { onWhite(); });
  on(greyOption, &QRadioButton::clicked, [this] { onGrey(); });
  on(blackOption, &QRadioButton::clicked, [this] { onBlack(); });
  // Tool-bar clicks are deferred through dispatch rather than run inside the signal.
  QObject::connect(toolBar, &platform::ToolBar::ButtonClick, this,
                   [this](const QString& key) { dispatch([this, key] { onToolButton(key); }); });
  // Enter in the search box is a search, never a line break inside the term.
  QObject::connect(searchBox, &platform::RichTextBox::KeyPress, this, [this](int& keyAscii) {
    if (keyAscii != kEnterKey) return;
    // Zeroing the key through the reference swallows it, so no line break reaches the term; the
    // search then runs later through dispatch.
    keyAscii = 0;
    dispatch([this] { onFind(); });
  });
  // Releasing the mouse in the text box speaks the selection just made; the four position
  // arguments are ignored.
  QObject::connect(textBox, &platform::RichTextBox::MouseUp, this,
                   [this](int, int, double, double) { dispatch([this] { SpeakSelection(); }); });
}

// Only mouse releases on the two filtered objects act, and both actions are deferred. Every event
// still passes on to Form's filter, so none is consumed here.
bool ReadingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == definitionBox->viewport()) dispatch([this] { definitionBox->hide(); });
    if (watched == pictureLabel) dispatch([this] { definitionBox->show(); });
  }
  return Form::eventFilter(watched, event);
}

void ReadingWindow::load() {
  // The fitted height is stored on the program for other windows and is also handed to
  // placeCharacter.
  const int height =
      shared::FitToScreen(*this, shared::FitRule::ReadingMain, voxlet_.runtime().screen());
  voxlet_.ScreenHeightPixels = height;
  // setChecked does not emit clicked, so onWhite must be called explicitly for the white colours
  // to apply.
  whiteOption->setChecked(true);
  onWhite();
  SpeechOn = true;
  shared::ApplyWindowPlacement(
      *this,
      shared::ReadWindowPlacement(voxlet_.runtime().userSettings(), voxlet_.title(),
                                  voxlet_.runtime().screen()),
      false);
  // Clipboard hand-over fills the text box before the window is shown.
  shared::ReceiveHandOver(voxlet_.runtime().clipboard(), *textBox);
  Show();
  // The owl comes, greets, and may warn that it cannot be heard, once the window is on the screen.
  afterFirstDrawn([this, height] { placeCharacter(height); });
}

// The first call creates the owl, connects it and loads it; later calls return the same object.
// The load result is kept so that placeCharacter can warn, and a later loss of speech reaches
// warnSilentCharacter through dispatch.
platform::SpeakingCharacter& ReadingWindow::character() {
  if (!character_) {
    character_ = voxlet_.runtime().createCharacter();
    QObject::connect(character_.get(), &platform::SpeakingCharacter::speechUnavailable, this,
                     [this] { dispatch([this] { warnSilentCharacter(); }); });
    characterLoaded_ =
        character_->load(QString::fromLatin1(platform::SpeakingCharacter::kOwl));
  }
  return *character_;
}

void ReadingWindow::placeCharacter(int screenHeightPixels) {
  int x = kCharacterX;
  int y = kCharacterY;
  for (const CharacterPlace& place : kCharacterPlaces) {
    if (place.screenHeight == screenHeightPixels) {
      x = place.x;
      y = place.y;
    }
  }
  const QRect screenArea = voxlet_.runtime().screen().availableGeometry();
  // A screen that leaves the owl no room beside the window: the window gives it a place between
  // the definition and the picture, where it covers no control.
  if (screenArea.width() - frameGeometry().width() < platform::owlSize().width()) {
    // Index 1 puts the spacer after the definition box and before the picture. Activating the
    // layout applies it at once, before the owl moves.
    sideColumn_->insertSpacing(1, platform::owlSize().height());
    centralWidget()->layout()->activate();
  }
  platform::SpeakingCharacter& owl = character();
  owl.serve(*this, screenArea);
  owl.MoveTo(x, y);
  owl.Show();
  owl.Play(QStringLiteral("Greet"));
  owl.Play(QStringLiteral("RestPose"));
  owl.Speak(QStringLiteral("Let's read!"));
  // Raised for a failed load as well as for missing speech; warnSilentCharacter itself limits the
  // warning to once.
  if (!characterLoaded_ || !owl.speechAvailable()) warnSilentCharacter();
}

void ReadingWindow::warnSilentCharacter() {
  // Once is enough: the owl goes on showing what it would say.
  if (warnedSilent_) return;
  // The flag is set before the message box, so a request arriving while the box is open finds it
  // already set.
  warnedSilent_ = true;
  voxlet_.MsgBox(kSilentCharacter, platform::vbExclamation, kCaption);
}

// Walks the loaded windows from last to first and unloads every one except this window, then saves
// this window's placement for the next load. cancel is never set, so unloading is not refused
// here.
void ReadingWindow::unload(int& /*cancel*/) {
  const QList<platform::Form*> loaded = voxlet_.forms().loaded();
  for (auto window = loaded.crbegin(); window != loaded.crend(); ++window) {
    if (*window != this) voxlet_.forms().unload(**window);
  }
  shared::SaveWindowPlacement(*this, voxlet_.runtime().userSettings(), voxlet_.title());
  shared::MinimizeForm(*this);
}

void ReadingWindow::onToolButton(const QString& key) {
  // Maps each tool-bar key to its handler; the Font key runs ChooseTextFont.
  platform::RunToolCommand(key, {{"New", [this] { onNew(); }},
                                 {"Open", [this] { onOpen(); }},
                                 {"Save", [this] { onSave(); }},
                                 {"Print", [this] { onPrint(); }},
                                 {"Font", [this] { ChooseTextFont(); }},
                                 {"Help", [this] { onHelp(); }},
                                 {"Exit", [this] { onExit(); }}});
}

void ReadingWindow::onHelp() {
  voxlet_.forms().get<HelpWindow>().Show();
  // The owl leaves at once, not after what it is still reading.
  character().Stop();
  character().Hide();
}

void ReadingWindow::onExit() {
  // Gone before the question, not after what it is still reading.
  character().Stop();
  character().Hide();
  // Unload runs only on Yes; No leaves the window open with the owl hidden.
  if (voxlet_.MsgBox(QStringLiteral("Exit?"), platform::vbYesNo | platform::vbQuestion) ==
      platform::vbYes) {
    Unload();
  }
}

// Searches from the start and accepts any position of 0 or more.
void ReadingWindow::onFind() { showSearchResult(textBox->Find(searchBox->Text(), 0), 0); }

// Continues one past the last hit. With least 1, a hit at 0 counts as the end of the search.
void ReadingWindow::onNext() { showSearchResult(textBox->Find(searchBox->Text(), FoundAt + 1), 1); }

// FoundAt keeps the position whether or not it counts, and Next starts from FoundAt + 1. A
// position below least shows the finished message and selects the term so it can be retyped.
void ReadingWindow::showSearchResult(int position, int least) {
  FoundAt = position;
  if (FoundAt < least) {
    voxlet_.MsgBox(kFinishedSearching, platform::vbOKOnly);
    searchBox->setFocus();
    searchBox->selectAll();
    return;
  }
  textBox->setFocus();
}

void ReadingWindow::applyScheme(std::uint32_t back, std::uint32_t text) {
  // The scheme is only how the screen shows the text: the words keep their own colours, so that
  // a save or a print gives them as a word processor shows them.
  for (platform::RichTextBox* box : {textBox, definitionBox, searchBox}) {
    box->setShownColours(platform::rtl::Color(back), platform::rtl::Color(text));
    // Each box's caret returns to the start once its colours change.
    box->setSelStart(0);
  }
  // Showing the definition box undoes any hide caused by a click on it.
  definitionBox->show();
}

void ReadingWindow::onWhite() { applyScheme(kWhite, kBlack); }
void ReadingWindow::onGrey() { applyScheme(kGrey, kBlack); }

void ReadingWindow::onBlack() {
  applyScheme(kBlack, kWhite);
  // Only the black scheme moves focus to the definition box.
  definitionBox->setFocus();
}

// Called after a document opens and after a font change, so the black scheme is reapplied over the
// new text; white and grey are left untouched.
void ReadingWindow::reapplyBlack() {
  if (blackOption->isChecked()) onBlack();
}

}  // namespace reading
