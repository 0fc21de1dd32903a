#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The files of a class folder's backup as they are read before a restore: the record of which
// folder a backup is of, and the check that each file reads as what it must be.
namespace vocabulary {

// The name of the record inside a backup.
inline const QString kBackupRecordName = QStringLiteral(".lexorama-backup");

// A class folder as one path, however it was reached.
QString ClassFolderIdentity(const QString& classFolder);

// The small file inside a backup naming the class folder it is of.
QByteArray BackupRecordBytes(const QString& classFolder);
// The class folder a backup record names; nothing when the bytes are no such record.
std::optional<QString> ReadBackupRecord(const QByteArray& bytes);

// Whether a file of a backup, at `relativePath` inside its class folder, has a form of its own
// that is checked before a restore: the score file, the name lists and the word lists.
bool BackupFileHasForm(const QString& relativePath);
// Why a file of a backup, at `relativePath` inside its class folder, must not be restored: a
// score file that is not whole records, a name list or word list that is not text. "" when it
// reads as it must.
QString BackupFileFault(const QString& relativePath, const QByteArray& bytes);

}  // namespace vocabulary
