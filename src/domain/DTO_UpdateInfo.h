// The notice in which the update server names the newest version of the program.
#pragma once

#include <QDate>
#include <QString>

struct UpdateInfoDTO {
    QDate Date;
    QString Version;
    /// The question to the user of another version.
    QString Message;
    QString Caption;
    /// Where the new version can be had.
    QString url;
};
