// The operations of VereinBO that write and read files.

#include "base/ProgramPaths.h"
#include "db/DAO_Uebernahme.h"
#include "platform/Decimal.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"
#include "platform/Log.h"
#include "platform/xml/Reader.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Verein.h"
#include "rules/backup/Restore.h"

#include <QFileInfo>

#include <algorithm>
#include <map>

namespace {

VereinDTO existingClub(int pVereinID)
{
    if (auto club = VereinBO::getInstance().getVerein(pVereinID))
        return *club;
    throw Error("Das Verein wird nicht gefunden!");
}

bool isYearOf(const VereinDTO& backup, const VereinDTO& club, int year)
{
    return backup.Nummer == club.Nummer && backup.VereinType.ID == club.VereinType.ID && backup.RegisterJahr == year;
}

QString wrongBackup(const VereinDTO& club, int year)
{
    return QString(
               "Dies ist keine Sicherung für diesen %1 : \r%2 Jahr %3\r\rBitte wählen Sie eine andere Sicherung aus!")
        .arg(club.VereinType.Bezeichnung, club.Name, QString::number(year));
}

/// The refusal of a backup that is not of this club year, with what the file holds in place of it. The club's ID is
/// no reason: on another computer the same club year has another.
QString notThisYear(const VereinDTO& backup, const VereinDTO& club)
{
    QStringList differences;
    if (backup.RegisterJahr != club.RegisterJahr)
        differences << QString("aus dem Jahr %1").arg(backup.RegisterJahr);
    if (backup.Nummer != club.Nummer)
        differences << QString("vom Verein mit der Nummer \"%1\"").arg(backup.Nummer);
    if (backup.VereinType.ID != club.VereinType.ID) {
        const auto type = DBXDAOFacotry->getVereinTypeDAO().getVereinTypeDTO(backup.VereinType.ID);
        differences << "von einem " + (type ? type->Bezeichnung : QString("Verein anderer Art"));
    }
    return QString("Dies ist keine Sicherung für diesen %1 : \r%2 Jahr %3\r\rDie Sicherung ist %4.\r\r"
                   "Bitte wählen Sie eine andere Sicherung aus!")
        .arg(club.VereinType.Bezeichnung, club.Name, QString::number(club.RegisterJahr), differences.join(" und "));
}

QString keyOf(const VereinDTO& club)
{
    const QString type =
        club.VereinType.Bezeichnung.isEmpty() ? QString::number(club.VereinType.ID) : club.VereinType.Bezeichnung;
    return QString("Vereinsnummer \"%1\", %2, Jahr %3").arg(club.Nummer, type, QString::number(club.RegisterJahr));
}

/// Number, type and year tell the years of a club apart, so the user is shown both, to see which differs.
QString takeOverRefusal(const VereinDTO& club, const VereinDTO& backup)
{
    if (isYearOf(backup, club, club.RegisterJahr - 1))
        return {};
    return wrongBackup(club, club.RegisterJahr - 1) + "\r\rDie Sicherung enthält: " + keyOf(backup)
           + "\rDer Verein in Arbeit: " + keyOf(club) + QString(" (Vorjahr %1)").arg(club.RegisterJahr - 1);
}

/// Reads the file and applies it in one transaction. `apply` returns its refusal, or nothing.
QString applyFile(const QString& path, const std::function<VereinDatenDTO()>& read,
                  const std::function<QString(VereinDatenDTO&)>& apply)
try {
    VereinDatenDTO data = read();
    sql::Transaction transaction(database());
    const QString refusal = apply(data);
    if (refusal.isEmpty())
        transaction.commit();
    else
        Log::info(refusal);
    return refusal;
} catch (const Error& error) {
    Log::error(path + ": " + errorText(error));
    return QString("Die Sicherung %1 konnte nicht eingelesen werden. Es wurde nichts geändert.\r\r%2")
        .arg(path, errorText(error));
}

QString applyFile(const QString& path, const std::function<QString(VereinDatenDTO&)>& apply)
{
    const auto read = [&] {
        return isXmlBackup(path) ? readBackup(path) : readOldBackup(path, VereinBO::getInstance().findTaxOffice);
    };
    return applyFile(path, read, apply);
}

/// The club year of a backup; nothing when the file cannot be read.
std::optional<ClubKey> clubYearIn(const QString& path)
try {
    const VereinDTO backup = readBackup(path).Verein;
    return ClubKey{backup.Nummer, backup.VereinType.ID, backup.RegisterJahr};
} catch (const Error& error) {
    Log::info(path + ": " + errorText(error));
    return std::nullopt;
}

/// The ID of the club whose year a backup holds; nothing when the file cannot be read.
std::optional<int> clubIDIn(const QString& path)
try {
    return readBackup(path).Verein.ID;
} catch (const Error& error) {
    Log::info(path + ": " + errorText(error));
    return std::nullopt;
}

std::optional<bool> holdsClubYear(const QString& path, const ClubKey& club)
{
    const auto held = clubYearIn(path);
    return held ? std::optional(*held == club) : std::nullopt;
}

QString documentName(const VereinDTO& club, const QString& suffix)
{
    return ProgramPaths::clubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer, suffix);
}

