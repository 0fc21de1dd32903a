/*
 * Tests the about box shared by the programs: its caption and label texts for three programs, its
 * unloading on OK, its transient parent, the System Info button's search for a tool through two
 * registry keys, and GetKeyValue's registry reads. Each test runs on a RuntimeTest fixture. The
 * fixture gives a registry, a scripted interaction that records prompts and answers message boxes,
 * and a shell that records what it was asked to start. Registry values are seeded with store or
 * storeNumber before the action under test, and the box is reached through about(), which goes
 * through the program's forms collection.
 */
#include "shared/about_box.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/files/registry.h"
#include "support/fixture.h"

namespace {

using platform::Hive;
using shared::AboutBox;
using testing_support::PromptKind;

// The exact text expected in the single message box whenever no tool can be started; it is
// compared whole, so any change to the wording in the box must be matched here.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
// Key under LocalMachine whose PATH value names the tool, which is handed to the shell as given.
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// Key whose MSINFO value names a folder; the tool is looked for inside that folder, and a folder
// without it counts as unavailable.
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// One program's expected about-box texts for the parameterized test; the title is also the name
// given to Program.
struct ProgramTexts {
  const char* title;
  const char* description;
  const char* disclaimer;
};

// Lets gtest print a parameter by its title alone, so a failure names the program instead of
// dumping the struct's raw bytes.
void PrintTo(const ProgramTexts& texts, std::ostream* os) { *os << texts.title; }

class AboutTest : public testing_support::RuntimeTest {
 protected:
  // After OK unloads the box, the next call here yields a freshly loaded instance, not the old
  // one.
  AboutBox& about(platform::Program& program) { return program.forms().get<AboutBox>(); }

  // Creates the key if needed and writes a string value. ASSERT_EQ inside a void helper returns
  // only from the helper, so a failed write does not stop the calling test.
  void store(Hive hive, const QString& key, const QString& name, const QString& text) {
    platform::RegValue value;
    value.type = platform::kRegString;
    value.text = text;
    ASSERT_EQ(runtime->registry().createKey(hive, key), platform::kRegSuccess);
    ASSERT_EQ(runtime->registry().setValue(hive, key, name, value), platform::kRegSuccess);
  }

  // Like store but writes a 32-bit number, which lets GetKeyValue's rendering of numbers as
  // decimal text be checked.
  void storeNumber(Hive hive, const QString& key, const QString& name, quint32 number) {
    platform::RegValue value;
    value.type = platform::kRegNumber;
    value.number = number;
    ASSERT_EQ(runtime->registry().createKey(hive, key), platform::kRegSuccess);
    ASSERT_EQ(runtime->registry().setValue(hive, key, name, value), platform::kRegSuccess);
  }

  // Checks the failure path: exactly one OK-only box with the unavailable text and the given
  // title, and nothing handed to the shell. Each caller queues a vbOK answer beforehand so the
  // scripted box has a reply.
  void expectUnavailableShown(const QString& title) {
    const auto messages = interaction->prompts(PromptKind::MessageBox);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kUnavailable);
    EXPECT_EQ(messages[0].title, title);
    EXPECT_EQ(messages[0].style, platform::vbOKOnly);
    EXPECT_TRUE(shell->started.isEmpty());
  }

  // Program used by the non-parameterized tests; its name is the title expected in the caption and
  // on message boxes.
  platform::Program quillora{*runtime, QStringLiteral("Quillora")};
};

class AboutTextsTest : public AboutTest, public ::testing::WithParamInterface<ProgramTexts> {};

// Builds a fresh Program for each parameter so each box reads its own texts. The expected version
// line comes from the build's version macros, not a fixed string, so it follows version changes.
TEST_P(AboutTextsTest, ShowsTheProgramsOwnWords) {
  const ProgramTexts& texts = GetParam();
  const QString title = QString::fromUtf8(texts.title);
  platform::Program program{*runtime, title};
  AboutBox& box = about(program);

  EXPECT_EQ(box.Caption(), QStringLiteral("About ") + title);
  EXPECT_EQ(box.titleLabel->text(), title);
  EXPECT_EQ(box.descriptionLabel->text(), QString::fromUtf8(texts.description));
  EXPECT_EQ(box.disclaimerLabel->text(), QString::fromUtf8(texts.disclaimer));
  EXPECT_EQ(box.versionLabel->text(), QStringLiteral("Version %1.%2.%3")
                                          .arg(SCRIBARY_VERSION_MAJOR)
                                          .arg(SCRIBARY_VERSION_MINOR)
                                          .arg(SCRIBARY_VERSION_PATCH));
  EXPECT_EQ(box.okButton->text(), QStringLiteral("OK"));
  EXPECT_EQ(box.systemInfoButton->text(), QStringLiteral("&System Info..."));
  // The icon must load and must carry an accessible name.
  EXPECT_FALSE(box.iconPicture->pixmap().isNull());
  EXPECT_FALSE(box.iconPicture->accessibleName().isEmpty());
}

