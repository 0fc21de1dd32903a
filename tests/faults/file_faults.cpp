/*
 * Drives a save through the shim's switches: fileCalls lists the watched calls of one clean run,
 * and runWithFault reruns it with one call failing, forking first for a kill. walkFaultPoints
 * probes once, then prepares a fresh folder for each call and each fault offered for it and hands
 * every row to the caller's check. snapshot and folders read a folder afterwards, so checks can
 * compare its files and leftover subfolders.
 */
#include "faults/file_faults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "faults/file_calls_shim.h"

namespace faults {
namespace {

// An existing folder is resolved through links so it matches the paths the shim sees; a missing
// one has an empty canonical path and falls back to the cleaned path, e.g. /tmp/a/../b becomes
// /tmp/b.
std::string watchedFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return QFile::encodeName(canonical.isEmpty() ? QDir::cleanPath(folder) : canonical).toStdString();
}

const char* nameOf(Fault fault) {
  // In the order the faults are declared.
  static const char* const names[] = {"IoError", "DiskFull", "ShortWrite", "Kill", "Refused"};
  // Indexes by the enum's value, so this array must follow the declaration order of Fault.
  return names[static_cast<int>(fault)];
}

}  // namespace

std::vector<FileCall> fileCalls(const QString& folder, const std::function<void()>& save) {
  shim::watch(watchedFolder(folder));
  save();
  return shim::unwatch();
}

void runWithFault(const QString& folder, std::size_t index, Fault fault,
                  const std::function<void()>& save) {
  if (fault != Fault::Kill) {
    shim::watch(watchedFolder(folder));
    shim::arm(index, fault);
    save();
    shim::unwatch();
    return;
  }
  // Whatever the child sets, such as the caller's failure, stays in the child, so the caller sees
  // it unchanged; _exit skips the static destructors and atexit handlers the parent still owns.
  const pid_t child = ::fork();
  if (child == 0) {
    shim::watch(watchedFolder(folder));
    shim::arm(index, fault);
    save();
    ::_exit(0);
  }
  int status = 0;
  // Retries when a signal interrupts the wait; if fork failed, child is negative and the save
  // never runs.
  while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

std::vector<Fault> faultsFor(const FileCall& call) {
  // Any name containing write, or a call that copies between descriptors, also gets ShortWrite:
  // write gets four faults, fsync three.
  const bool writes = call.function.find("write") != std::string::npos ||
                      call.function == "copy_file_range" || call.function == "sendfile";
  if (writes) return {Fault::IoError, Fault::DiskFull, Fault::ShortWrite, Fault::Kill};
  return {Fault::IoError, Fault::DiskFull, Fault::Kill};
}

std::string describe(const FileCall& call, Fault fault) {
  const std::size_t slash = call.path.rfind('/');
  const std::string name = slash == std::string::npos ? call.path : call.path.substr(slash + 1);
  return std::to_string(call.index) + " " + call.function + " .../" + name + " (" +
         nameOf(fault) + ")";
}

void walkFaultPoints(const FaultWalk& walk) {
  const QString probe = walk.prepare();
  std::optional<QString> said;
  const std::vector<FileCall> calls = fileCalls(probe, [&] { said = walk.save(probe); });
  EXPECT_EQ(said, QString());
  ASSERT_FALSE(calls.empty());
  if (walk.probed) walk.probed(probe, calls);
  // An ASSERT inside probed returns only from that callback, so its fatal failure is checked here
  // before any row runs.
  if (::testing::Test::HasFatalFailure()) return;
  for (const FileCall& call : calls) {
    for (const Fault fault : walk.faults(call)) {
      SCOPED_TRACE(describe(call, fault));
      const QString folder = walk.prepare();
      std::optional<QString> failure;
      runWithFault(folder, call.index, fault, [&] { failure = walk.save(folder); });
      // Only a non-empty message is checked: a killed row leaves failure empty, and a save that
      // still succeeded gives an empty string.
      if (walk.namesFullDisk && fault == Fault::DiskFull && failure && !failure->isEmpty()) {
        EXPECT_TRUE(failure->contains("the disk is full")) << failure->toStdString();
      }
      walk.check(folder, {call, fault, calls, failure});
    }
  }
}

namespace {

// Every entry below `folder`, links not followed.
QFileInfoList entriesBelow(const QString& folder) {
  QFileInfoList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries.append(it.nextFileInfo());
  return entries;
}

}  // namespace

std::map<QString, QByteArray> snapshot(const QString& folder) {
  std::map<QString, QByteArray> files;
  const QDir root(folder);
  for (const QFileInfo& entry : entriesBelow(folder)) {
    if (entry.isDir() && !entry.isSymLink()) continue;
    // A file that cannot be opened still appears, with a marker for its bytes, so comparisons
    // notice it; folders are skipped, links to them kept.
    QFile file(entry.filePath());
    files[root.relativeFilePath(entry.filePath())] =
        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  return files;
}

std::set<QString> folders(const QString& folder) {
  std::set<QString> found;
  const QDir root(folder);
  for (const QFileInfo& entry : entriesBelow(folder)) {
    if (entry.isDir() && !entry.isSymLink()) found.insert(root.relativeFilePath(entry.filePath()));
  }
  return found;
}

}  // namespace faults
