#include <QFileInfo>
#include <QStorageInfo>

#include "platform/files/locations.h"
#include "platform/files/textfile.h"
#include "reading/voxlet.h"

namespace reading {

QString DefinitionListPath() {
  return platform::locations::readingAidFolder() + QStringLiteral("/vxlong word list.txt");
}

QString HelpDocumentPath() {
  return platform::locations::readingAidFolder() + QStringLiteral("/vxHelp.rtf");
}

QString DefinitionListSetUpFailure() {
  const QString path = DefinitionListPath();
  const QFileInfo original(platform::locations::programDataFolder() +
                           QStringLiteral("/Voxlet/vxlong word list.txt"));
  if (QFileInfo::exists(path) || !original.isFile()) return QString();
  const QString folder = QFileInfo(path).absolutePath();
  QString reason = QStringLiteral("it could not be copied there.");
  const QStorageInfo disk(folder);
  if (disk.isValid() && disk.bytesAvailable() < original.size())
    reason = QStringLiteral("the disk is full.");
  else if (!platform::textfile::mayWrite(QFileInfo(folder)))
    reason = QStringLiteral("the folder cannot be written to.");
  return QStringLiteral("The word list could not be set up in %1: %2\r\n"
                        "No word can be looked up until it is there.")
      .arg(platform::locations::forDisplay(folder), reason);
}

QString PicturesFolder() {
  return platform::locations::resolve(platform::locations::readingAidFolder(), QStringLiteral("Pictures"));
}

}  // namespace reading
