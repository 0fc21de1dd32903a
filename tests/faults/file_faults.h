#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Fails one file call of a save at a time. The file calls of this executable go through a shim
// (file_calls_shim.cpp) that watches only calls on paths under one folder, and descriptors
// opened there, so that a save's calls are counted the same on every run.
namespace faults {

enum class Fault { IoError, DiskFull, ShortWrite, Kill };

struct FileCall {
  std::string function;  // "open", "write", "fsync", "rename", ...
  std::string path;      // the path, or the path the descriptor was opened on
  std::size_t index = 0;  // its place among the watched calls of the save
};

// The watched file calls `save` makes under `folder`, in order (run once, without a fault).
std::vector<FileCall> fileCalls(const QString& folder, const std::function<void()>& save);

// Runs `save` with watched call number `index` (0-based, as fileCalls lists them) failing:
//  IoError / DiskFull: the call fails with EIO / ENOSPC (a close still closes its descriptor);
//  ShortWrite: a write takes half its bytes, and the next watched write fails with ENOSPC;
//  Kill: the process ends just before that call. `save` then runs in a forked child, and
//        runWithFault returns once the child has ended.
void runWithFault(const QString& folder, std::size_t index, Fault fault,
                  const std::function<void()>& save);

// The faults that mean something for `call`: a short write only for a write, the others always.
std::vector<Fault> faultsFor(const FileCall& call);

// A readable row name for SCOPED_TRACE: "3 fsync .../doc.txt (IoError)".
std::string describe(const FileCall& call, Fault fault);

// Every file under `folder` with its bytes (hidden files too), by path relative to `folder`;
// every folder below it too, as "name/" with no bytes, so that a folder left behind shows.
std::map<QString, QByteArray> snapshot(const QString& folder);

}  // namespace faults
