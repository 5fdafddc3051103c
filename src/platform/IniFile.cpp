/*
 * Keeps the whole file in memory as a list of lines and looks entries up by scanning it. Reads and
 * writes share `find`, which yields the key's line or the place for a new one; the integer and
 * bool methods go through the string ones. Writes change only the list until save() puts it on
 * disk.
 */
#include "platform/IniFile.h"

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"

#include <QFile>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : path(std::move(path))
{
    QFile file(this->path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    lines = decodeUnmarkedText(file.readAll()).remove('\r').split('\n');
    // The line break at the end of the file leaves an empty last item, which save() would turn
    // into an extra blank line.
    if (lines.last().isEmpty())
        lines.removeLast();
}

IniFile::Position IniFile::find(const QString& section, const QString& key) const
{
    Position position;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size() && position.key < 0; ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            inside = sameName(line.sliced(1).chopped(1), section);
        else if (inside && line.contains('=') && sameName(line.section('=', 0, 0), key))
            position.key = i;
        // Blank lines do not move the end, so a new key lands above the gap before the next
        // section.
        if (inside && !line.isEmpty())
            position.sectionEnd = i + 1;
    }
    return position;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype line = find(section, key).key;
    // Takes everything after the first "=", so a value may hold more of them.
    return line < 0 ? fallback : lines[line].section('=', 1).trimmed();
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    // A value that is no whole number also gives the fallback.
    return parseInteger(readString(section, key)).value_or(fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    return readInteger(section, key, fallback) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A line break in a club's name must not start a key of its own.
    const QString line = key + '=' + QString(value).replace('\r', ' ').replace('\n', ' ');
    const Position position = find(section, key);
    if (position.key >= 0)
        lines[position.key] = line;
    else if (position.sectionEnd >= 0)
        lines.insert(position.sectionEnd, line);
    else
        lines << '[' + section + ']' << line;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeInteger(section, key, value);
}

void IniFile::save() const
{
    replaceFile(path, (lines.join('\n') + '\n').toUtf8());
}
