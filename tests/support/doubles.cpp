/*
 * Test doubles for the platform's random numbers and shell: they play back scripted values and
 * record requested starts and opens.
 */
#include "support/doubles.h"

namespace testing_support {

double ScriptedRandom::Rnd() {
  if (values.empty()) return 0.0;
  // The index is clamped, so once the list runs out the last value repeats.
  const double value = values[std::min(next_, values.size() - 1)];
  ++next_;
  return value;
}

platform::SuiteProgramStart RecordingShell::startSuiteProgram(const QString& name) {
  using Outcome = platform::SuiteProgramStart::Outcome;
  if (available) {
    started.append(name);
    return {Outcome::Started, {}};
  }
  // Unavailable programs that are absent report Missing. Those that are present are Refused with a
  // message.
  if (!present) return {Outcome::Missing, {}};
  return {Outcome::Refused, QStringLiteral("Permission denied")};
}

bool RecordingShell::startProgram(const QString& path, const QStringList& arguments) {
  if (available) started.append((QStringList{path} + arguments).join(QLatin1Char(' ')));
  return available;
}

bool RecordingShell::openDocument(const QString& path) {
  if (available) opened.append(path);
  return available;
}

}  // namespace testing_support
