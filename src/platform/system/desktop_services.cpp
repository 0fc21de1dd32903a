/*
 * Puts the screen, clock, random-number and shell seams onto Qt and the standard library. Screen
 * sizes come from the primary screen when a GUI application exists, and otherwise from a fixed
 * 1024 x 768. Random numbers come from the 64-bit Mersenne Twister, seeded from the
 * high-resolution clock. Programs and documents are started through QProcess and QDesktopServices.
 */
#include "platform/system/desktop_services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <bit>
#include <chrono>

#include "platform/files/locations.h"

namespace platform {
namespace {

const QScreen* primaryScreen() {
  // qobject_cast gives null both when no application exists and when it is only a
  // QCoreApplication, and then no screen is asked for.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
             ? QGuiApplication::primaryScreen()
             : nullptr;
}

QSize primaryScreenSize() {
  const QScreen* screen = primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// A page on the web (or any address with a scheme of its own) rather than a file.
bool isWebAddress(const QString& path) {
  static const QStringList kSchemes = {"http", "https", "mailto", "file"};
  return kSchemes.contains(QUrl(path).scheme(), Qt::CaseInsensitive);
}

}  // namespace

int QtScreen::widthPixels() const { return primaryScreenSize().width(); }
int QtScreen::heightPixels() const { return primaryScreenSize().height(); }
QRect QtScreen::availableGeometry() const {
  const QScreen* screen = primaryScreen();
  return screen ? screen->availableGeometry() : Screen::availableGeometry();
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

SystemRandom::SystemRandom() : engine_(clockSeed()) {}

double SystemRandom::Rnd() {
  // The top 53 bits make a double that is always below 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void SystemRandom::Randomize(double seed) {
  // seed == 0.0 is also true for -0.0, so both zeros seed the same bit pattern and give the same
  // numbers. Any other seed's bits are used as they are.
  engine_.seed(std::bit_cast<std::uint64_t>(seed == 0.0 ? 0.0 : seed));
}

SuiteProgramStart DesktopShell::startSuiteProgram(const QString& name) {
  using Outcome = SuiteProgramStart::Outcome;
  // Only a bare program name may be given: nothing outside the program folder is started.
  if (name.isEmpty() || name.contains('/') || name == "." || name == "..") {
    return {Outcome::Missing, {}};
  }
  const QString path = locations::programFolder() + '/' + name;
  const QFileInfo program(path);
  if (!program.isFile()) return {Outcome::Missing, {}};
  if (!program.isExecutable()) {
    return {Outcome::Refused, QStringLiteral("it is not marked as a program that may be run")};
  }
  QProcess process;
  process.setProgram(path);
  if (!process.startDetached()) return {Outcome::Refused, process.errorString()};
  return {Outcome::Started, {}};
}

bool DesktopShell::startProgram(const QString& path, const QStringList& arguments) {
  return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

bool DesktopShell::openDocument(const QString& path) {
  if (isWebAddress(path)) return QDesktopServices::openUrl(QUrl(path));
  const QFileInfo info(path);
  return info.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

}  // namespace platform
