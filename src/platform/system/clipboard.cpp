/*
 * Puts the clipboard interface onto Qt's application clipboard and converts line breaks where text
 * crosses it: CR LF becomes LF on the way out, and text read back gets CR LF again through
 * textfile::toCrLf. Rich text is stored as bytes under two MIME types, with its plain text beside
 * it on the same QMimeData.
 */
#include "platform/system/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/files/textfile.h"

namespace platform {
namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlternative = QStringLiteral("application/rtf");

// Other Linux programs expect LF on the clipboard.
QString toSystem(QString text) {
  // Only CR LF pairs change: "a\r\nb" becomes "a\nb", while a lone "\r" stays as it is.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

}  // namespace

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::SetText(const QString& text) {
  QGuiApplication::clipboard()->setText(toSystem(text));
}

QString QtClipboard::GetText() const {
  return textfile::toCrLf(QGuiApplication::clipboard()->text());
}

// The text is looked at where it is, not copied with its line breaks made CR LF.
bool QtClipboard::HasText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText() && !data->text().isEmpty();
}

void QtClipboard::SetRichText(const QString& rtf, const QString& plainText) {
  auto* data = new QMimeData;
  data->setData(kRtfMime, rtf.toLatin1());
  data->setData(kRtfMimeAlternative, rtf.toLatin1());
  data->setText(toSystem(plainText));
  // The clipboard takes ownership of the QMimeData, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

QString QtClipboard::GetRichText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return QString();
  // When both types are present, the text/rtf copy wins.
  for (const QString& mime : {kRtfMime, kRtfMimeAlternative}) {
    if (data->hasFormat(mime)) return QString::fromLatin1(data->data(mime));
  }
  return QString();
}

QString QtClipboard::GetHtml() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasHtml() ? data->html() : QString();
}

}  // namespace platform
