#pragma once

#include <QString>
#include <QStringList>

namespace platform::files {

// How far a build got in putting its files in place.
struct Placed {
  enum class State {
    Done,         // every file is in place and on the disk
    Unchanged,    // nothing of the target changed
    Unfinished,   // some files are in place, the rest follow at the next start or build
    Unconfirmed,  // every file is in place, but the disk did not confirm it
  };
  State state = State::Done;
  // Another build, or another program, made the target while this one wrote its files.
  bool clash = false;
  QString reason;  // why the build stopped, in words
  int filesPlaced = 0;
  int files = 0;
  // Files of the earlier folder that stayed although they were to go, each "name: reason".
  QStringList notRemoved;
};

// The files of a folder saved together (a web page and its linked files), written apart first
// and then put in place together. A new folder appears whole or not at all. In a folder that is
// there already, each file written replaces the file of its name and the folder's other files
// are removed (never its folders); the replacement is noted on the disk first, so that when it
// is cut short, the next build of the folder, or finishCutShort at the next start, completes it.
// A build holds the folder for itself: a second build of the same folder at the same time, in
// this program or another, is told so and changes nothing.
class FolderBuild {
 public:
  // Where and how the build was stopped before it could begin.
  // EarlierUnfinished: the folder holds a replacement cut short that still cannot be completed.
  enum class Start { Ready, Busy, Failed, EarlierUnfinished };

  // Makes a hidden folder to write the files into: inside `target` when that is a folder
  // already, else beside it, to become it. `notesFolder` keeps a note of each build under way,
  // which finishCutShort reads.
  FolderBuild(const QString& target, const QString& notesFolder);
  ~FolderBuild();
  FolderBuild(const FolderBuild&) = delete;
  FolderBuild& operator=(const FolderBuild&) = delete;

  Start start() const { return start_; }
  // Why the build could not begin, in words.
  QString startReason() const { return startReason_; }
  // True when the target was already a folder.
  bool intoExisting() const { return intoExisting_; }
  // Where the files are written, under their own names, until they are put in place.
  QString path() const { return written_; }

  // Puts every file written in place, `lastFile` after all the others. In a folder that was
  // there already, its files that are not written and not named in `keep` are removed once every
  // written file is in place.
  Placed putInPlace(const QString& lastFile, const QStringList& keep);

  // Completes or clears away the builds noted in `notesFolder` that were cut short.
  static void finishCutShort(const QString& notesFolder);

 private:
  void writeNote(const QString& notesFolder);
  bool begin(const QString& notesFolder);
  Placed createTarget();
  Placed replaceFiles(const QString& lastFile, const QStringList& keep);

  QString target_;
  bool intoExisting_;
  Start start_ = Start::Failed;
  QString startReason_;
  QString written_;
  // A replacement begun and not complete: its working folder and note stay for a later build.
  bool pending_ = false;
  int targetLock_ = -1;  // the target (or the folder that becomes it), held by this build
  QString note_;
  int noteLock_ = -1;
};

}  // namespace platform::files
