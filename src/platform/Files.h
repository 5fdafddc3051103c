// Reading files and replacing them so that nothing is lost. Every failure throws an Error that names the file.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

QByteArray readFile(const QString& path);

/// Afterwards the file is wholly old or wholly new, also when the disk fills up or the process is killed.
void replaceFile(const QString& path, const QByteArray& content);
/// The same for content that is streamed. When `write` throws, the old file stays.
void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write);

/// Writes all bytes, also where the system takes only a part at a time. A failure throws an Error that names the file
/// and the reason.
void writeAll(QIODevice& device, const char* data, qint64 size);

/// Makes a typed text safe as a part of a file name: separators and control characters become "_".
QString safeFileNamePart(QString text);
/// The same without two texts ever giving one name: separators, control characters and the escape "%" itself become
/// "%" and the hex digits of their UTF-8 bytes ("1/2" gives "1%2F2"). A text without any of them comes back as it is.
QString encodeFileNamePart(const QString& text);
/// Whether the file system of `folder` takes a file of this name: it limits the bytes of one name, not its characters.
bool fitsFileSystem(const QString& folder, const QString& name);

/// The path of `name` in `folder`. When only an entry in another letter case exists, the path of that one.
QString pathIgnoringCase(const QString& folder, const QString& name);
