#include "rules/BO_Verein.h"

#include "base/ProgramPaths.h"
#include "db/SchemaUpdate.h"
#include "platform/Log.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Inventar.h"
#include "rules/backup/Restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

/// Where the logo of a deleted club year waits. The logo goes by the club's ID, which a club imported later may have.
QString deletedLogo(const VereinDTO& club)
{
    return ProgramPaths::dataFile(ProgramPaths::clubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer,
                                                             ProgramPaths::ClubFile::DeletedLogo));
}

/// Once the club's rows are committed; a logo that cannot move stays where it is.
void moveLogoAfterCommit(const QString& from, const QString& to)
{
    database().afterCommit([from, to] {
        if (!QFileInfo(from).isFile())
            return;
        QFile::remove(to);
        if (!QFile::rename(from, to))
            Log::error(QString("Das Logo %1 kann nicht in %2 umbenannt werden.").arg(from, to));
    });
}

QString ownDocument(const VereinDTO& club, const QString& suffix)
{
    return ProgramPaths::dataFile(
        ProgramPaths::clubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer, suffix));
}

/// Where an ELSTER document of a deleted club year waits, under its own name: a club year made anew by hand under the
/// same number would take it for its own where it lay.
QString deletedDocument(const VereinDTO& club, const QString& suffix)
{
    return ProgramPaths::deletedYearsFolder() + '/' + QFileInfo(ownDocument(club, suffix)).fileName();
}

/// Once the club's rows are committed. A document is never replaced: where the other name is taken, or the move
/// fails, it stays where it is.
void moveDocumentAfterCommit(const QString& from, const QString& to)
{
    database().afterCommit([from, to] {
        if (!QFileInfo(from).isFile())
            return;
        if (QFileInfo::exists(to) || !QDir().mkpath(QFileInfo(to).path()) || !QFile::rename(from, to))
            Log::error(QString("Das Dokument %1 kann nicht in %2 umbenannt werden.").arg(from, to));
    });
}

/// A document that an earlier version saved for the club year under a name that another club year has now would become
/// that year's once this one is gone, so it goes to this year's own name while this year can still be told its owner.
/// A failure throws before anything is deleted.
void moveEarlierDocuments(const VereinDTO& club)
{
    for (const QString& suffix : ProgramPaths::ClubFile::Documents) {
        if (const QString earlier = VereinBO::getInstance().earlierDocument(club, suffix); !earlier.isEmpty())
            ProgramPaths::moveToOwnName(
                earlier, ProgramPaths::clubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer, suffix));
    }
}

// Tax office, adviser and chairperson are alike: one row, and an address.

template <class Party>
Party readParty(const Table<Party>& table, int pVereinID)
{
    Party party = table.get(pVereinID, FixedIDs::SubRecord).value_or(Party{});
    party.Adresse = DBXDAOFacotry->getAdresseDAO().getAdresse(pVereinID, party.Adresse.ID).value_or(party.Adresse);
    return party;
}

template <class Party>
void insertParty(Table<Party>& table, int pVereinID, Party party)
{
    party.ID = table.getID(pVereinID);
    party.Adresse.ID = DBXDAOFacotry->getAdresseDAO().getID(pVereinID);
    table.insert(pVereinID, party);
    DBXDAOFacotry->getAdresseDAO().insert(pVereinID, party.Adresse);
}

template <class Party>
void updateParty(Table<Party>& table, int pVereinID, const Party& party)
{
    sql::Transaction transaction(database());
    table.update(pVereinID, party);
    DBXDAOFacotry->getAdresseDAO().update(pVereinID, party.Adresse);
    transaction.commit();
}

void insertTemplates(const VereinDTO& club)
{
    InventarBO& assets = InventarBO::getInstance();
    assets.insertInventarKontoListe(club.ID, assets.getInventarKontoListe(club.ID, club.VereinType.ID));
    BuchungBO& journal = BuchungBO::getInstance();
    journal.insertKontoListe(club.ID, journal.getKontoPlanListe(club.ID, club.VereinType.ID));
    EuerBO& euer = EuerBO::getInstance();
    euer.insertEuerKontoListe(euer.getEuerKontoPlanListe(club.ID), club.ID);
    // Clubs of every year start with the same chart, so the same assignments fit them all.
    euer.insertEuerKontoMapListe(euer.getEuerKontoMapListe(defaultAssignmentsID(ProgramYear)), club.ID);
}

} // namespace

std::optional<VereinDTO> VereinBO::withSubRecords(std::optional<VereinDTO> club)
{
    if (club) {
        club->Stammdaten = masterData().getStammdaten(club->ID, FixedIDs::SubRecord).value_or(StammdatenDTO{});
        club->Finanzamt = readParty(DBXDAOFacotry->getFinanzamtDAO(), club->ID);
        club->Berater = readParty(DBXDAOFacotry->getBeraterDAO(), club->ID);
        club->Vorsetzende = readParty(DBXDAOFacotry->getVorsitzendDAO(), club->ID);
    }
    return club;
}

