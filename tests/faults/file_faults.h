#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Fails one file call of a save at a time. The file calls of this executable go through a shim
// (file_calls_shim.cpp) that watches only calls on paths under one folder, and descriptors
// opened there, so that a save's calls are counted the same on every run.
namespace faults {

enum class Fault { IoError, DiskFull, ShortWrite, Kill, Refused };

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
//  Refused: the call fails with EACCES, as where a folder may not be written to (also for root,
//        whom the system lets through); faultsFor offers it for no call.
void runWithFault(const QString& folder, std::size_t index, Fault fault,
                  const std::function<void()>& save);

// The faults that mean something for `call`: a short write only for a write, the others always.
std::vector<Fault> faultsFor(const FileCall& call);

// A readable row name for SCOPED_TRACE: "3 fsync .../doc.txt (IoError)".
std::string describe(const FileCall& call, Fault fault);

// One row of a walk: the call that fails, how, every watched call of the save without a fault,
// and what the save said ("" when it saved, nothing when it was killed).
struct FaultPoint {
  const FileCall& call;
  Fault fault;
  const std::vector<FileCall>& calls;
  const std::optional<QString>& failure;
};

// A save walked through its fault points.
struct FaultWalk {
  // Makes a fresh start for the save and returns the folder to watch.
  std::function<QString()> prepare;
  // The save there (in a forked child for a kill): "" when it saved, else its message.
  std::function<QString(const QString& folder)> save;
  // Checks the run without a fault, which lists the calls.
  std::function<void(const QString& folder, const std::vector<FileCall>& calls)> probed = {};
  std::function<void(const QString& folder, const FaultPoint& at)> check;
  std::function<std::vector<Fault>(const FileCall&)> faults = faultsFor;
  // Whether every message of a save that found the disk full says so.
  bool namesFullDisk = true;
};

// Runs the save once without a fault to list its calls, then from a fresh start for each call
// and each of its faults, and checks each row.
void walkFaultPoints(const FaultWalk& walk);

// Every file under `folder` with its bytes (hidden files too), by path relative to `folder`.
std::map<QString, QByteArray> snapshot(const QString& folder);
// Every folder below `folder` (hidden ones too), by path relative to it: a folder left behind.
std::set<QString> folders(const QString& folder);

}  // namespace faults
