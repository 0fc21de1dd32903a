/*
 * Prefixes text with a marker for the clipboard and, on the receiving side, strips that marker and
 * loads the rest into a rich text box.
 */
#include "shared/clipboard_handover.h"

#include "platform/system/clipboard.h"
#include "platform/text/richtextbox.h"

namespace shared {

QString HandOverText(const QString& text) { return kHandOverMarker + text; }

std::optional<QString> TakeHandOver(const platform::Clipboard& clipboard) {
  const QString text = clipboard.GetText();
  if (!text.startsWith(kHandOverMarker)) return std::nullopt;
  // Only the marker's length is cut off, so a clipboard holding just the marker yields an empty
  // string, not nothing.
  return text.mid(kHandOverMarker.size());
}

void ReceiveHandOver(const platform::Clipboard& clipboard, platform::RichTextBox& box) {
  if (const auto text = TakeHandOver(clipboard)) {
    box.ReceiveText(*text, QStringLiteral("The text handed over on the clipboard by another "
                                          "program was not opened.\r\n") +
                               platform::RichTextBox::TooLargeMessage());
  }
}

}  // namespace shared