std::optional<VereinDTO> VereinBO::getVerein(int pID)
{
    return withSubRecords(clubs().getVereinDTO(pID));
}

std::optional<VereinDTO> VereinBO::getVerein(const QString& pNummer, int pVereinTypeID, int pRegJahr)
{
    return withSubRecords(clubs().getVereinDTO(pNummer, pVereinTypeID, pRegJahr));
}

std::vector<VereinDTO> VereinBO::getVereinList()
{
    std::vector<VereinDTO> list = clubs().getVereinList();
    for (VereinDTO& club : list)
        club = *withSubRecords(club);
    return list;
}

void VereinBO::insertVerein(VereinDTO club)
{
    sql::Transaction transaction(database());
    club.Adresse.ID = FixedIDs::ClubAddress;
    clubs().insertVerein(club);
    insertAdresse(club.ID, club.Adresse);
    // The new generators hand out the fixed IDs, provided that they are drawn in this order.
    club.Stammdaten.ID = masterData().getID(club.ID);
    masterData().insertStammDaten(club.ID, club.Stammdaten);
    insertParty(DBXDAOFacotry->getFinanzamtDAO(), club.ID, club.Finanzamt);
    insertParty(DBXDAOFacotry->getBeraterDAO(), club.ID, club.Berater);
    insertParty(DBXDAOFacotry->getVorsitzendDAO(), club.ID, club.Vorsetzende);
    insertTemplates(club);
    clubs().skipNumbersDrawnBefore(club);
    transaction.commit();
}

void VereinBO::bringBackFiles(const VereinDTO& club)
{
    moveLogoAfterCommit(deletedLogo(club), ProgramPaths::clubLogo(club.ID));
    for (const QString& suffix : ProgramPaths::ClubFile::Documents)
        moveDocumentAfterCommit(deletedDocument(club, suffix), ownDocument(club, suffix));
}

void VereinBO::updateVerein(const VereinDTO& club)
{
    sql::Transaction transaction(database());
    clubs().updateVerein(club);
    updateAdresse(club.ID, club.Adresse);
    updateFinanzamt(club.ID, club.Finanzamt);
    updateBerater(club.ID, club.Berater);
    updateVorsizende(club.ID, club.Vorsetzende);
    updateStammdaten(club.ID, club.Stammdaten);
    transaction.commit();
}

void VereinBO::deleteVerein(int pID)
{
    const auto club = clubs().getVereinDTO(pID);
    if (!club)
        return;
    moveEarlierDocuments(*club);
    sql::Transaction transaction(database());
    moveLogoAfterCommit(ProgramPaths::clubLogo(pID), deletedLogo(*club));
    for (const QString& suffix : ProgramPaths::ClubFile::Documents)
        moveDocumentAfterCommit(ownDocument(*club, suffix), deletedDocument(*club, suffix));
    replaceLists(pID, {.DateiVersion = CurrentDateiVersion});
    DBXDAOFacotry->getFinanzamtDAO().deleteAll(pID);
    DBXDAOFacotry->getBeraterDAO().deleteAll(pID);
    DBXDAOFacotry->getVorsitzendDAO().deleteAll(pID);
    clubs().deleteVerein(pID);
    masterData().deleteStammDaten(pID);
    transaction.commit();
}

void VereinBO::updateFinanzamt(int pVereinID, const FinanzamtDTO& pFinanzamt)
{
    updateParty(DBXDAOFacotry->getFinanzamtDAO(), pVereinID, pFinanzamt);
}

void VereinBO::updateVorsizende(int pVereinID, const VorsitzendeDTO& pVorsitzende)
{
    updateParty(DBXDAOFacotry->getVorsitzendDAO(), pVereinID, pVorsitzende);
}

void VereinBO::updateBerater(int pVereinID, const BeraterDTO& pBerater)
{
    updateParty(DBXDAOFacotry->getBeraterDAO(), pVereinID, pBerater);
}

void VereinBO::updateVerein(int pVereinID, int pDateiVersion)
{
    Log::info(QString("call updateVersion begin----> DateiVersion: %1").arg(pDateiVersion));
    InventarBO::getInstance().updateInventarKontoPlanTable(pDateiVersion);
    InventarBO::getInstance().updateInventarKontoTable(clubs().getVereinDTO(pVereinID).value(), pDateiVersion);
    updateTableDate(database(), pDateiVersion, pVereinID);
    if (pDateiVersion < CurrentDateiVersion)
        EuerBO::getInstance().refresh(pVereinID);
}
