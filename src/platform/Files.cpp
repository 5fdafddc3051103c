#include "platform/Files.h"

#include "platform/Error.h"

#include <QDir>
#include <QSaveFile>

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error(QString("Die Datei %1 kann nicht gelesen werden: %2").arg(path, file.errorString()));
    return content;
}

void replaceFile(const QString& path, const QByteArray& content)
{
    replaceFile(path, [&](QIODevice& file) { file.write(content); });
}

void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        write(file);
        // commit() remembers a failed write, but not a failure to flush the last buffer.
        if (file.flush() && file.commit())
            return;
    }
    throw Error(QString("Die Datei %1 kann nicht geschrieben werden: %2").arg(path, file.errorString()));
}

QString safeFileNamePart(QString text)
{
    for (QChar& c : text) {
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            c = '_';
    }
    return text;
}

QString pathIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!dir.exists(name)) {
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
        }
    }
    return dir.filePath(name);
}
