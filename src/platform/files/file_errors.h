#pragma once

#include <QString>

namespace platform::files {

// What a file or folder was being used for when the system refused.
enum class Access { Reading, Writing };

// A system error as words that can follow a file's or folder's name in a message ("the disk is
// full", "it may not be written to"), else the system's own words; 0 counts as an input/output
// error.
QString errorReason(int errorNumber, Access access = Access::Writing);

}  // namespace platform::files
