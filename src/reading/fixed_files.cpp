/*
 * Builds the paths of the reading aid's fixed files under its folder, and turns a failure to seed
 * the definition list into a message for the user.
 */
#include "platform/files/locations.h"
#include "reading/voxlet.h"

namespace reading {
namespace {

const QString kDefinitionListName = QStringLiteral("vxlong word list.txt");

}  // namespace

QString DefinitionListPath() {
  return platform::locations::readingAidFolder() + '/' + kDefinitionListName;
}

QString HelpDocumentPath() {
  return platform::locations::readingAidFolder() + QStringLiteral("/vxHelp.rtf");
}

// Calls seedReadingAidFiles on every call. Only a failure whose entry matches the list's name,
// ignoring case, gives a message; success or other failures give "".
QString DefinitionListSetUpFailure() {
  for (const platform::locations::SeedFailure& failure :
       platform::locations::seedReadingAidFiles()) {
    if (failure.entry.compare(kDefinitionListName, Qt::CaseInsensitive) != 0) continue;
    return QStringLiteral("The word list could not be set up in %1: %2.\r\n"
                          "No word can be looked up until it is there.")
        .arg(platform::locations::forDisplay(failure.folder), failure.reason);
  }
  return QString();
}

QString PicturesFolder() {
  return platform::locations::resolve(platform::locations::readingAidFolder(), QStringLiteral("Pictures"));
}

}  // namespace reading
