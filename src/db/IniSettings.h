// The INI file beside the program: read into the globals of QIRVariable.h at the start, written at the end.
#pragma once

#include <QString>

/// How a user tells clubs apart.
struct ClubKey {
    QString nummer;
    int vereinTypeID;
    int jahr;

    bool operator==(const ClubKey&) const = default;
};

/// Returns the club that was last in work. A missing file or key gives the default.
ClubKey readIniFile();
/// Records that the database has this program's version, the club in work and the user's settings.
void writeIniFile();
/// Records `gDateiVersion` alone.
void writeSchemaVersion();
