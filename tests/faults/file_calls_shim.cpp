// The libc file calls, interposed for this executable: each one made on a path under the
// watched folder (or on a descriptor opened there) is counted, recorded, and failed when its
// number is armed; every call is then passed on to the next definition (the sanitizer's or the
// C library's), found with dlsym(RTLD_NEXT).
#undef _FORTIFY_SOURCE
#include "faults/file_calls_shim.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <stdio.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace faults::shim {
namespace {

// What a watched call does.
struct Action {
  // Pass lets the real call run; Fail makes the wrapper return -1 with `error` in errno; Short
  // lets a write take half of its size.
  enum Kind { Pass, Fail, Short } kind = Pass;
  int error = 0;
};

// Shared by every wrapper and guarded by `mutex`; an empty `folder` means no path is watched.
struct State {
  std::mutex mutex;
  std::string folder;
  // Filled by openCall, and erased on close and whenever an open reuses the number.
  std::map<int, std::string> descriptors;  // watched descriptors and their paths
  std::vector<FileCall> calls;
  // Index of the watched call to fault, compared with each new call's index in enter.
  std::optional<std::size_t> armed;
  Fault fault = Fault::IoError;
  // Set by a short write so that the next write fails with ENOSPC, like a disk that fills partway
  // through.
  bool failNextWrite = false;
};

// Kept apart from State so that every wrapper can pass straight through, without taking the lock,
// while nothing is watched.
std::atomic<bool> active{false};

// A function-local static is built on its first use, whichever wrapper is called first.
State& state() {
  static State instance;
  return instance;
}

// Matches write, pwrite and writev by substring, copy_file_range by name, and sendfile and
// sendfile64 by prefix.
bool isWrite(const std::string& function) {
  return function.find("write") != std::string::npos || function == "copy_file_range" ||
         function.rfind("sendfile", 0) == 0;
}

// With folder "/t/a", the paths "/t/a" and "/t/a/x" are under it but "/t/ab" is not; the paths are
// compared as text and never normalised.
bool under(const State& s, const std::string& path) {
  return !s.folder.empty() &&
         (path == s.folder || (path.size() > s.folder.size() && path[s.folder.size()] == '/' &&
                               path.compare(0, s.folder.size(), s.folder) == 0));
}

std::string descriptorPath(int fd) {
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  // Empty when the link cannot be read, which leaves such a descriptor unwatched.
  return length > 0 ? std::string(target, std::size_t(length)) : std::string();
}

// `path` as the system reads it from `dirfd`.
std::string resolve(int dirfd, const char* path) {
  if (!path) return {};
  if (path[0] == '/') return path;
  std::string base;
  if (dirfd == AT_FDCWD) {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd)) base = cwd;
  } else {
    base = descriptorPath(dirfd);
  }
  // An empty path, as with AT_EMPTY_PATH, names the base itself.
  return path[0] ? base + "/" + path : base;
}

// Counts a watched call and says what it does; a Kill ends the process here.
Action enter(State& s, const char* function, const std::string& path) {
  std::unique_lock lock(s.mutex);
  // The index is the count of earlier watched calls, so the first call is 0 and arm(0, ...) faults
  // it.
  const std::size_t index = s.calls.size();
  s.calls.push_back(FileCall{function, path, index});
  if (s.armed == index) {
    switch (s.fault) {
      case Fault::IoError:
        return {Action::Fail, EIO};
      case Fault::DiskFull:
        return {Action::Fail, ENOSPC};
      case Fault::Refused:
        return {Action::Fail, EACCES};
      case Fault::ShortWrite:
        // Armed on a call that does not write, a short write does nothing at all.
        if (!isWrite(function)) return {};
        s.failNextWrite = true;
        return {Action::Short, 0};
      case Fault::Kill:
        ::_exit(137);
    }
  }
  // Later calls that do not write pass through; only the first write after the short one fails.
  if (s.failNextWrite && isWrite(function)) {
    s.failNextWrite = false;
    return {Action::Fail, ENOSPC};
  }
  return {};
}