// Three programs share the box; the double spaces inside some of these texts are expected exactly
// as written.
INSTANTIATE_TEST_SUITE_P(
    Programs, AboutTextsTest,
    ::testing::Values(
        ProgramTexts{"Quillora",
                     "Quillora provides a framework for writing. Students, teachers or anyone "
                     "else can create an outline and then use and modify it as the writing "
                     "project proceeds.",
                     "Warning: ...Your written ideas may be more organized, developed and lucid "
                     "than ever before."},
        ProgramTexts{"Webloom",
                     "Webloom is a web page creator. The web pages  have a title, author, "
                     "optional audio button, and text. Behind the links you create can be audio, "
                     "video, graphic or text files. All linked files are copied to a single "
                     "folder which can be made portable by copying to a floppy disk or cd "
                     "depending the size of your project.",
                     "Warning: ...This program may get you excited about writing. Expand your "
                     "writing with the sound of your own voice reading the text. Illustrate your "
                     "stories. Create mysteries and provide links to clues. Get carried away."},
        ProgramTexts{"Voxlet!",
                     "This program was written for the purpose of proofreading. Students and "
                     "others may compose and listen to their drafts. Use this program as an aid "
                     "to strong grammar, as well as focused content, developed and supported "
                     "details, clear organization, natural transitions and authentic voice and "
                     "tone.",
                     "Warning: ...If used properly this program may help produce  better writing "
                     "of all sorts."}));

// OK unloads the form rather than hiding it, which is checked at once. After events are processed,
// about() loads a new instance, and its caption shows that it was set up again.
TEST_F(AboutTest, OkUnloadsTheBoxAndTheNextTouchLoadsItAfresh) {
  AboutBox* first = &about(quillora);
  first->Show();
  first->okButton->click();
  EXPECT_FALSE(quillora.forms().isLoaded<AboutBox>());
  processEvents();
  EXPECT_EQ(about(quillora).Caption(), QStringLiteral("About Quillora"));
}

// A click on the window it was opened from never hides the box behind that window.
TEST_F(AboutTest, TheBoxStaysInFrontOfTheWindowItWasOpenedFrom) {
  QWidget opener;
  opener.show();
  QApplication::setActiveWindow(&opener);
  AboutBox& box = about(quillora);
  box.Show();
  // The box is shown as a Qt::Dialog whose native window is transient for the active opener, which
  // is what keeps it in front of that window.
  EXPECT_EQ(Qt::Dialog, box.windowType());
  ASSERT_NE(box.windowHandle(), nullptr);
  EXPECT_EQ(box.windowHandle()->transientParent(), opener.windowHandle());
}

// With neither key set, the button shows the unavailable message, and the box stays loaded
// afterwards.
TEST_F(AboutTest, SystemInfoIsUnavailableWhenNoToolIsRegistered) {
  interaction->answerMessage(platform::vbOK);
  about(quillora).systemInfoButton->click();
  expectUnavailableShown(QStringLiteral("Quillora"));
  EXPECT_TRUE(quillora.forms().isLoaded<AboutBox>());
}

// The PATH value goes to the shell unchanged; the fixture's shell records it in started.
TEST_F(AboutTest, SystemInfoStartsTheRegisteredTool) {
  store(Hive::LocalMachine, kToolKey, QStringLiteral("PATH"), QStringLiteral("/opt/tools/sysinfo"));
  about(quillora).systemInfoButton->click();
  EXPECT_EQ(shell->started, QStringList{QStringLiteral("/opt/tools/sysinfo")});
}

// With shell->available false the start fails, and the failure is reported with the same message
// as a missing tool.
TEST_F(AboutTest, SystemInfoReportsAToolThatWillNotStart) {
  store(Hive::LocalMachine, kToolKey, QStringLiteral("PATH"), QStringLiteral("/opt/tools/sysinfo"));
  shell->available = false;
  interaction->answerMessage(platform::vbOK);
  about(quillora).StartSysInfo();
  expectUnavailableShown(QStringLiteral("Quillora"));
}

