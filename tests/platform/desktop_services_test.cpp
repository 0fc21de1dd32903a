/*
 * Tests the desktop services against the real system: the random source's range and seeding, the
 * primary screen's size, and which names the shell refuses to start or open. Each test makes its
 * own objects, so no state passes between tests.
 */
#include "platform/system/desktop_services.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <vector>

#include "platform/files/locations.h"
#include "support/fixture.h"

namespace platform {
namespace {

// Draws `count` values in turn, so that two seeded sources can be compared as whole vectors.
std::vector<double> draw(SystemRandom& random, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Rnd());
  return values;
}

TEST(SystemRandom, DrawsFromZeroUpToButNotOne) {
  SystemRandom random;
  int low = 0;
  for (double value : draw(random, 100000)) {
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    if (value < 0.5) ++low;
  }
  // The margin of 1500 is nearly ten standard deviations (√(100000 × 0.25) ≈ 158), so only a
  // skewed source fails.
  EXPECT_NEAR(low, 50000, 1500);
}

TEST(SystemRandom, RandomizeWithASeedRepeatsTheSequence) {
  SystemRandom first, second;
  first.Randomize(42);
  second.Randomize(42);
  EXPECT_EQ(draw(first, 20), draw(second, 20));
  // Giving `second` a different seed while `first` restarts at 42 shows that the seed decides the
  // sequence.
  second.Randomize(43);
  first.Randomize(42);
  EXPECT_NE(draw(first, 20), draw(second, 20));
}

TEST(QtScreen, ReportsThePrimaryScreen) {
  const QtScreen screen;
  EXPECT_GT(screen.widthPixels(), 0);
  EXPECT_GT(screen.heightPixels(), 0);
}

TEST(DesktopShell, StartsOnlyExecutablesOfTheProgramFolder) {
  DesktopShell shell;
  for (const QString& name : {QString(), QString("no-such-program"), QString(".."),
                              QString("../bin/sh"), QString("/bin/sh")}) {
    // Empty, unknown and path-climbing names, whether relative or absolute, all count as missing.
    EXPECT_EQ(SuiteProgramStart::Outcome::Missing, shell.startSuiteProgram(name).outcome)
        << name.toStdString();
  }
  // A program that is there but may not be run is told apart from a missing one.
  QTemporaryFile notAProgram(locations::programFolder() + "/not-a-program-XXXXXX");
  ASSERT_TRUE(notAProgram.open());
  const SuiteProgramStart start = shell.startSuiteProgram(QFileInfo(notAProgram).fileName());
  EXPECT_EQ(SuiteProgramStart::Outcome::Refused, start.outcome);
  EXPECT_FALSE(start.reason.isEmpty());
  EXPECT_FALSE(shell.startProgram(testing_support::testRoot() + "/missing"));
  EXPECT_FALSE(shell.startProgram(""));
}

TEST(DesktopShell, OpeningAMissingFileFails) {
  DesktopShell shell;
  EXPECT_FALSE(shell.openDocument(testing_support::testRoot() + "/missing.html"));
}

}  // namespace
}  // namespace platform