QString earlierDocumentName(const VereinDTO& club, const QString& suffix)
{
    return ProgramPaths::earlierClubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer, suffix);
}

/// The tax number that a saved document names; empty where it names none or cannot be read.
QString taxNumberIn(const QString& path)
{
    const std::function<QString(const xml::Element&)> search = [&](const xml::Element& element) -> QString {
        if (element.name == "StNr" || element.name == "Steuernummer")
            return element.text;
        for (const xml::Element& child : element.children) {
            if (QString found = search(child); !found.isEmpty())
                return found;
        }
        return {};
    };
    try {
        return search(xml::parse(readFile(path)));
    } catch (const Error&) {
        return {};
    }
}

} // namespace

std::optional<VereinDTO> VereinBO::ownerOfDocument(const QString& path, const QString& suffix)
{
    const QString name = QFileInfo(path).fileName();
    std::vector<VereinDTO> writers = getVereinList();
    std::erase_if(writers, [&](const VereinDTO& club) {
        return documentName(club, suffix) != name && earlierDocumentName(club, suffix) != name;
    });
    if (writers.size() > 1) {
        const QString taxNumber = taxNumberIn(path);
        std::erase_if(writers, [&](const VereinDTO& club) {
            return taxNumber.isEmpty() || club.Stammdaten.ElsterSteuerNummer != taxNumber;
        });
    } else if (writers.size() == 1 && documentName(writers.front(), suffix) != name) {
        // The look-alike number whose own name it is may have been deleted since.
        const QString taxNumber = taxNumberIn(path);
        if (!taxNumber.isEmpty() && writers.front().Stammdaten.ElsterSteuerNummer != taxNumber)
            writers.clear();
    }
    return writers.size() == 1 ? std::optional(writers.front()) : std::nullopt;
}

QString VereinBO::earlierDocument(const VereinDTO& club, const QString& suffix)
{
    const QString earlier = earlierDocumentName(club, suffix);
    const QString path = ProgramPaths::dataFile(earlier);
    if (earlier == documentName(club, suffix) || !QFileInfo(path).isFile())
        return {};
    const auto owner = ownerOfDocument(path, suffix);
    return owner && owner->ID == club.ID ? path : QString();
}

VereinDatenDTO VereinBO::getVereinDaten(int pVereinID)
{
    VereinDatenDTO data = readLists(pVereinID);
    data.Verein = existingClub(pVereinID);
    return data;
}

void VereinBO::savetoFile(int pVereinID, const QString& pFileName, const Progress& pProzent)
{
    writeBackup(getVereinDaten(pVereinID), pFileName, pProzent);
}

void VereinBO::saveToFile(int pVereinID, const Progress& pProzent)
{
    const VereinDTO club = existingClub(pVereinID);
    const ClubKey key{club.Nummer, club.VereinType.ID, club.RegisterJahr};
    const QString path = getSicherungsDateiName(club);
    // Earlier versions wrote the backup of club "1/2" (or "1%2F2") under the name that club "1_2" (or "1/2") has now.
    if (ProgramPaths::nameMayBeAnotherClubsEarlierName(key.nummer) && QFileInfo(path).isFile()) {
        if (const auto held = clubYearIn(path); held && *held != key)
            ProgramPaths::moveToOwnName(path, sicherungsName(*held));
    }
    // A club year deleted under this number, type and year left its backup here, the way back to its books: a year made
    // anew by hand keeps it beside its own.
    if (QFileInfo(path).isFile() && clubs().wasDeletedBefore(club)) {
        if (const auto held = clubIDIn(path); held && *held != club.ID)
            ProgramPaths::moveToOwnName(path, sicherungsName(key));
    }
    savetoFile(pVereinID, path, pProzent);
}

QString VereinBO::sicherungsName(const ClubKey& club)
{
    return ProgramPaths::clubFileName(club.jahr, club.vereinTypeID, club.nummer, ProgramPaths::ClubFile::Backup);
}

bool VereinBO::fileNamesFit(const ClubKey& club)
{
    return ProgramPaths::clubFileNamesFit(club.jahr, club.vereinTypeID, club.nummer);
}

