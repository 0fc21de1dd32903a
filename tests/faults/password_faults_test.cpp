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
  faults::walkFaultPoints(
      {.prepare = [&] {
         writeCheckFile("395\r\n");
         window().passwordStatus->clear();
         interaction->clear();
         interaction->answerMessage(platform::vbOK);
         return platform::locations::passwordFolder();
       },
       .save = [&](const QString&) {
         changePassword();
         const QString status = window().passwordStatus->text();
         return status == "Password changed." ? QString() : status;
       },
       .check = [&](const QString&, const faults::FaultPoint& row) {
         // Making the folder, which is there already, is no part of the save.
         const bool harmless = row.call.function == "mkdir";
         EXPECT_EQ(harmless ? QString() : "Password not changed.", row.failure);
         // The message that it was not changed took the answer readied for it.
         EXPECT_EQ(harmless, !interaction->allAnswered());
         const QByteArray now = readFile(PasswordCheckFilePath());
         if (harmless) {
           EXPECT_EQ("306\r\n", now);
         } else {
           EXPECT_TRUE(now == "395\r\n" || now == "306\r\n") << now.toStdString();
         }
       },
       .faults = [](const faults::FileCall&) { return std::vector{faults::Fault::IoError}; }});
  interaction->clear();
}

}  // namespace
