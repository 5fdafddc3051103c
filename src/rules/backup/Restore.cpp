#include "rules/backup/Restore.h"

#include "db/DAOFactory_DBX.h"
#include "db/DAO_Uebernahme.h"
#include "platform/Log.h"
#include "rules/BO_Verein.h"

#include <map>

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

/// A party of the club with the address row that is its own, where the master-data window finds it.
struct Party {
    const char* name;
    AdresseDTO& address;
    int row;
};

/// "von Spender Nr. 2 (ID 7)", by the donor's place in the file.
QString donorName(const std::vector<SpenderDTO>& donors, const SpenderDTO& donor)
{
    return QString("von Spender Nr. %1 (ID %2)").arg(&donor - donors.data() + 1).arg(donor.ID);
}

void putAddress(std::vector<AdresseDTO>& addresses, const AdresseDTO& address)
{
    if (const auto same = std::ranges::find(addresses, address.ID, &AdresseDTO::ID); same != addresses.end())
        *same = address;
    else
        addresses.push_back(address);
}

/// Tax office, adviser and chairperson each have the address row of their fixed number, where the master-data window
/// edits them. A file may give one of them the number of the club's, a donor's or another party's address: earlier
/// versions restored such files, and the backups of those books carry the shared row. The party then gets its own
/// row, a copy of the address that the file states for it, and the other keeps its row, so that a change to one is no
/// change to the other. Returns a notice for each address that shared a row; `where` says where it did.
QStringList giveOwnAddresses(VereinDatenDTO& data, const QString& where)
{
    VereinDTO& club = data.Verein;
    club.Adresse.ID = FixedIDs::ClubAddress;
    Party parties[] = {
        {"des Finanzamts (Verein, Finanzamt/Address)", club.Finanzamt.Adresse, FixedIDs::TaxOfficeAddress},
        {"des Beraters (Verein, Berater/Adresse)", club.Berater.Adresse, FixedIDs::AdviserAddress},
        {"der Vorsitzenden (Verein, Vorsitzend/Adresse)", club.Vorsetzende.Adresse, FixedIDs::ChairAddress},
    };
    // Who holds each row as the file numbers them; a party without a number has its own.
    std::map<int, QString> holders{{FixedIDs::ClubAddress, "des Vereins"}};
    for (const SpenderDTO& donor : data.SpenderList)
        holders.emplace(donor.AdresseID, donorName(data.SpenderList, donor));
    for (Party& party : parties) {
        if (party.address.ID < 0)
            party.address.ID = party.row;
        holders.emplace(party.address.ID, party.name);
    }
    const auto shared = [&](const QString& whose, int row, const QString& holder) {
        return QString("Die Anschrift %1 hatte %2 dieselbe ID %3 wie die Anschrift %4. Sie hat nun eine eigene, die "
                       "Änderung der einen ändert die andere nicht mehr.")
            .arg(whose, where)
            .arg(row)
            .arg(holder);
    };

    QStringList notices;
    int nextRow = 0;
    for (const AdresseDTO& address : data.AdresseList)
        nextRow = std::max(nextRow, address.ID + 1);
    for (const SpenderDTO& donor : data.SpenderList)
        nextRow = std::max(nextRow, donor.AdresseID + 1);
    // The rows of the club and its parties are theirs: a donor on one of them gets a copy of its own.
    for (SpenderDTO& donor : data.SpenderList) {
        if (donor.AdresseID < FixedIDs::ClubAddress || donor.AdresseID > FixedIDs::ChairAddress)
            continue;
        const auto row = std::ranges::find(data.AdresseList, donor.AdresseID, &AdresseDTO::ID);
        AdresseDTO own = row == data.AdresseList.end() ? AdresseDTO{.VereinID = club.ID} : *row;
        const QString held = donor.AdresseID == FixedIDs::ClubAddress
                                 ? QString("des Vereins")
                                 : std::ranges::find(parties, donor.AdresseID, &Party::row)->name;
        notices << shared(donorName(data.SpenderList, donor), donor.AdresseID, held);
        own.ID = donor.AdresseID = nextRow++;
        data.AdresseList.push_back(own);
    }
    if (std::ranges::find(data.AdresseList, FixedIDs::ClubAddress, &AdresseDTO::ID) == data.AdresseList.end())
        data.AdresseList.push_back(club.Adresse);
    // A party elsewhere takes its own row with the address that the file states for it; the row it held stays the
    // holder's.
    for (Party& party : parties) {
        const int held = std::exchange(party.address.ID, party.row);
        if (held != party.row) {
            const QString& holder = holders.at(held);
            if (holder != party.name)
                notices << shared(party.name, held, holder);
            putAddress(data.AdresseList, party.address);
        } else if (std::ranges::find(data.AdresseList, party.row, &AdresseDTO::ID) == data.AdresseList.end()) {
            // Without its row, what the user enters for the address later would be lost.
            data.AdresseList.push_back(party.address);
        }
    }
    return notices;
}

