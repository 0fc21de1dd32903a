#pragma once

#include <QString>

#include "platform/files/folder_sync.h"

namespace platform::files {

// A folder built apart and then put in the place of `target` in one step, so that a failure or a
// kill at any point leaves the earlier folder or the new one whole, never a mix of the two. The
// new folder is built under a hidden name beside the target; what an interrupted swap of the
// same target left there is cleared away when the next one starts.
class FolderSwap {
 public:
  explicit FolderSwap(const QString& target);
  // The folder built is removed unless it was put in place.
  ~FolderSwap();
  FolderSwap(const FolderSwap&) = delete;
  FolderSwap& operator=(const FolderSwap&) = delete;

  // "" when the folder to build in was made, else why not.
  const QString& error() const { return error_; }
  // Where the new folder is built.
  const QString& path() const { return built_; }

  // Puts the folder built in place of the target (or where there was none) and removes the
  // earlier one. "" when done, else why not, and then the target is as it was.
  QString putInPlace();

 private:
  QString target_;
  QString built_;
  QString error_;
  bool placed_ = false;
};

}  // namespace platform::files
