#include "rules/backup/TakeOver.h"

#include "domain/DTOA_Konto.h"
#include "platform/Log.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Verein.h"
#include "rules/Depreciation.h"

#include <deque>
#include <set>

const QString TakeOverNotice =
    "Inventarliste prüfen und wenn nötig ändern!\r\r"
    "Damit ab dem Kalenderjahr 2013 die neue EÜR (Einnahmenüberschußrechnung)\rrichtig erstellt werden kann,\r\r"
    "mussten ab dem 01.01.2013 einige Inventarkonten geändert werden.\r\r"
    "Bitte prüfen Sie in Ihrer Inventarliste 2013 nach, ob die bis 31.12.2012\rangeschafften\r\r"
    "Wirtschaftsgüter am 01.01.2013 richtig betextet sind.\r\r"
    "Sollten in Ihrer Inventarliste Wirtschaftsgüter mit falschen Inventarnummern\rund falschen Texten\r\r"
    "stehen, bitten wir Sie, diese zum 01.01.2013 entsprechend dem neuen\rInventarkontenplan 2013,\r\r"
    "zum 01.01.2013 auf die neuen Konten umzubuchen.\r\r"
    "Erstellen Sie dazu in \"Inventar verwalten\" zuerst die neue Inventarnummer\rmit den selben Werten, wie diese\r\r"
    "auf der alten Inventarnummer am 01.01.2013 berechnet sind und löschen Sie\rdann, die alte Inventarnummer im\r\r"
    "gleichen Fenster über \"Löschen\".\r\r"
    "Bitte beachten:\rDie Übernahmewerte vom 31.12.2012 zum 01.01.2013 dürfen sich durch diese\r"
    "Änderungen nicht verändern!";