/// Tax office, adviser and chairperson with the addresses that they carry.
void writeParties(int pVereinID, VereinDTO& club)
{
    club.Finanzamt.ID = club.Berater.ID = club.Vorsetzende.ID = FixedIDs::SubRecord;
    DBXDAOFacotry->getFinanzamtDAO().update(pVereinID, club.Finanzamt);
    DBXDAOFacotry->getBeraterDAO().update(pVereinID, club.Berater);
    DBXDAOFacotry->getVorsitzendDAO().update(pVereinID, club.Vorsetzende);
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

QStringList loadFromDaten(int pVereinID, VereinDatenDTO& data, const Progress& progress)
{
    progress(0);
    const QStringList notices = giveOwnAddresses(data, "in der Sicherung");
    replaceLists(pVereinID, data, progress);

    VereinDTO& club = data.Verein;
    writeParties(pVereinID, club);
    club.Stammdaten.ID = FixedIDs::SubRecord;
    DBXDAOFacotry->getStammdatenDAO().updateStammDaten(pVereinID, club.Stammdaten);
    progress(100);
    return notices;
}

QStringList giveEachPartyItsAddress()
{
    sql::Connection& db = database();
    // Asked at every start, and cheap: only books that an earlier version restored from such a file have any.
    const std::vector<int> sharing =
        db.list(QString("SELECT VEREIN_ID FROM FINANZAMT WHERE ADRESSE_ID IS DISTINCT FROM %1 UNION "
                        "SELECT VEREIN_ID FROM BERATER WHERE ADRESSE_ID IS DISTINCT FROM %2 UNION "
                        "SELECT VEREIN_ID FROM VORSITZENDE WHERE ADRESSE_ID IS DISTINCT FROM %3 UNION "
                        "SELECT VEREIN_ID FROM SPENDER WHERE ADRESSE_ID BETWEEN %4 AND %3")
                    .arg(FixedIDs::TaxOfficeAddress)
                    .arg(FixedIDs::AdviserAddress)
                    .arg(FixedIDs::ChairAddress)
                    .arg(FixedIDs::ClubAddress),
                {}, [](const Row& row) { return row.integer("VEREIN_ID"); });
    if (sharing.empty())
        return {};
    QStringList notices;
    sql::Transaction transaction(db);
    for (const int id : sharing) {
        const auto club = VereinBO::getInstance().getVerein(id);
        if (!club)
            continue;
        SpenderDAO& donors = DBXDAOFacotry->getSpenderDAO();
        AdresseDAO& addresses = DBXDAOFacotry->getAdresseDAO();
        VereinDatenDTO data{.Verein = *club, .SpenderList = donors.list(id), .AdresseList = addresses.list(id)};
        for (const QString& notice : giveOwnAddresses(data, "in den Büchern")) {
            notices << club->listText() + ": " + notice;
            Log::info(notices.back());
        }
        addresses.deleteAll(id);
        addresses.insert(id, data.AdresseList);
        donors.update(id, data.SpenderList);
        writeParties(id, data.Verein);
    }
    transaction.commit();
    return notices;
}
