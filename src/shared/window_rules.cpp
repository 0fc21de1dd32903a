/*
 * Sizes, places and remembers the suite's windows. FitToScreen reads the screen height in pixels
 * and acts by the window's FitRule. On a 600-pixel screen it maximises. Otherwise it keeps the
 * designed size, or resizes to a fixed width by 8745 twips, cut to the screen's free area. The
 * main window's place is stored as four single-precision numbers in the user settings by
 * SaveWindowPlacement. ReadWindowPlacement reads them back and checks them against the screen, and
 * ApplyWindowPlacement puts them on the window, taking a maximised window out of that state for
 * the move. KeepInFrontOfOpener ties a modeless dialog to the active window through the window
 * system.
 */
#include "shared/window_rules.h"

#include <QApplication>
#include <QSize>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/system/runtime.h"
#include "platform/windows/form.h"
#include "platform/windows/program.h"
#include "platform/system/services.h"
#include "platform/files/usersettings.h"
#include "platform/system/runtime_library.h"

namespace shared {
namespace {

// The height in pixels at which every rule but ReadingMain maximises the window instead of sizing
// it.
constexpr int kSmallScreen = 600;
// The height in twips given to every resized window; only the width differs by rule.
constexpr int kFittedHeight = 8745;

// Screen heights in pixels at which SpellingOnMain and ReadingMain leave the window as designed.
bool keepsSizeAt(int heightPixels) {
  return heightPixels == 768 || heightPixels == 864 || heightPixels == 1024 || heightPixels == 1200;
}

// A size in twips cut down, where it must be, to what the screen's free area holds with the
// window's frame: the rules' fixed sizes were made for a screen of small fonts.
QSize sizeOnScreen(const platform::Form& window, int width, int height,
                   const platform::Screen& screen) {
  // The room is in pixels, and multiplying by the twips per pixel brings it to twips. With 15
  // twips a pixel, a 1000-pixel-wide room caps the width at 15000 twips, so a 12100 request stays
  // as it is.
  const QSize room = window.insideRoom(screen.availableGeometry());
  return {std::min(width, room.width() * screen.twipsPerPixelX()),
          std::min(height, room.height() * screen.twipsPerPixelY())};
}

void resizeTwips(platform::Form& window, int width, const platform::Screen& screen) {
  // The height asked is always kFittedHeight. On a screen whose free area is 500 pixels high at 15
  // twips a pixel, it becomes 7500.
  const QSize size = sizeOnScreen(window, width, kFittedHeight, screen);
  window.setHeight(size.height());
  window.setWidth(size.width());
}

const QString kSection = QStringLiteral("Settings");
const QString kLeft = QStringLiteral("MainLeft");
const QString kTop = QStringLiteral("MainTop");
const QString kWidth = QStringLiteral("MainWidth");
const QString kHeight = QStringLiteral("MainHeight");

// The stored text as a number, or nothing when it is not one.
bool readNumber(const platform::UserSettings& settings, const QString& program, const QString& key,
                double fallback, double& value) {
  // A missing key yields the default, formatted the same way as a saved value, so it parses like a
  // stored one.
  const QString text = settings.get(program, kSection, key, platform::rtl::FormatSingle(
                                                                static_cast<float>(fallback)));
  bool ok = false;
  value = platform::rtl::Trim(text).toDouble(&ok);
  // Text that does not parse counts as not a number, and so do infinity and NaN.
  return ok && std::isfinite(value);
}

}  // namespace

int ScreenHeightPixels(const platform::Screen& screen) {
  // Integer division: 11520 twips at 15 twips a pixel gives 768. A non-positive ratio gives 0,
  // which is neither 600 nor a kept height, so the rules that resize do so.
  const int twipsPerPixel = screen.twipsPerPixelY();
  return twipsPerPixel > 0 ? screen.heightTwips() / twipsPerPixel : 0;
}

int FitToScreen(platform::Form& window, FitRule rule, const platform::Screen& screen) {
  // Example: at 864 pixels SpellingOnMain and ReadingMain keep the design size, while Standard
  // still resizes to 12000 twips wide. At 600 pixels, ReadingMain alone is left as it is.
  const int height = ScreenHeightPixels(screen);
  const bool small = height == kSmallScreen;
  switch (rule) {
    case FitRule::Standard:
      if (small) window.setWindowStateValue(platform::vbMaximized);
      else resizeTwips(window, 12000, screen);
      break;
    case FitRule::KeepDesignSize:
      if (small) window.setWindowStateValue(platform::vbMaximized);
      break;
    case FitRule::VocabularyMain:
      if (small) window.setWindowStateValue(platform::vbMaximized);
      else resizeTwips(window, 12075, screen);
      break;
    case FitRule::SpellingOnMain:
      if (small) window.setWindowStateValue(platform::vbMaximized);
      else if (!keepsSizeAt(height)) resizeTwips(window, 12100, screen);
      break;
    case FitRule::ReadingMain:
      if (!small && !keepsSizeAt(height)) resizeTwips(window, 12100, screen);
      break;
  }
  return height;
}

WindowPlacement ReadWindowPlacement(const platform::UserSettings& settings, const QString& program,
                                    const platform::Screen& screen) {
  const WindowPlacement defaults;
  WindowPlacement stored;
  // The reads short-circuit: once one key fails, the rest are not read and all four defaults are
  // returned, never a mix of stored and default values.
  const bool numbers = readNumber(settings, program, kLeft, defaults.left, stored.left) &&
                       readNumber(settings, program, kTop, defaults.top, stored.top) &&
                       readNumber(settings, program, kWidth, defaults.width, stored.width) &&
                       readNumber(settings, program, kHeight, defaults.height, stored.height);
  if (!numbers) return defaults;
  // Only left and top are checked against the screen. A width or height beyond it passes here and
  // is cut only when ApplyWindowPlacement applies the size.
  const bool sensible = stored.left >= 0 && stored.top >= 0 && stored.width > 0 &&
                        stored.height > 0 && stored.left < screen.widthTwips() &&
                        stored.top < screen.heightTwips();
  return sensible ? stored : defaults;
}

void ApplyWindowPlacement(platform::Form& window, const WindowPlacement& placement, bool withSize) {
  const int state = window.WindowState();
  // A maximised window cannot be placed; place its restored size and maximise it again.
  if (state == platform::vbMaximized) window.setWindowStateValue(platform::vbNormal);
  // Halves round to the even integer: 1000.5 gives 1000 and 1001.5 gives 1002.
  const int left = static_cast<int>(platform::rtl::RoundHalfEven(placement.left));
  const int top = static_cast<int>(platform::rtl::RoundHalfEven(placement.top));
  if (withSize) {
    // The screen used for the cut is the program runtime's, not one passed by the caller.
    const QSize size =
        sizeOnScreen(window, static_cast<int>(platform::rtl::RoundHalfEven(placement.width)),
                     static_cast<int>(platform::rtl::RoundHalfEven(placement.height)),
                     window.program().runtime().screen());
    window.Move(left, top, size.width(), size.height());
  } else {
    // Without withSize the window keeps its present size and only moves.
    window.Move(left, top, window.Width(), window.Height());
  }
  // The window is maximised again only if it was maximised on entry; a normal or minimised window
  // keeps its state.
  if (state == platform::vbMaximized) window.setWindowStateValue(platform::vbMaximized);
}

void SaveWindowPlacement(const platform::Form& window, platform::UserSettings& settings,
                         const QString& program) {
  // A minimised window's place is not written, so the place stored before stays.
  if (window.WindowState() == platform::vbMinimized) return;
  // Each value is written as single-precision text, the same form readNumber parses back.
  const auto save = [&](const QString& key, int twips) {
    settings.save(program, kSection, key, platform::rtl::FormatSingle(static_cast<float>(twips)));
  };
  save(kLeft, window.Left());
  save(kTop, window.Top());
  save(kWidth, window.Width());
  save(kHeight, window.Height());
}

void KeepInFrontOfOpener(QWidget& dialog) {
  QWidget* opener = QApplication::activeWindow();
  // Nothing is done without an active window, or when the dialog itself is the active one.
  if (opener == nullptr || opener == &dialog) return;
  // The window system keeps only a dialog in front of its owner, and only its own windows know
  // that owner: the dialog becomes one, and both windows are made now, before either shows.
  dialog.setWindowFlags((dialog.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  // windowHandle() is null until the native window exists, so both winId() calls must come before
  // setTransientParent.
  dialog.winId();
  opener->winId();
  dialog.windowHandle()->setTransientParent(opener->windowHandle());
}

}  // namespace shared