// Only the folder is registered; the started path equals the file written into that folder under
// the test root.
TEST_F(AboutTest, SystemInfoStartsTheToolInTheRegisteredFolder) {
  const QString tool = writeFile(QStringLiteral("tools/msinfo32.exe"), "#!/bin/sh\n");
  store(Hive::LocalMachine, kLocationKey, QStringLiteral("MSINFO"),
        testing_support::testRoot() + QStringLiteral("/tools"));
  about(quillora).StartSysInfo();
  EXPECT_EQ(shell->started, QStringList{tool});
}

// The folder exists but is empty, so the search finds no tool and ends in the unavailable message.
TEST_F(AboutTest, SystemInfoIsUnavailableWhenTheRegisteredFolderHasNoTool) {
  QDir(testing_support::testRoot()).mkpath(QStringLiteral("tools"));
  store(Hive::LocalMachine, kLocationKey, QStringLiteral("MSINFO"),
        testing_support::testRoot() + QStringLiteral("/tools"));
  interaction->answerMessage(platform::vbOK);
  about(quillora).StartSysInfo();
  expectUnavailableShown(QStringLiteral("Quillora"));
}

// Each root reads only its own hive, so the CurrentUser "mine" does not replace the LocalMachine
// "value". A trailing NUL is dropped from a string, and the largest 32-bit number comes back as
// unsigned decimal text.
TEST_F(AboutTest, GetKeyValueReadsTextAndNumbers) {
  const QString key = QStringLiteral("SOFTWARE\\Scribary\\Test");
  store(Hive::LocalMachine, key, QStringLiteral("Text"), QStringLiteral("value"));
  store(Hive::CurrentUser, key, QStringLiteral("Text"), QStringLiteral("mine"));
  store(Hive::LocalMachine, key, QStringLiteral("Ends"), QStringLiteral("abc") + QChar(u'\0'));
  storeNumber(Hive::LocalMachine, key, QStringLiteral("Number"), 4294967295u);
  AboutBox& box = about(quillora);

  struct Case {
    long root;
    const char* name;
    const char* expected;
  };
  // Roots are given as long values. The last is a raw negative number that the test expects to
  // reach the same LocalMachine text as HKEY_LOCAL_MACHINE.
  const Case cases[] = {{AboutBox::HKEY_LOCAL_MACHINE, "Text", "value"},
                        {AboutBox::HKEY_CURRENT_USER, "Text", "mine"},
                        {AboutBox::HKEY_LOCAL_MACHINE, "Ends", "abc"},
                        {AboutBox::HKEY_LOCAL_MACHINE, "Number", "4294967295"},
                        // The root as a signed 32-bit handle.
                        {-2147483646L, "Text", "value"}};
  for (const Case& c : cases) {
    // Starting from "before" makes a read that never touched value fail the comparison.
    QString value = QStringLiteral("before");
    EXPECT_TRUE(box.GetKeyValue(c.root, key, QString::fromLatin1(c.name), value)) << c.name;
    EXPECT_EQ(value, QString::fromLatin1(c.expected)) << c.name;
  }
}

// On every failure value is cleared to an empty QString, not left as "before". The cases are a
// missing name, a missing key, a hive without the key, and two other root numbers that the test
// expects to fail.
TEST_F(AboutTest, GetKeyValueFailsWithAnEmptyResult) {
  const QString key = QStringLiteral("SOFTWARE\\Scribary\\Test");
  store(Hive::LocalMachine, key, QStringLiteral("Text"), QStringLiteral("value"));
  AboutBox& box = about(quillora);

  struct Case {
    long root;
    const char* key;
    const char* name;
  };
  const Case cases[] = {{AboutBox::HKEY_LOCAL_MACHINE, "SOFTWARE\\Scribary\\Test", "Missing"},
                        {AboutBox::HKEY_LOCAL_MACHINE, "SOFTWARE\\Scribary\\Nowhere", "Text"},
                        {AboutBox::HKEY_CURRENT_USER, "SOFTWARE\\Scribary\\Test", "Text"},
                        {0x80000000L, "SOFTWARE\\Scribary\\Test", "Text"},
                        {0, "SOFTWARE\\Scribary\\Test", "Text"}};
  for (const Case& c : cases) {
    QString value = QStringLiteral("before");
    EXPECT_FALSE(box.GetKeyValue(c.root, QString::fromLatin1(c.key), QString::fromLatin1(c.name),
                                 value))
        << c.key << " " << c.name;
    EXPECT_EQ(value, QString()) << c.key << " " << c.name;
  }
}

}  // namespace
