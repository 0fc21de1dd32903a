// One keystroke in each program's main text box, in its window with its handlers, shown and drawn
// as the user sees it, at the limits the boxes keep: in the middle of the longest text of
// ordinary paragraphs, in the middle of the longest text of the longest paragraphs, and at the
// end of the longest run of letters. Each must stay under 50 ms, so typing keeps up with the user.
#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "essay/editor_window.h"
#include "essay/quillora.h"
#include "essay/workspace_window.h"
#include "platform/character/speaking_character.h"
#include "platform/printing/qt_printer.h"
#include "platform/system/desktop_services.h"
#include "platform/system/runtime.h"
#include "platform/text/richtextbox.h"
#include "platform/text/text_limits.h"
#include "platform/windows/qt_interaction.h"
#include "reading/reading_window.h"
#include "reading/voxlet.h"
#include "support/bench_main.h"
#include "webpage/editor_window.h"
#include "webpage/webloom.h"

namespace {

using platform::textlimits::kMaxCharacters;
using platform::textlimits::kMaxParagraph;
using platform::textlimits::kMaxRun;

constexpr double kTarget = 0.05;

// Voxlet!'s owl stands by silently: the keystrokes, not the voice, are measured.
class SilentOwl : public platform::SpeakingCharacter {
 public:
  bool load(const QString&) override { return true; }
  void Show() override {}
  void Hide() override {}
  void MoveTo(int, int) override {}
  void serve(QWidget&, const QRect&) override {}
  int Play(const QString&) override { return ++requests_; }
  int Speak(const QString&) override { return ++requests_; }
  void Stop() override {}
  int BalloonStyle() const override { return kTextBalloon; }
  void SetBalloonStyle(int) override {}
  bool speechAvailable() const override { return true; }

 private:
  int requests_ = 0;
};

class SilentOwls : public platform::CharacterFactory {
 public:
  std::unique_ptr<platform::SpeakingCharacter> create() override {
    return std::make_unique<SilentOwl>();
  }
};

std::unique_ptr<platform::Runtime> desktopWithSilentOwls() {
  return std::make_unique<platform::Runtime>(
      std::make_unique<platform::QtInteraction>(), std::make_unique<platform::QtScreen>(),
      std::make_unique<platform::SystemClock>(), std::make_unique<platform::SystemRandom>(),
      std::make_unique<platform::DesktopShell>(), std::make_unique<platform::QtPrinter>(),
      nullptr, std::make_unique<SilentOwls>());
}

// A program with the window that holds its main text box, shown; gone with the benchmark.
struct ShownBox {
  std::unique_ptr<platform::Runtime> runtime = desktopWithSilentOwls();
  std::unique_ptr<platform::Program> program;
  std::unique_ptr<QWidget> bare;  // a box in no program's window
  platform::RichTextBox* box = nullptr;
};

template <class Program, class Window>
ShownBox programBox(platform::RichTextBox* Window::*member) {
  ShownBox shown;
  auto program = std::make_unique<Program>(*shown.runtime);
  Window& window = program->forms().template get<Window>();
  window.show();
  shown.box = window.*member;
  shown.box->setLocked(false);  // the workspace unlocks its box at the first writing step
  shown.program = std::move(program);
  return shown;
}

ShownBox bareBox() {
  ShownBox shown;
  auto box = std::make_unique<platform::RichTextBox>();
  box->resize(760, 500);
  box->show();
  shown.box = box.get();
  shown.bare = std::move(box);
  return shown;
}

const struct {
  const char* name;
  ShownBox (*make)();
} kBoxes[] = {
    {"bareBox", bareBox},
    {"quilloraEditor", [] { return programBox<essay::Quillora>(&essay::EditorWindow::documentBox); }},
    {"quilloraParagraphBox",
     [] { return programBox<essay::Quillora>(&essay::WorkspaceWindow::paragraphBox); }},
    {"webloomTextBox", [] { return programBox<webpage::Webloom>(&webpage::EditorWindow::textBox); }},
    {"voxletReadingBox",
     [] { return programBox<reading::Voxlet>(&reading::ReadingWindow::textBox); }},
};

// Paragraphs of words of `paragraphLength` characters each, CR LF between them, as long as the
// box takes; the caret in the middle of the middle paragraph.
struct Text {
  QString windowsText;
  int caret = 0;
};

Text paragraphsOf(qsizetype paragraphLength) {
  const QString words = QStringLiteral(
      "The students wrote about their town, its museums and parks, which they visited in spring, "
      "and about the river that runs through it. ");
  QString paragraph;
  while (paragraph.size() < paragraphLength) paragraph += words;
  paragraph.truncate(paragraphLength);
  const qsizetype count = (kMaxCharacters + 2) / (paragraphLength + 2);
  Text text;
  text.windowsText.reserve(count * (paragraphLength + 2));
  for (qsizetype i = 0; i < count; ++i) {
    if (i > 0) text.windowsText += QStringLiteral("\r\n");
    text.windowsText += paragraph;
  }
  text.caret = int(count / 2 * (paragraphLength + 2) + paragraphLength / 2);
  return text;
}

Text longestRun() { return {QString(kMaxRun - 1, u'x'), int(kMaxRun - 1)}; }

const struct {
  const char* name;
  Text (*make)();
} kTexts[] = {
    {"ordinaryParagraphs", [] { return paragraphsOf(400); }},
    {"longestParagraphs", [] { return paragraphsOf(kMaxParagraph - 1); }},
    {"longestRun", longestRun},
};

void press(platform::RichTextBox& box, int key, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&box, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&box, &up);
  box.viewport()->repaint();
  QCoreApplication::processEvents();  // what the handlers left for later
}

