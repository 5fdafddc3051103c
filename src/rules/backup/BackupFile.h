// The two file formats of a club year: the XML backup, and the blocks of "|||" records that older programs wrote.
// A file that is missing, cut short or damaged throws an Error.
#pragma once

#include "domain/DTO_VereinDaten.h"

#include <QSet>

#include <algorithm>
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

/// Reads one record of a file, and refuses the file when the record cannot be read or held a text that gave its field
/// no value. `record` names it for the message: "Buchung Nr. 5 (ID 17)", "Konto in Zeile 3".
void readRecord(fields::UnreadTexts& unread, const QString& record, const std::function<void()>& read);

/// Refuses the file where two records of a list have the key of one row, naming both: the tables would refuse the
/// second with a text of their own.
class Keys {
public:
    /// Checks the last entity of the list. `nameOf` names a record by its place in the list.
    template <class Entity>
    void addLast(const std::vector<Entity>& list, const std::invocable<qsizetype> auto& nameOf)
    {
        const auto key = keyOf(list.back());
        if (!insert(key)) {
            const auto earlier = std::ranges::find(list, key, [](const Entity& entity) { return keyOf(entity); });
            refuse(nameOf(std::ssize(list) - 1), describe(list.back()), nameOf(earlier - list.begin()));
        }
    }

private:
    static int keyOf(const auto& entity) { return entity.ID; }
    static QString keyOf(const EUERKontoDTO& line) { return line.Kennzahl; }
    static QString keyOf(const EUERKontoMapDTO& assignment);
    static QString describe(const auto& entity) { return "ID " + QString::number(entity.ID); }
    static QString describe(const EUERKontoDTO& line);
    static QString describe(const EUERKontoMapDTO& assignment);

    bool insert(int id);
    bool insert(const QString& key);
    [[noreturn]] static void refuse(const QString& record, const QString& key, const QString& earlier);

    QSet<int> ids;
    QSet<QString> texts;
};
/// Refuses the file when its club has a year that the books cannot hold.
void refuseYear(const VereinDTO& club);

/// By the name's extension, all in small or all in capital letters.
bool isXmlBackup(const QString& path);

void writeBackup(const VereinDatenDTO& data, const QString& path, const Progress& progress = {});
VereinDatenDTO readBackup(const QString& path);
VereinDatenDTO readOldBackup(const QString& path, const TaxOfficeLookup& findTaxOffice);