// The action for a call on descriptor `fd`: Pass unless it is watched.
Action enterDescriptor(const char* function, int fd) {
  if (!active.load()) return {};
  State& s = state();
  std::string path;
  {
    // The lock is released before enter, which takes the same non-recursive mutex again.
    std::lock_guard lock(s.mutex);
    const auto found = s.descriptors.find(fd);
    if (found == s.descriptors.end()) return {};
    path = found->second;
  }
  return enter(s, function, path);
}

// The action for a call on paths: Pass unless one of them is under the folder.
Action enterPaths(const char* function, const std::string& first, const std::string& second = {}) {
  if (!active.load()) return {};
  State& s = state();
  std::string path;
  {
    std::lock_guard lock(s.mutex);
    // When both paths are watched, the call is recorded under the first one, such as the source of
    // a rename.
    if (under(s, first)) path = first;
    else if (under(s, second)) path = second;
  }
  return path.empty() ? Action{} : enter(s, function, path);
}

template <typename Function>
Function next(const char* name) {
  // RTLD_NEXT finds the next definition after this object, so the real call never reaches these
  // wrappers again.
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool writing(int flags) {
  // O_TMPFILE includes the O_DIRECTORY bits, so it is compared under its full mask.
  return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) ||
         (flags & O_TMPFILE) == O_TMPFILE;
}

bool isFolder(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// Every open: counted when it writes or creates under the folder; its descriptor watched then,
// and also when it is a folder under it (whose sync and close are a save's calls too).
template <typename Open>
int openCall(const char* function, int dirfd, const char* path, int flags, Open&& open) {
  if (!active.load()) return open();
  State& s = state();
  const std::string full = resolve(dirfd, path);
  bool watched = false;
  {
    std::lock_guard lock(s.mutex);
    watched = under(s, full);
  }
  // Only opens that write or create are counted and can fail; a read-only open of a watched folder
  // is still recorded below so that its fsync and close are caught.
  if (watched && writing(flags)) {
    const Action action = enter(s, function, full);
    if (action.kind == Action::Fail) {
      errno = action.error;
      return -1;
    }
  }
  const int fd = open();
  if (fd < 0) return fd;
  std::lock_guard lock(s.mutex);
  // Drops any entry left for a reused descriptor number, so an unwatched open is not counted under
  // an old path.
  s.descriptors.erase(fd);
  if (watched && (writing(flags) || isFolder(fd))) s.descriptors[fd] = full;
  return fd;
}

// A write-like call: fails, or takes half of `size` when the fault is a short write.
template <typename Write>
ssize_t writeCall(const char* function, int fd, size_t size, Write&& write) {
  const Action action = enterDescriptor(function, fd);
  // A short write halves the size, so 4096 becomes 2048; a 1-byte write would halve to 0, so it
  // fails with ENOSPC instead.
  if (action.kind == Action::Fail || (action.kind == Action::Short && size / 2 == 0)) {
    errno = action.kind == Action::Fail ? action.error : ENOSPC;
    return -1;
  }
  return write(action.kind == Action::Short ? size / 2 : size);
}

template <typename Call>
int plainCall(const Action& action, Call&& call) {
  if (action.kind == Action::Fail) {
    errno = action.error;
    return -1;
  }
  return call();
}

mode_t modeOf(int flags, va_list& arguments) {
  // The mode is read only when open would expect one, since va_arg must not read an argument that
  // was not passed.
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int))
                                                               : 0;
}

}  // namespace

// Must come before arm, because it clears the armed index and all recorded calls; active is set
// last, once the state is ready.
void watch(const std::string& folder) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.folder = folder;
  s.descriptors.clear();
  s.calls.clear();
  s.armed.reset();
  s.failNextWrite = false;
  active.store(true);
}

void arm(std::size_t index, Fault fault) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.armed = index;
  s.fault = fault;
}

