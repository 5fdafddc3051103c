// The two file formats of a club year: the XML backup, and the blocks of "|||" records that older programs wrote.
// A file that is missing, cut short or damaged throws an Error.
#pragma once

#include "domain/DTO_VereinDaten.h"

#include <functional>

/// Tells a gauge, if there is one, how many percent are done.
class Progress {
public:
    Progress() = default;
    Progress(std::invocable<int> auto gauge) : gauge(std::move(gauge)) {}

    void operator()(int percent) const
    {
        if (gauge)
            gauge(percent);
    }

private:
    std::function<void(int)> gauge;
};

using TaxOfficeLookup = std::function<QString(const QString& pLandNummer, const QString& pFinanzamtNummer)>;

namespace fields {
class UnreadTexts;
}

/// Refuses the file when the record just read held a text that gave its field no value. `record` names it for the
/// message: "Buchung Nr. 5 (ID 17)".
void refuseUnread(fields::UnreadTexts& unread, const QString& record);
/// Refuses the file when its club has a year that the books cannot hold.
void refuseYear(const VereinDTO& club);

/// By the name's extension, all in small or all in capital letters.
bool isXmlBackup(const QString& path);

void writeBackup(const VereinDatenDTO& data, const QString& path, const Progress& progress = {});
VereinDatenDTO readBackup(const QString& path);
VereinDatenDTO readOldBackup(const QString& path, const TaxOfficeLookup& findTaxOffice);