namespace {

using Data = VereinDatenDTO;

bool isCarriedOver(const KontoDTO& konto)
{
    return konto.Nummer < Accounts::Tax.first && konto.Bezeichnung != BezeichnungFrei;
}

bool isOpenedFinancial(const KontoDTO& konto)
{
    return Accounts::Financial.contains(konto.Nummer) && konto.Status.isEmpty();
}

/// Puts an entity of the old year in the place of its counterpart, or adds it under a new ID.
template <class Entity, class Dao>
void store(Dao& table, const VereinDTO& club, Entity entity, const std::optional<Entity>& counterpart)
{
    entity.ID = counterpart ? counterpart->ID : table.getID(club.ID);
    entity.VereinID = club.ID;
    counterpart ? table.update(entity) : table.insert(entity);
}

void takeAccounts(const VereinDTO& club, const Data& previous)
{
    KontoDAO& accounts = DBXDAOFacotry->getKontoDAO();
    for (KontoDTO old : previous.KontoList) {
        if (!isCarriedOver(old))
            continue;
        auto own = accounts.getKontoByNummer(club.ID, old.Nummer);
        // An account that was opened in the new year stays open.
        if (own && isOpenedFinancial(*own) && own->Bezeichnung != BezeichnungFrei && old.IstManuell == 1)
            old.Status.clear();
        // A free number has no shares or taxes that could go with the old account's name.
        if (!own || old.IstManuell == 1 || isOpenedFinancial(old) || own->Bezeichnung == BezeichnungFrei) {
            store(accounts, club, old, own);
        } else if (!KontoDTOA::equal(*own, old)) {
            own->Bezeichnung = old.Bezeichnung;
            accounts.update(*own);
        }
    }
}

void takeBalances(const VereinDTO& club, const Data& previous)
{
    for (const KontoDTO& old : previous.KontoList) {
        if (isOpenedFinancial(old))
            BuchungBO::getInstance().setOpeningBalance(
                club, old.Nummer, BuchungBO::getFinanzKontoSaldo(old.Nummer, previous.BuchungList));
    }
}

void takeAssets(const VereinDTO& club, const Data& previous)
{
    InventarDAO& assets = DBXDAOFacotry->getInventarDAO();
    for (const InventarDTO& old : previous.InventarList) {
        if (old.Verkauft >= 1)
            continue;
        const auto own = assets.getInventarByAltID(club.ID, old.ID);
        // What has happened to the asset in the new year stays.
        const InventarDTO thisYear = own.value_or(InventarDTO{.TeilNr = old.TeilNr});
        InventarDTO asset = old;
        asset.InventarAltID = old.ID;
        asset.TeilNr = thisYear.TeilNr;
        asset.ABetrag = old.ABetrag + thisYear.ZBetrag - thisYear.SBetrag;
        asset.BBetrag = old.EBetrag;
        asset.BDatum = club.firstDay();
        asset.EDatum = club.lastDay();
        asset.ZBetrag = thisYear.ZBetrag;
        asset.ZDatum = thisYear.ZDatum;
        asset.SBetrag = thisYear.SBetrag;
        asset.SDatum = thisYear.SDatum;
        asset.Verkauft = thisYear.Verkauft;
        asset.VDatum = thisYear.VDatum;
        calculateInventar(asset, club.RegisterJahr, own ? InventarBO::getInstance().getSonderabgang(*own) : 0);
        store(assets, club, asset, own);
    }
}

void takeAssetClasses(const VereinDTO& club, const Data& previous)
{
    InventarKontoDAO& classes = DBXDAOFacotry->getInventarKontoDAO();
    for (const InventarKontoDTO& old : previous.InventarKontoList) {
        const auto own = classes.getInventarKontoByNummer(club.ID, old.InventarNr);
        if (old.Bezeichnung != BezeichnungFrei && (!own || old.IstManuell == 1))
            store(classes, club, old, own);
    }
}

void takeCostCentres(const VereinDTO& club, const Data& previous)
{
    KostenstelleDAO& centres = DBXDAOFacotry->getKostenstelleDAO();
    for (const KostenstelleDTO& old : previous.KostenstelleList)
        store(centres, club, old, centres.getKostenstelleByNummer(club.ID, old.Nummer));
}

void takePlans(const VereinDTO& club, const Data& previous)
{
    // A cost centre may plan an account on several lines. Each line takes the place of one line of the same cost
    // centre, account and year, in their order, so that every line carries over and a second take-over doubles none.
    PlanungDAO& plans = DBXDAOFacotry->getPlanungDAO();
    std::map<std::tuple<int, int, int>, std::deque<PlanungDTO>> own;
    for (const PlanungDTO& line : plans.list(club.ID, {}, {}, "ID"))
        own[{line.KostenstelleNummer, line.KontoNummer, line.Jahr}].push_back(line);
    for (const PlanungDTO& old : previous.PlanungList) {
        if (old.Jahr < club.RegisterJahr)
            continue;
        std::deque<PlanungDTO>& same = own[{old.KostenstelleNummer, old.KontoNummer, old.Jahr}];
        std::optional<PlanungDTO> counterpart;
        if (!same.empty()) {
            counterpart = same.front();
            same.pop_front();
        }
        store(plans, club, old, counterpart);
    }
}

void takeDonors(const VereinDTO& club, const Data& previous)
{
    SpenderDAO& donors = DBXDAOFacotry->getSpenderDAO();
    AdresseDAO& addresses = DBXDAOFacotry->getAdresseDAO();
    // Each of the club's donors is the counterpart of one old donor at most, so namesakes stay two people.
    std::multimap<std::pair<QString, QString>, SpenderDTO> unmatched;
    for (const SpenderDTO& donor : donors.list(club.ID))
        unmatched.emplace(std::pair(donor.Name, donor.Vorname), donor);
    std::map<int, AdresseDTO> oldAddresses;
    for (const AdresseDTO& address : previous.AdresseList)
        oldAddresses.emplace(address.ID, address);

    for (SpenderDTO old : previous.SpenderList) {
        std::optional<SpenderDTO> own;
        if (const auto [first, end] = unmatched.equal_range({old.Name, old.Vorname}); first != end)
            own = unmatched.extract(first).mapped();

        const auto ownAddress = own ? addresses.getAdresse(club.ID, own->AdresseID) : std::nullopt;
        AdresseDTO address =
            oldAddresses.contains(old.AdresseID) ? oldAddresses[old.AdresseID] : ownAddress.value_or(AdresseDTO{});
        old.AdresseID = address.ID = ownAddress ? ownAddress->ID : addresses.getID(club.ID);
        ownAddress ? addresses.update(club.ID, address) : addresses.insert(club.ID, address);
        store(donors, club, old, own);
    }
}

void takeEuerAssignments(const VereinDTO& club, const Data& previous)
{
    EuerKontoDAO& euer = DBXDAOFacotry->getEuerKontoDAO();
    std::set<std::pair<int, int>> moved;
    for (const EUERKontoMapDTO& old : previous.EuerKontoMapList) {
        const auto line = euer.getEuerKonto(old.Kennzahl, club.ID);
        if (!line)
            continue;
        // The old year's choice takes the place of the default; on two lines of one kind it would count twice.
        if (moved.emplace(old.KontoNummer, line->RechnungsWeise).second) {
            for (const EUERKontoMapDTO& own : euer.getEuerKontoMapListe(old.KontoNummer, club.ID)) {
                if (euer.getEuerKonto(own.Kennzahl, club.ID).value_or(*line).RechnungsWeise == line->RechnungsWeise)
                    euer.deleteEuerKontoMap(own);
            }
        }
        euer.insertEuerKontoMap({old.Kennzahl, old.KontoNummer, club.ID});
    }
}

/// The old club with the IDs under which the new one keeps its sub-records.
VereinDTO renumbered(const Data& previous)
{
    VereinDTO old = previous.Verein;
    old.giveFixedIDs();
    return old;
}

struct Stage {
    const char* start;
    const char* end;
    int percent;
    void (*run)(const VereinDTO& club, const Data& previous);
};

VereinBO& clubs()
{
    return VereinBO::getInstance();
}

// clang-format off
const Stage stages[] = {
    {"Start konto übernahme",          "end konto übernahme",          15, takeAccounts},
    {"Start Buchung übernahme",        "Ende Buchung übernahme",       20, takeBalances},
    {"Start Inventar übernahme",       "End Inventar übernahme",       30, takeAssets},
    {"Start InventarKonto übernahme",  "End InventarKonto übernahme",  65, takeAssetClasses},
    {"Start Kostenstelle übernahme",   "End Kostenstelle übernahme",   65, takeCostCentres},
    {"Start Planung übernahme",        "End Planung übernahme",        80, takePlans},
    {"Start Spender übernahme",        "End Spender übernahme",        80, takeDonors},
    {"Start Euer Konto Map übernahme", "End Euer Konto Map übernahme", 95, takeEuerAssignments},
    {"Start Vorsitzende übernahme",    "Ende Vorsitzende übernahme",   95,
     [](auto& club, auto& old) { clubs().updateVorsizende(club.ID, renumbered(old).Vorsetzende); }},
    {"Start Finanzamt übernahme",      "End Finanzamt übernahme",      95,
     [](auto& club, auto& old) { clubs().updateFinanzamt(club.ID, renumbered(old).Finanzamt); }},
    {"Start Verein Adresse übernahme", "End Verein Adresse übernahme", 95,
     [](auto& club, auto& old) { clubs().updateAdresse(club.ID, renumbered(old).Adresse); }},
    {"Start Berater übernahme",        "End Berater übernahme",        95,
     [](auto& club, auto& old) { clubs().updateBerater(club.ID, renumbered(old).Berater); }},
    {"Start Stammdaten übernahme",     "End Stammdaten übernahme",     100,
     [](auto& club, auto& old) { clubs().updateStammdaten(club.ID, renumbered(old).Stammdaten); }},
};
// clang-format on

} // namespace

void uebernameFromDaten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress)
{
    progress(0);
    for (const Stage& stage : stages) {
        Log::debug(stage.start);
        stage.run(club, previous);
        Log::debug(stage.end);
        progress(stage.percent);
    }
}

void uebernameKonten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress)
{
    KontoDAO& accounts = DBXDAOFacotry->getKontoDAO();
    int done = 0;
    for (const KontoDTO& old : previous.KontoList) {
        if (auto own = accounts.getKontoByNummer(club.ID, old.Nummer); own && isCarriedOver(old)) {
            own->SollDrucken = old.SollDrucken;
            own->Bezeichnung = old.Bezeichnung;
            accounts.update(*own);
        }
        progress(qRound(100.0 * done++ / std::ssize(previous.KontoList)));
    }
}
