#include "rules/backup/Restore.h"

#include "db/DAOFactory_DBX.h"
#include "db/DAO_Uebernahme.h"

namespace {

/// Visits each table with its list and with the progress that restoring it brings.
void forEachTable(auto& data, const auto& visit)
{
    TDBXDAOFacotry& tables = *DBXDAOFacotry;
    visit(tables.getBuchungDAO(), data.BuchungList, 15);
    visit(tables.getKontoDAO(), data.KontoList, 30);
    visit(tables.getInventarDAO(), data.InventarList, 35);
    visit(tables.getInventarKontoDAO(), data.InventarKontoList, 60);
    visit(tables.getAbrechungDAO(), data.AbrechnungList, 65);
    visit(tables.getPlanungDAO(), data.PlanungList, 75);
    visit(tables.getKostenstelleDAO(), data.KostenstelleList, 85);
    visit(tables.getSpendQuittungDAO(), data.SpendQuittungList, 85);
    visit(tables.getSpenderDAO(), data.SpenderList, 95);
    visit(tables.getAdresseDAO(), data.AdresseList, 95);
}

/// Without its row, what the user enters for an address later would be lost.
void ensureAddress(int pVereinID, const AdresseDTO& address)
{
    AdresseDAO& addresses = DBXDAOFacotry->getAdresseDAO();
    if (!addresses.getAdresse(pVereinID, address.ID))
        addresses.insert(pVereinID, address);
}

template <class Party>
void restoreParty(Table<Party>& table, int pVereinID, Party party, int fixedAddressID)
{
    party.ID = FixedIDs::SubRecord;
    if (party.Adresse.ID < 0)
        party.Adresse.ID = fixedAddressID;
    ensureAddress(pVereinID, party.Adresse);
    table.update(pVereinID, party);
}

} // namespace

VereinDatenDTO readLists(int pVereinID)
{
    VereinDatenDTO data;
    forEachTable(data, [&](const auto& table, auto& list, int) { list = table.list(pVereinID); });
    data.EuerKontoList = DBXDAOFacotry->getEuerKontoDAO().getEuerKontenListe(pVereinID);
    data.EuerKontoMapList = DBXDAOFacotry->getEuerKontoDAO().getEuerKontoMapListe(pVereinID);
    data.Uebernahme = TakeOverRecordDAO::read(pVereinID);
    return data;
}

void replaceLists(int pVereinID, const VereinDatenDTO& data, const Progress& progress)
{
    forEachTable(data, [&](auto& table, const auto& list, int percent) {
        table.deleteAll(pVereinID);
        table.insert(pVereinID, list);
        progress(percent);
    });
    if (data.hasEuer()) {
        EuerKontoDAO& euer = DBXDAOFacotry->getEuerKontoDAO();
        euer.deleteEuerKonto(pVereinID);
        euer.insertEuerKontenListe(data.EuerKontoList, pVereinID);
        euer.deleteEuerKontoMap(pVereinID);
        euer.insertEuerKontoMapListe(data.EuerKontoMapList, pVereinID);
    }
    // A restored year knows what the take-over wrote into it; a file without the record leaves none behind either.
    TakeOverRecordDAO::replace(pVereinID, data.Uebernahme);
}

void loadFromDaten(int pVereinID, const VereinDatenDTO& data, const Progress& progress)
{
    progress(0);
    replaceLists(pVereinID, data, progress);

    VereinDTO club = data.Verein;
    club.Adresse.ID = FixedIDs::ClubAddress;
    ensureAddress(pVereinID, club.Adresse);
    restoreParty(DBXDAOFacotry->getFinanzamtDAO(), pVereinID, club.Finanzamt, FixedIDs::TaxOfficeAddress);
    restoreParty(DBXDAOFacotry->getBeraterDAO(), pVereinID, club.Berater, FixedIDs::AdviserAddress);
    restoreParty(DBXDAOFacotry->getVorsitzendDAO(), pVereinID, club.Vorsetzende, FixedIDs::ChairAddress);
    club.Stammdaten.ID = FixedIDs::SubRecord;
    DBXDAOFacotry->getStammdatenDAO().updateStammDaten(pVereinID, club.Stammdaten);
    progress(100);
}
