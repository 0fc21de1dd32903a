/*
 * Checks the message errorReason gives for an error number, which can depend on whether the file
 * was being read or written. A missing file reads "it is not there" only when reading. Full-disk
 * and quota errors read the same either way. Numbers without their own wording fall back to a
 * plain description.
 */
#include "platform/files/file_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace platform::files {
namespace {

TEST(ErrorReason, SaysWhatARefusalMeansForWhatWasBeingDone) {
  struct Row {
    int error;
    Access access;
    const char* expected;
  };
  const Row rows[] = {
      {ENOSPC, Access::Writing, "the disk is full"},
      {EDQUOT, Access::Reading, "the disk is full"},
      {EACCES, Access::Reading, "it may not be read"},
      {EPERM, Access::Writing, "it may not be written to"},
      {EROFS, Access::Writing, "the disk may only be read"},
      {ENOENT, Access::Reading, "it is not there"},
      {ENOENT, Access::Writing, "no such file or directory"},
      {ENAMETOOLONG, Access::Writing, "the name is too long for this disk"},
      {EFBIG, Access::Writing, "file too large"},
      {0, Access::Reading, "input/output error"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.expected, errorReason(row.error, row.access)) << row.error;
  }
}

}  // namespace
}  // namespace platform::files
