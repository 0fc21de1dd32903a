#include "platform/system/clipboard.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

// Whether the clipboard holds text is known without taking the text: after each change it says
// what GetText would.
TEST(QtClipboard, HasTextSaysWhatGetTextWould) {
  QtClipboard clipboard;
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"text", [&] { clipboard.SetText("words\r\nmore"); }},
      {"cleared", [&] { clipboard.Clear(); }},
      {"empty text", [&] { clipboard.SetText(""); }},
      {"rich text", [&] { clipboard.SetRichText("{\\rtf1 words}", "words"); }},
      {"rich text without words", [&] { clipboard.SetRichText("{\\rtf1 }", ""); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_EQ(!clipboard.GetText().isEmpty(), clipboard.HasText()) << what;
  }
}

}  // namespace
}  // namespace platform
