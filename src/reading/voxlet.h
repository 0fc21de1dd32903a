#pragma once

#include "platform/windows/program.h"

namespace reading {

// Voxlet!'s running state: its windows and what they share.
class Voxlet : public platform::Program {
 public:
  explicit Voxlet(platform::Runtime& runtime) : Program(runtime, QStringLiteral("Voxlet!")) {}

  int ScreenHeightPixels = 0;
};

// The reading aid's fixed files, in its folder of the data root.
QString DefinitionListPath();
QString HelpDocumentPath();
QString PicturesFolder();
// Why the definition list that comes with the suite is not in the reading aid's folder (the copy
// made there when the folder is first used failed); "" when it is there or none comes.
QString DefinitionListSetUpFailure();

}  // namespace reading