QString VereinBO::findSicherung(const QString& dataFolder, const ClubKey& club)
{
    // Earlier versions put "_" for what a file name cannot hold, so "1/2" and "1_2" wrote the same file, and a folder
    // copied from another system may have changed the letter case: a file is this club's only when it says so.
    const QString oldName =
        ProgramPaths::earlierClubFileName(club.jahr, club.vereinTypeID, club.nummer, ProgramPaths::ClubFile::Backup);
    for (const QString& name : {sicherungsName(club), oldName}) {
        const QFileInfo file(pathIgnoringCase(dataFolder, name));
        // A damaged file may be this club's: taking it over then names it and says what is wrong with it, where
        // passing it by would tell the user that there is no backup.
        if (file.isFile() && holdsClubYear(file.filePath(), club).value_or(true))
            return file.filePath();
    }
    return {};
}

QString VereinBO::getSicherungsDateiName(const VereinDTO& club)
{
    return ProgramPaths::dataFile(sicherungsName({club.Nummer, club.VereinType.ID, club.RegisterJahr}));
}

QString VereinBO::exportToFile(int pVereinID, const QString& pFilename)
{
    const QStringList lines = BuchungBO::getInstance().getBuchungCSVList(pVereinID);
    // Spreadsheets on German systems read a file without a mark in Windows-1252, which keeps the journal where it holds
    // every character. A text beyond it, in Polish or Greek letters or with an emoji, makes the whole file UTF-8 with
    // its byte-order mark, which they read as such, rather than lose a character to a "?".
    QByteArray content;
    QString characterSet = "Windows-1252";
    for (const QString& line : lines) {
        const auto bytes = encodeWhole(line, Encoding::Windows1252);
        if (!bytes) {
            content = "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8() + "\r\n";
            characterSet = "UTF-8 mit Byte-Order-Mark";
            break;
        }
        content += *bytes + "\r\n";
    }
    replaceFile(pFilename, content);
    return characterSet;
}

RestoreCheck VereinBO::checkRestoreFile(int pVereinID, const QString& pFileName)
{
    RestoreCheck check{.written = QFileInfo(pFileName).lastModified()};
    // Nothing is written, so the transaction that it commits is empty.
    check.refusal = applyFile(pFileName, [&](const VereinDatenDTO& data) {
        const VereinDTO club = existingClub(pVereinID);
        if (!isYearOf(data.Verein, club, club.RegisterJahr))
            return notThisYear(data.Verein, club);
        // Counted as the journals show them: a generated information booking, such as that of the flat-rate input
        // VAT, is part of the booking it belongs to.
        check.bookingsNow =
            database()
                .scalar("SELECT COUNT(*) FROM BUCHUNG WHERE VEREIN_ID = ? AND COALESCE(IS_INFO, 0) = 0", {pVereinID})
                .toInt();
        check.bookingsInFile = static_cast<int>(
            std::ranges::count_if(data.BuchungList, [](const BuchungDTO& b) { return b.IsInfo == 0; }));
        return QString();
    });
    return check;
}

QString VereinBO::loadFromFile(int pVereinID, const QString& pFileName, const Progress& pProzent,
                               QStringList* pHinweise)
{
    return applyFile(pFileName, [&](VereinDatenDTO& data) {
        const VereinDTO club = existingClub(pVereinID);
        if (!isYearOf(data.Verein, club, club.RegisterJahr))
            return notThisYear(data.Verein, club);
        const QStringList notices = loadFromDaten(pVereinID, data, pProzent);
        if (pHinweise)
            *pHinweise = notices;
        if (isXmlBackup(pFileName))
            updateVerein(pVereinID, data.DateiVersion);
        return QString();
    });
}

QString VereinBO::uebernameFromFile(int pVereinID, const QString& pFileName, const Progress& pProzent,
                                    TakeOverReport* pBericht)
{
    return applyFile(pFileName, [&](const VereinDatenDTO& data) {
        Log::debug("Start Daten Übernahme.....");
        const VereinDTO club = existingClub(pVereinID);
        if (const QString refusal = takeOverRefusal(club, data.Verein); !refusal.isEmpty())
            return refusal;
        const TakeOverReport report = uebernameFromDaten(club, data, pProzent);
        if (pBericht)
            *pBericht = report;
        if (isXmlBackup(pFileName))
            updateVerein(pVereinID, data.DateiVersion);
        return QString();
    });
}

QString VereinBO::checkUebernameFile(int pVereinID, const QString& pFileName)
{
    // Nothing is written, so the transaction that it commits is empty.
    return applyFile(pFileName,
                     [&](const VereinDatenDTO& data) { return takeOverRefusal(existingClub(pVereinID), data.Verein); });
}

bool VereinBO::holdsBalancesOrAssets(const QString& pFileName)
{
    bool holds = false;
    applyFile(pFileName, [&](const VereinDatenDTO& data) {
        holds = std::ranges::any_of(data.InventarList, [](const InventarDTO& asset) { return asset.Verkauft < 1; })
                || std::ranges::any_of(data.KontoList, [&](const KontoDTO& konto) {
                       return Accounts::Financial.contains(konto.Nummer)
                              && !isZeroCents(BuchungBO::getFinanzKontoSaldo(konto.Nummer, data.BuchungList));
                   });
        return QString();
    });
    return holds;
}

