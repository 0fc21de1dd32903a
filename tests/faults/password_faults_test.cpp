// Lexorama's new password, with a fault at each file call of its save: never "Password changed."
// unless the new check file is safely in place.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "faults/file_faults.h"
#include "platform/files/locations.h"
#include "vocabulary/class_info_window.h"
#include "vocabulary/lexorama_fixture.h"
#include "vocabulary/password_check.h"

namespace {

using namespace vocabulary;

class PasswordFaultsTest : public vocabulary_testing::LexoramaTest {
 protected:
  PasswordFaultsTest() {
    writeNameLists();
    lexorama.practice.DataFolder = classFolder();
  }
  ClassInfoWindow& window() { return lexorama.forms().get<ClassInfoWindow>(); }
  static void writeCheckFile(const QByteArray& bytes) {
    QDir().mkpath(platform::locations::passwordFolder());
    QFile file(PasswordCheckFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void changePassword() {
    window().newPasswordBox->setText("Owl");
    window().changePasswordOption->click();
    window().okButton->click();
  }
};

TEST_F(PasswordFaultsTest, APasswordIsChangedOnlyWhenItsFileIsSafelyWritten) {
  writeCheckFile("395\r\n");
  window();
  const QString folder = platform::locations::passwordFolder();
  const auto calls = faults::fileCalls(folder, [&] { changePassword(); });
  ASSERT_FALSE(calls.empty());
  for (const faults::FileCall& call : calls) {
    SCOPED_TRACE(faults::describe(call, faults::Fault::IoError));
    writeCheckFile("395\r\n");
    window().passwordStatus->clear();
    // Making the folder, which is there already, is no part of the save.
    const bool harmless = call.function == "mkdir";
    if (!harmless) interaction->answerMessage(platform::vbOK);
    faults::runWithFault(folder, call.index, faults::Fault::IoError, [&] { changePassword(); });
    EXPECT_EQ(harmless ? "Password changed." : "Password not changed.",
              window().passwordStatus->text());
    const QByteArray now = readFile(PasswordCheckFilePath());
    if (harmless) {
      EXPECT_EQ("306\r\n", now);
    } else {
      EXPECT_TRUE(now == "395\r\n" || now == "306\r\n") << now.toStdString();
    }
  }
}

}  // namespace
