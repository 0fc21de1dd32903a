#pragma once

#include <QByteArray>
#include <QString>

namespace platform::files {

// A file written whole or not at all: the bytes go to a hidden file beside it
// (".name.XXXXXX"), which replaces it only once every byte, the file itself and the folder's
// record of the rename are on the disk. Nothing written replaces anything until commit(); one
// that is dropped uncommitted removes what it wrote.
//
// Where the folder refuses the new file but the file itself may be written, and the caller
// said how many bytes will come, the file is written in place instead, once the disk is known
// to have room for them.
class AtomicFile {
 public:
  explicit AtomicFile(QString path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Starts the file. `expectedSize`, when known, allows the in-place write described above.
  // A folder or a file marked read-only (also for root) is refused.
  bool open(qint64 expectedSize = -1);
  // Writes all of `bytes`, a piece at a time if the system takes less.
  bool write(const char* data, qint64 size);
  bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
  // Syncs and closes the file, puts it in place and syncs the folder, checking each step.
  // After a successful commit, what interrupted saves of the same file left beside it goes.
  bool commit();

  // The hidden file being written, for a writer that opens files by name (the PDF printer);
  // empty when none is open.
  QString temporaryPath() const { return inPlace_ ? QString() : written_; }

  // The system's error number of the step that failed (0 when none did).
  int errorNumber() const { return error_; }
  // The system's reason for it, in words.
  QString errorString() const;
  // Whether the file had already been replaced when the step failed: a failed folder sync
  // leaves the new file in place, though perhaps not yet on the disk.
  bool replaced() const { return replaced_; }

 private:
  bool fail(int error);
  bool openBeside();
  bool openInPlace(qint64 expectedSize);
  void clearLeftovers() const;
  void discard();

  QString path_;
  QString written_;  // the hidden file, or the file itself when written in place
  int fd_ = -1;
  int error_ = 0;
  bool inPlace_ = false;
  bool replaced_ = false;
};

}  // namespace platform::files
