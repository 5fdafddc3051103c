/*
 * Reads and replaces whole files and builds file names from free text. Failures to read or write
 * are thrown as Error with the path and a reason. Both forms of replaceFile write through
 * QSaveFile, so the old file stays in place until commit succeeds.
 */
#include "platform/Files.h"

#include "platform/Error.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // readAll returns what it got even when reading breaks off, so the error state is asked as
    // well. An empty file is no error.
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error(QString("Die Datei %1 kann nicht gelesen werden: %2").arg(path, file.errorString()));
    return content;
}

namespace {

/// The reason of a failed write. Qt gives the system's English text for these, and none at all for a write that is
/// cut short.
QString writeFailure(const QIODevice& device)
{
    const QString reason = device.errorString();
    const std::pair<int, const char*> german[] = {
        {ENOSPC, "Der Datenträger ist voll."},
        {EDQUOT, "Der Speicherplatz des Benutzers ist erschöpft."},
        {EFBIG, "Die Datei würde größer, als das System erlaubt."},
        {ENAMETOOLONG, "Der Name der Datei ist länger, als das System erlaubt."},
    };
    // The device offers only a text, so the code is found by comparing it with the system's text
    // for each listed error. Other reasons are passed on unchanged.
    for (const auto& [code, text] : german) {
        if (reason == qt_error_string(code))
            return text;
    }
    return reason;
}

} // namespace

void writeAll(QIODevice& device, const char* data, qint64 size)
{
    // A write that reaches a limit first writes what still fits; only the next one fails, and tells why.
    while (size > 0) {
        const qint64 written = device.write(data, size);
        // Zero counts as a failure too, or the loop would never end.
        if (written <= 0) {
            const auto* file = qobject_cast<const QFileDevice*>(&device);
            throw Error(QString("Die Datei %1 kann nicht geschrieben werden: %2")
                            .arg(file ? file->fileName() : QString(), writeFailure(device)));
        }
        data += written;
        size -= written;
    }
}

void replaceFile(const QString& path, const QByteArray& content)
{
    replaceFile(path, [&](QIODevice& file) { writeAll(file, content.constData(), content.size()); });
}

// When the callback throws, commit is not reached, and QSaveFile discards the new content and
// leaves the old file alone. Failures to open, flush or commit all end in the throw below.
void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        write(file);
        // commit() remembers a failed write, but not a failure to flush the last buffer.
        if (file.flush() && file.commit())
            return;
    }
    throw Error(QString("Die Datei %1 kann nicht geschrieben werden: %2").arg(path, writeFailure(file)));
}

// Different texts can give the same name: "a/b" and "a\b" both become "a_b". encodeFileNamePart
// keeps them apart.
QString safeFileNamePart(QString text)
{
    for (QChar& c : text) {
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            c = '_';
    }
    return text;
}

QString encodeFileNamePart(const QString& text)
{
    QString name;
    for (const QChar c : text) {
        // The percent sign is encoded as well, which keeps the result unambiguous: "a/b" gives
        // "a%2Fb", while a literal "a%2Fb" gives "a%252Fb".
        if (c == '/' || c == '\\' || c == '%' || c.category() == QChar::Other_Control) {
            for (const char byte : QString(c).toUtf8())
                name += QString("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar('0')).toUpper();
        } else {
            name += c;
        }
    }
    return name;
}

bool fitsFileSystem(const QString& folder, const QString& name)
{
    constexpr long UsualLimit = 255;
    // The limit applies to the encoded bytes, where an umlaut takes two in UTF-8. pathconf returns
    // -1 when it fails or knows no limit, and then the usual one applies.
    const long limit = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return QFile::encodeName(name).size() <= (limit > 0 ? limit : UsualLimit);
}

QString pathIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // An exact match wins. Otherwise the first entry in name order that differs only in case is
    // taken, and without one the path is built from the name as given, so the result need not
    // exist.
    if (!dir.exists(name)) {
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
        }
    }
    return dir.filePath(name);
}
