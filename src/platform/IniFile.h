// A plain initialisation file. Keys stay in the order in which they were first written; what the program does not
// know, comments included, is kept. Section and key names match in any letter case.
#pragma once

#include <QStringList>

class IniFile {
public:
    /// A file that is missing or unreadable counts as empty.
    explicit IniFile(QString path);

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int readInteger(const QString& section, const QString& key, int fallback) const;
    /// Any number but 0 is true.
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    /// Replaces the file atomically; throws when that fails.
    void save() const;

private:
    struct Position {
        /// The line of the key, or -1.
        qsizetype key = -1;
        /// The line after the last entry of the section, or -1 when there is no such section.
        qsizetype sectionEnd = -1;
    };
    Position find(const QString& section, const QString& key) const;

    QString path;
    QStringList lines;
};