bool VereinBO::wasTakenOver(int pVereinID)
{
    return TakeOverRecordDAO::exists(pVereinID);
}

std::optional<QStringList> VereinBO::changesSinceTakeOver(int pVereinID, const QString& pFileName)
{
    std::optional<QStringList> changes;
    if (!wasTakenOver(pVereinID))
        return changes;
    // Nothing is written: the take-over is tried and rolled back, for the record that it would write now.
    applyFile(pFileName, [&](const VereinDatenDTO& data) {
        const VereinDTO club = existingClub(pVereinID);
        const std::map<QString, QString> earlier = TakeOverRecordDAO::read(pVereinID);
        if (!takeOverRefusal(club, data.Verein).isEmpty())
            return QString();
        // Its stages are logged as those of a take-over would be, so the log says that it is undone.
        Log::debug("Start Übernahme zur Probe, die zurückgenommen wird");
        sql::Transaction trial(database());
        uebernameFromDaten(club, data, {});
        changes = changedSince(earlier, TakeOverRecordDAO::read(pVereinID));
        Log::debug("Ende Übernahme zur Probe");
        return QString();
    });
    return changes;
}

QString VereinBO::closingBalancesBesideHeldYear(int pVereinID, const QString& pFileName)
{
    QStringList differing;
    // Nothing is written; a file that cannot be read is named by the take-over itself.
    applyFile(pFileName, [&](const VereinDatenDTO& data) {
        const VereinDTO club = existingClub(pVereinID);
        const auto held = getVerein(club.Nummer, club.VereinType.ID, club.RegisterJahr - 1);
        if (!held || !isYearOf(data.Verein, *held, held->RegisterJahr))
            return QString();
        BuchungBO& journal = BuchungBO::getInstance();
        std::map<int, QString> accounts;
        for (const auto& chart : {data.KontoList, journal.getKontoList(held->ID)}) {
            for (const KontoDTO& konto : chart) {
                if (Accounts::Financial.contains(konto.Nummer))
                    accounts.emplace(konto.Nummer, konto.Bezeichnung);
            }
        }
        for (const auto& [nummer, bezeichnung] : accounts) {
            const double inFile = BuchungBO::getFinanzKontoSaldo(nummer, data.BuchungList);
            const double inProgram = journal.getGesamteSaldo(held->ID, nummer);
            if (!sameCents(inFile, inProgram))
                differing << QString("%1 %2: in der Sicherung %3, im Programm %4")
                                 .arg(nummer)
                                 .arg(bezeichnung, formatAmount(inFile), formatAmount(inProgram));
        }
        return QString();
    });
    return differing.join('\r');
}

QString VereinBO::uebernameKontenFromFile(int pVereinID, const QString& pFileName, const Progress& pProzent)
{
    return applyFile(
        pFileName, [&] { return readBackup(pFileName); },
        [&](const VereinDatenDTO& data) {
            const VereinDTO club = existingClub(pVereinID);
            if (const QString refusal = takeOverRefusal(club, data.Verein); !refusal.isEmpty())
                return refusal;
            uebernameKonten(club, data, pProzent);
            return QString();
        });
}

QString VereinBO::importFromFile(const QString& pFilename, const Progress& pProzent, QStringList* pHinweise)
{
    return applyFile(pFilename, [&](VereinDatenDTO& data) {
        VereinDTO& club = data.Verein;
        // A twin under another ID would share the automatic backup's name and overwrite it.
        if (clubs().getVereinDTO(club.Nummer, club.VereinType.ID, club.RegisterJahr))
            return QString("Dieser Verein existiert bereits!");
        // A file system elsewhere may have taken a longer name; here every change of club would fail to back it up.
        if (!fileNamesFit({club.Nummer, club.VereinType.ID, club.RegisterJahr}))
            return QString("Die Nummer %1 ist zu lang für die Namen der Dateien des Vereins (Datensicherung, "
                           "ELSTER-Dokumente).")
                .arg(club.Nummer);
        // The file comes from another computer, where the IDs of the clubs were drawn in another order. One ID keeps
        // the default EÜR assignments.
        if (club.ID <= 0 || club.ID == defaultAssignmentsID(ProgramYear) || clubs().getVereinDTO(club.ID))
            club.ID = clubs().getID();
        club.Importiert = 1;
        insertVerein(club);
        bringBackFiles(club);
        const QStringList notices = loadFromDaten(club.ID, data, pProzent);
        if (pHinweise)
            *pHinweise = notices;
        return QString();
    });
}