// Hands back the recorded calls; watch clears the moved-from vector before the next run.
std::vector<FileCall> unwatch() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  active.store(false);
  s.folder.clear();
  s.descriptors.clear();
  s.armed.reset();
  return std::move(s.calls);
}

}  // namespace faults::shim

using faults::shim::Action;
using namespace faults::shim;

// Static, so each wrapper looks up its real function only once.
#define NEXT(name) static const auto real = next<decltype(&::name)>(#name)
// The mode an open passes only when it may create the file.
#define TAKE_MODE(flags)                          \
  va_list arguments;                              \
  va_start(arguments, flags);                     \
  const mode_t mode = modeOf(flags, arguments);   \
  va_end(arguments)

extern "C" {

int open(const char* path, int flags, ...) {
  TAKE_MODE(flags);
  using Open = int (*)(const char*, int, ...);
  static const auto real = next<Open>("open");
  // Without O_CREAT the mode is 0; the real open is given it but does not use it.
  return openCall("open", AT_FDCWD, path, flags, [&] { return real(path, flags, mode); });
}

int openat(int dirfd, const char* path, int flags, ...) {
  TAKE_MODE(flags);
  using Open = int (*)(int, const char*, int, ...);
  static const auto real = next<Open>("openat");
  return openCall("openat", dirfd, path, flags, [&] { return real(dirfd, path, flags, mode); });
}

// The checked forms that fortified code calls when it passes no mode.
int __open_2(const char* path, int flags) {
  using Open = int (*)(const char*, int);
  // Recorded as "open" so that fortified and plain opens give fault rows with the same name.
  static const auto real = next<Open>("__open_2");
  return openCall("open", AT_FDCWD, path, flags, [&] { return real(path, flags); });
}

int __openat_2(int dirfd, const char* path, int flags) {
  using Open = int (*)(int, const char*, int);
  static const auto real = next<Open>("__openat_2");
  return openCall("openat", dirfd, path, flags, [&] { return real(dirfd, path, flags); });
}

int creat(const char* path, mode_t mode) {
  NEXT(creat);
  // Passed to openCall as the flags creat implies, so it counts as a writing open.
  return openCall("creat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC,
                  [&] { return real(path, mode); });
}

ssize_t write(int fd, const void* buffer, size_t size) {
  NEXT(write);
  return writeCall("write", fd, size, [&](size_t n) { return real(fd, buffer, n); });
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
  NEXT(pwrite);
  return writeCall("pwrite", fd, size, [&](size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t writev(int fd, const struct iovec* pieces, int count) {
  NEXT(writev);
  size_t total = 0;
  for (int i = 0; i < count; ++i) total += pieces[i].iov_len;
  // For pieces of 3 and 5 bytes a short write takes 4: the first piece whole and 1 byte of the
  // second.
  return writeCall("writev", fd, total, [&](size_t n) {
    if (n == total) return real(fd, pieces, count);
    std::vector<iovec> part;
    for (int i = 0; i < count && n > 0; ++i) {
      part.push_back({pieces[i].iov_base, std::min(n, pieces[i].iov_len)});
      n -= part.back().iov_len;
    }
    return real(fd, part.data(), int(part.size()));
  });
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t size,
                        unsigned int flags) {
  NEXT(copy_file_range);
  // Counted on the output descriptor only; the file being read from is never watched.
  return writeCall("copy_file_range", out, size,
                   [&](size_t n) { return real(in, inOffset, out, outOffset, n, flags); });
}

ssize_t sendfile(int out, int in, off_t* offset, size_t size) noexcept {
  NEXT(sendfile);
  return writeCall("sendfile", out, size, [&](size_t n) { return real(out, in, offset, n); });
}

int fsync(int fd) {
  NEXT(fsync);
  return plainCall(enterDescriptor("fsync", fd), [&] { return real(fd); });
}

int fdatasync(int fd) {
  NEXT(fdatasync);
  return plainCall(enterDescriptor("fdatasync", fd), [&] { return real(fd); });
}

int ftruncate(int fd, off_t length) noexcept {
  NEXT(ftruncate);
  return plainCall(enterDescriptor("ftruncate", fd), [&] { return real(fd, length); });
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
  NEXT(fallocate);
  return plainCall(enterDescriptor("fallocate", fd),
                   [&] { return real(fd, mode, offset, length); });
}

// A failed close still closes: the descriptor is gone either way, as the system has it.
int close(int fd) {
  NEXT(close);
  // Entered before the descriptor is forgotten, so the close itself is still counted.
  const Action action = enterDescriptor("close", fd);
  if (active.load()) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.descriptors.erase(fd);
  }
  const int result = real(fd);
  if (action.kind != Action::Fail) return result;
  errno = action.error;
  return -1;
}

int rename(const char* from, const char* to) noexcept {
  NEXT(rename);
  // Both paths are resolved so that a rename into or out of the folder is watched.
  return plainCall(enterPaths("rename", resolve(AT_FDCWD, from), resolve(AT_FDCWD, to)),
                   [&] { return real(from, to); });
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
  NEXT(renameat);
  return plainCall(enterPaths("renameat", resolve(fromDir, from), resolve(toDir, to)),
                   [&] { return real(fromDir, from, toDir, to); });
}

int renameat2(int fromDir, const char* from, int toDir, const char* to,
              unsigned int flags) noexcept {
  NEXT(renameat2);
  return plainCall(enterPaths("renameat2", resolve(fromDir, from), resolve(toDir, to)),
                   [&] { return real(fromDir, from, toDir, to, flags); });
}

int link(const char* from, const char* to) noexcept {
  NEXT(link);
  return plainCall(enterPaths("link", resolve(AT_FDCWD, from), resolve(AT_FDCWD, to)),
                   [&] { return real(from, to); });
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) noexcept {
  NEXT(linkat);
  return plainCall(enterPaths("linkat", resolve(fromDir, from), resolve(toDir, to)),
                   [&] { return real(fromDir, from, toDir, to, flags); });
}

int unlink(const char* path) noexcept {
  NEXT(unlink);
  return plainCall(enterPaths("unlink", resolve(AT_FDCWD, path)), [&] { return real(path); });
}

int unlinkat(int dirfd, const char* path, int flags) noexcept {
  NEXT(unlinkat);
  return plainCall(enterPaths("unlinkat", resolve(dirfd, path)),
                   [&] { return real(dirfd, path, flags); });
}

int mkdir(const char* path, mode_t mode) noexcept {
  NEXT(mkdir);
  return plainCall(enterPaths("mkdir", resolve(AT_FDCWD, path)), [&] { return real(path, mode); });
}

int mkdirat(int dirfd, const char* path, mode_t mode) noexcept {
  NEXT(mkdirat);
  return plainCall(enterPaths("mkdirat", resolve(dirfd, path)),
                   [&] { return real(dirfd, path, mode); });
}

int rmdir(const char* path) noexcept {
  NEXT(rmdir);
  return plainCall(enterPaths("rmdir", resolve(AT_FDCWD, path)), [&] { return real(path); });
}

// Where offsets are 64 bits wide the "64" forms are the same calls under a second name.
static_assert(sizeof(off_t) == sizeof(off64_t));
// The 64-bit names become aliases of the same wrapper bodies, which the static_assert above
// allows.
#define SAME_AS(name) __attribute__((alias(#name)))
int open64(const char*, int, ...) SAME_AS(open);
int openat64(int, const char*, int, ...) SAME_AS(openat);
int __open64_2(const char*, int) SAME_AS(__open_2);
int __openat64_2(int, const char*, int) SAME_AS(__openat_2);
int creat64(const char*, mode_t) SAME_AS(creat);
ssize_t pwrite64(int, const void*, size_t, off64_t) SAME_AS(pwrite);
ssize_t sendfile64(int, int, off64_t*, size_t) noexcept SAME_AS(sendfile);
int ftruncate64(int, off64_t) noexcept SAME_AS(ftruncate);
int fallocate64(int, int, off64_t, off64_t) SAME_AS(fallocate);

}  // extern "C"
