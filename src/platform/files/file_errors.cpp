/*
 * Turns a system error number into short words that can follow a file's or folder's name in a
 * message. The usual refusals get fixed words, chosen by whether the file was being read, and
 * every other number gets the system's own text.
 */
#include "platform/files/file_errors.h"

#include <cerrno>
#include <cstring>

namespace platform::files {

QString errorReason(int errorNumber, Access access) {
  const bool reading = access == Access::Reading;
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("the disk is full");
    case EACCES:
    case EPERM:
      return reading ? QStringLiteral("it may not be read")
                     : QStringLiteral("it may not be written to");
    case EROFS:
      return QStringLiteral("the disk may only be read");
    case ENAMETOOLONG:
      return QStringLiteral("the name is too long for this disk");
    case ENOENT:
      if (reading) return QStringLiteral("it is not there");
      break;
    default:
      break;
  }
  const QString reason = QString::fromLocal8Bit(std::strerror(errorNumber != 0 ? errorNumber : EIO));
  // 0 has no text of its own, so it reads as EIO. The first letter is lowered so the reason can
  // follow a name mid-sentence.
  return reason.left(1).toLower() + reason.mid(1);
}

}  // namespace platform::files