void placeText(platform::RichTextBox& box, const Text& text) {
  box.setText(text.windowsText);
  box.setSelStart(text.caret);
  box.setFocus();
  box.ensureCursorVisible();
  box.viewport()->repaint();
  QCoreApplication::processEvents();
}

// Odd keystrokes type a letter, even ones take it out again.
void keystroke(benchmark::State& state, ShownBox (*makeBox)(), Text (*makeText)()) {
  ShownBox shown = makeBox();
  const Text text = makeText();
  placeText(*shown.box, text);
  const qsizetype length = shown.box->Text().size();
  bool typing = true;
  for (auto _ : state) {
    if (typing) {
      press(*shown.box, Qt::Key_Y, QStringLiteral("y"));
    } else {
      press(*shown.box, Qt::Key_Backspace);
    }
    typing = !typing;
  }
  if (shown.box->Text().size() != length) state.SkipWithError("the box did not keep the text");
}

// A letter more than the longest run is refused: typed, measured and taken back.
void refusedKeystrokeAtTheEndOfTheLongestRun(benchmark::State& state) {
  ShownBox shown = bareBox();
  placeText(*shown.box, {QString(kMaxRun, u'x'), int(kMaxRun)});
  for (auto _ : state) press(*shown.box, Qt::Key_Y, QStringLiteral("y"));
  if (shown.box->Text().size() != kMaxRun) state.SkipWithError("the box took a longer run");
}
BENCHMARK(refusedKeystrokeAtTheEndOfTheLongestRun)->Unit(benchmark::kMillisecond)->Iterations(20);

std::string keystrokeName(const char* box, const char* text) {
  return std::string("keystroke/") + box + "/" + text;
}

bench_support::Fixture registerKeystrokes() {
  for (const auto& box : kBoxes) {
    for (const auto& text : kTexts) {
      const auto makeBox = box.make;
      const auto makeText = text.make;
      benchmark::RegisterBenchmark(keystrokeName(box.name, text.name).c_str(),
                                   [=](benchmark::State& state) {
                                     keystroke(state, makeBox, makeText);
                                   })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(20);
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runBenchmarks(
      argc, argv,
      [](const bench_support::Times& times) {
        for (const auto& box : kBoxes) {
          for (const auto& text : kTexts) {
            const std::string name = keystrokeName(box.name, text.name);
            bench_support::printTime(times, "one " + name, name + "/iterations:20", kTarget);
          }
        }
        bench_support::printTime(times, "one refused keystroke at the end of the longest run",
                                 "refusedKeystrokeAtTheEndOfTheLongestRun/iterations:20", kTarget);
      },
      registerKeystrokes);
}
