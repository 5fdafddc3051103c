#include "rules/backup/TakeOver.h"

#include "domain/DTOA_Konto.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "platform/Log.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Verein.h"
#include "rules/Depreciation.h"

#include <deque>
#include <set>
#include <variant>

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

QString TakeOverReport::text() const
{
    QStringList parts;
    if (!balances.isEmpty())
        parts << "Eröffnungssalden der Finanzkonten:\r" + balances.join('\r');
    if (!kept.isEmpty())
        parts << "Diese Angaben hat das neue Jahr selbst, sie bleiben statt der des Vorjahres:\r" + kept.join('\r');
    return parts.join("\r\r");
}

namespace {

using Data = VereinDatenDTO;

/// A value of an entity that the new year may have set itself, with the name under which the user knows it.
template <class Entity>
struct Labelled {
    const char* label;
    std::variant<QString Entity::*, QDate Entity::*, int Entity::*, double Entity::*> field;
};

bool same(const QString& a, const QString& b)
{
    return a == b;
}
bool same(QDate a, QDate b)
{
    return a == b;
}
bool same(int a, int b)
{
    return a == b;
}
bool same(double a, double b)
{
    return sameCents(a, b);
}

QString shown(const QString& text)
{
    return '"' + text + '"';
}
QString shown(QDate date)
{
    return date.isValid() ? formatDate(date) : QString("kein Datum");
}
QString shown(int number)
{
    return QString::number(number);
}
QString shown(double amount)
{
    return formatAmount(amount);
}

/// Where the new year holds a value that is neither the old year's nor the one that every new year starts with, the
/// club set it in the new year: it stays, and the report names it beside the old year's. What the new year left as it
/// started comes from the old year.
template <class Entity, std::size_t Count>
void keepOwn(Entity& taken, const Entity& own, const Labelled<Entity> (&fields)[Count], const QString& what,
             TakeOverReport& report)
{
    static const Entity fresh{};
    for (const auto& [label, field] : fields) {
        std::visit(
            [&](auto member) {
                if (same(own.*member, taken.*member) || same(own.*member, fresh.*member))
                    return;
                report.kept
                    << QString("%1, %2: %3 (Vorjahr: %4)").arg(what, label, shown(own.*member), shown(taken.*member));
                taken.*member = own.*member;
            },
            field);
    }
}

// clang-format off
const Labelled<AdresseDTO> addressFields[] = {
    {"Straße", &AdresseDTO::STRASSE}, {"Hausnummer", &AdresseDTO::HAUSENUMMER},
    {"Hausnummerzusatz", &AdresseDTO::HAUSENUMMER_ZUSATZ}, {"Anschriftenzusatz", &AdresseDTO::ANSCHRIFTEN_ZUSATZ},
    {"PLZ", &AdresseDTO::PLZ}, {"Ort", &AdresseDTO::ORT}, {"Ausland PLZ", &AdresseDTO::AUSLAND_PLZ},
    {"Land", &AdresseDTO::LAENDER_NAME}, {"Postfach", &AdresseDTO::POSTFACH},
    {"Postfach Ort", &AdresseDTO::POSTFACH_ORT}, {"Postfach PLZ", &AdresseDTO::POSTFACH_PLZ},
    {"Großkunden PLZ", &AdresseDTO::GROSSKUNDEN_PLZ}, {"Telefon Vorwahl", &AdresseDTO::TELEFON_VORWAHL},
    {"Telefon", &AdresseDTO::TELEFON_NUMMER}, {"Fax Vorwahl", &AdresseDTO::FAX_VORWAHL},
    {"Fax", &AdresseDTO::FAX_NUMMER}, {"E-Mail", &AdresseDTO::EMAIL}, {"Mobil Vorwahl", &AdresseDTO::MOBILE_VORWAHL},
    {"Mobil", &AdresseDTO::MOBILE_NUMMER}, {"ICQ", &AdresseDTO::ICQ}, {"Skype", &AdresseDTO::SKYPE},
    {"MSN", &AdresseDTO::MSN}, {"AIM", &AdresseDTO::AIM}, {"Jabber", &AdresseDTO::JABBER},
    {"Homepage", &AdresseDTO::HOMEPAGE},
};
const Labelled<StammdatenDTO> masterDataFields[] = {
    {"Steuernummer", &StammdatenDTO::SteuerNummer}, {"ELSTER-Steuernummer", &StammdatenDTO::ElsterSteuerNummer},
    {"erstellt am", &StammdatenDTO::ErstelltAm}, {"erstellt von", &StammdatenDTO::ErstelltVom},
    {"Abschreibung ideeller Bereich %", &StammdatenDTO::IProzent},
    {"Abschreibung Vermögensverwaltung %", &StammdatenDTO::VProzent},
    {"Abschreibung Zweckbetrieb %", &StammdatenDTO::ZProzent},
    {"Abschreibung wirtschaftlicher Bereich %", &StammdatenDTO::WProzent},
    {"Ideeller Bereich umsatzsteuerpflichtig", &StammdatenDTO::IsIAbzugfaehig},
    {"Zweckbetrieb umsatzsteuerpflichtig", &StammdatenDTO::IsZAbzugfaehig},
    {"Vermögensverwaltung umsatzsteuerpflichtig", &StammdatenDTO::IsVAbzugfaehig},
    {"Freistellungsbescheid vom", &StammdatenDTO::FreistellungErstelltAm},
    {"Freistellung gültig ab", &StammdatenDTO::FreistellungGueltigtAb},
    {"Freistellung für", &StammdatenDTO::FreistellungGueltigtFor}, {"USt-IdNr.", &StammdatenDTO::UStIdNr},
    {"Vorsteuerpauschale", &StammdatenDTO::IsPauschal}, {"Vereinszweck", &StammdatenDTO::Vereinszweck},
    {"ELSTER-Zertifikat", &StammdatenDTO::ElsterZertifikatPfad}, {"Rechtsform", &StammdatenDTO::RechtsformId},
    {"PIN speichern", &StammdatenDTO::IsZertifikatPinSpeihert},
    {"EÜR ideeller Bereich", &StammdatenDTO::IsEuerIZugeordnet},
    {"EÜR Vermögensverwaltung", &StammdatenDTO::IsEuerVZugeordnet},
    {"EÜR Zweckbetrieb", &StammdatenDTO::IsEuerZZugeordnet},
    {"EÜR wirtschaftlicher Bereich", &StammdatenDTO::IsEuerWZugeordnet},
};
const Labelled<VorsitzendeDTO> chairFields[] = {
    {"Anrede", &VorsitzendeDTO::Geschlecht}, {"Namensvorsatz", &VorsitzendeDTO::NameVorsatz},
    {"Namenszusatz", &VorsitzendeDTO::NameZusatz}, {"Name", &VorsitzendeDTO::Name},
    {"Vorname", &VorsitzendeDTO::Vorname}, {"Geburtsdatum", &VorsitzendeDTO::Geburtsdatum},
};
const Labelled<FinanzamtDTO> taxOfficeFields[] = {
    {"Nummer", &FinanzamtDTO::Nummer}, {"Bezeichnung", &FinanzamtDTO::Bezeichnung},
    {"Bundesland Nummer", &FinanzamtDTO::LandNummer}, {"Bundesland", &FinanzamtDTO::LandName},
};
const Labelled<BeraterDTO> adviserFields[] = {
    {"Namensvorsatz", &BeraterDTO::NameVorsatz}, {"Namenszusatz", &BeraterDTO::NameZusatz},
    {"Name", &BeraterDTO::Name}, {"Vorname", &BeraterDTO::Vorname}, {"Geburtsdatum", &BeraterDTO::Geburtsdatum},
    {"Beruf", &BeraterDTO::BerufBezeichnung}, {"Mandant", &BeraterDTO::Mandant},
};
const Labelled<KostenstelleDTO> costCentreFields[] = {
    {"Bezeichnung", &KostenstelleDTO::Bezeichnung}, {"Beginn", &KostenstelleDTO::DatumBegin},
    {"Ende", &KostenstelleDTO::DatumEnde}, {"Gruppe", &KostenstelleDTO::GKostenstelleNmmer},
};
const Labelled<PlanungDTO> planFields[] = {
    {"Planbetrag", &PlanungDTO::PlanBetrag}, {"Bemerkung", &PlanungDTO::Bemerkung},
};
const Labelled<KontoDTO> accountFields[] = {
    {"Bezeichnung", &KontoDTO::Bezeichnung}, {"USt. Konto", &KontoDTO::USTKonto}, {"USt. %", &KontoDTO::USTProzent},
    {"VSt. Konto", &KontoDTO::VSTKonto}, {"VSt. %", &KontoDTO::VSTProzent},
};
const Labelled<KontoDTO> nameField[] = {{"Bezeichnung", &KontoDTO::Bezeichnung}};
const Labelled<KontoDTO> shareFields[] = {
    {"Anteil ideeller Bereich", &KontoDTO::IAnteil}, {"Anteil Vermögensverwaltung", &KontoDTO::VAnteil},
    {"Anteil Zweckbetrieb", &KontoDTO::ZAnteil}, {"Anteil wirtschaftlicher Bereich", &KontoDTO::WAnteil},
};
// clang-format on

/// The shares of a shared expense go together: the new year's stay whole where it set any of them.
void keepOwnShares(KontoDTO& taken, const KontoDTO& own, TakeOverReport& report)
{
    const bool sameShares = std::ranges::all_of(shareFields, [&](const Labelled<KontoDTO>& share) {
        const auto member = std::get<double KontoDTO::*>(share.field);
        return sameCents(own.*member, taken.*member);
    });
    if (sameShares)
        return;
    const QString what = QString("Konto %1 %2").arg(own.Nummer).arg(own.Bezeichnung);
    for (const auto& [label, field] : shareFields) {
        const auto member = std::get<double KontoDTO::*>(field);
        if (!sameCents(own.*member, taken.*member))
            report.kept << QString("%1, %2: %3 (Vorjahr: %4)")
                               .arg(what, label, formatAmount(own.*member), formatAmount(taken.*member));
        taken.*member = own.*member;
    }
}

/// The mark of a free number is no name to give an account of the new year.
bool hasName(const KontoDTO& konto)
{
    return konto.Bezeichnung != BezeichnungFrei;
}

/// A row named "frei" that the old year's bookings carry is an account, and its money comes with it.
bool isCarriedOver(const KontoDTO& konto, const Data& previous)
{
    return konto.Nummer < Accounts::Tax.first && !BuchungBO::isFreeNumber(konto, previous.BuchungList);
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

void takeAccounts(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    KontoDAO& accounts = DBXDAOFacotry->getKontoDAO();
    for (KontoDTO old : previous.KontoList) {
        if (!isCarriedOver(old, previous))
            continue;
        auto own = accounts.getKontoByNummer(club.ID, old.Nummer);
        if (own && !hasName(old))
            old.Bezeichnung = own->Bezeichnung;
        const bool isFree = own && BuchungBO::getInstance().isFreeNumber(*own);
        // An account that was opened in the new year stays open.
        if (own && isOpenedFinancial(*own) && !isFree && old.IstManuell == 1)
            old.Status.clear();
        // The name, taxes and shares that the club gave the account in the new year are its own.
        const bool changedHere = own && !isFree && own->IstManuell == 1;
        const QString what = own ? QString("Konto %1 %2").arg(own->Nummer).arg(own->Bezeichnung) : QString();
        // A free number has no shares or taxes that could go with the old account's name.
        if (!own || old.IstManuell == 1 || isOpenedFinancial(old) || isFree) {
            if (changedHere) {
                keepOwnShares(old, *own, report);
                keepOwn(old, *own, accountFields, what, report);
            }
            store(accounts, club, old, own);
        } else if (!KontoDTOA::equal(*own, old)) {
            if (changedHere)
                keepOwn(old, *own, nameField, what, report);
            own->Bezeichnung = old.Bezeichnung;
            accounts.update(*own);
        }
    }
}

bool isBookedIn(int nummer, const Data& previous)
{
    return std::ranges::any_of(previous.BuchungList,
                               [=](const BuchungDTO& b) { return b.FKontoNr == nummer && b.IsInfo == 0; });
}

/// Money that lay on an account at the end of the old year lies there at the start of the new one, also where the old
/// year moved it away and closed the account: an opening balance left from an earlier take-over would count it twice.
void takeBalances(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    BuchungBO& journal = BuchungBO::getInstance();
    const auto openingOf = [&](int nummer) {
        const auto opening = journal.getEroeffenungsbuchung(club.ID, nummer);
        return opening ? std::optional(opening->Betrag) : std::nullopt;
    };
    std::set<int> carried;
    for (const KontoDTO& old : previous.KontoList) {
        if (!Accounts::Financial.contains(old.Nummer)
            || !BuchungBO::isFinancialOfYear(old, isBookedIn(old.Nummer, previous)))
            continue;
        const double closing = BuchungBO::getFinanzKontoSaldo(old.Nummer, previous.BuchungList);
        const auto before = openingOf(old.Nummer);
        // An account that the old year emptied and closed brings nothing; an opening balance of nothing would only
        // book the closed account in the new year.
        if (!before && !old.Status.isEmpty() && isZeroCents(closing))
            continue;
        carried.insert(old.Nummer);
        journal.setOpeningBalance(club, old.Nummer, closing);
        const QString account = QString("%1 %2: ").arg(old.Nummer).arg(old.Bezeichnung);
        if (!before)
            report.balances << account + formatAmount(closing) + " eingetragen";
        else if (sameCents(*before, closing))
            report.balances << account + formatAmount(closing) + " unverändert";
        else
            report.balances << account + "von " + formatAmount(*before) + " auf " + formatAmount(closing) + " geändert";
    }
    for (const KontoDTO& own : journal.getKontoList(club.ID)) {
        if (isOpenedFinancial(own) && !carried.contains(own.Nummer))
            report.balances << QString("%1 %2: %3 unverändert, im Vorjahr nicht bebucht")
                                   .arg(own.Nummer)
                                   .arg(own.Bezeichnung, formatAmount(openingOf(own.Nummer).value_or(0)));
    }
}

void takeAssets(const VereinDTO& club, const Data& previous, TakeOverReport&)
{
    InventarDAO& assets = DBXDAOFacotry->getInventarDAO();
    const auto partsSold = InventarBO::getGebuchteSonderabgaenge(previous.BuchungList);
    for (const InventarDTO& old : previous.InventarList) {
        if (old.Verkauft >= 1)
            continue;
        const auto own = assets.getInventarByAltID(club.ID, old.ID);
        // What has happened to the asset in the new year stays.
        const InventarDTO thisYear = own.value_or(InventarDTO{.TeilNr = old.TeilNr});
        InventarDTO asset = old;
        asset.InventarAltID = old.ID;
        asset.TeilNr = thisYear.TeilNr;
        // A special depreciation (§ 7g EStG) lessens the book value, not the cost, from which the straight-line
        // depreciation goes on; a part sold has left the cost.
        InventarDTO filed = old;
        InventarBO::fileSonderabgang(filed, partsSold);
        asset.ABetrag = roundToCents(old.ABetrag + filed.SBetrag + thisYear.ZBetrag - thisYear.SBetrag);
        // The special depreciation of the years before, to be held against the fifth of the cost. An asset bought in
        // the old year had none before it, whatever an older file records.
        const std::optional<double> before = old.InventarAltID == NoLink ? 0.0 : old.SBetragVorjahre;
        asset.SBetragVorjahre = before ? std::optional(roundToCents(*before + filed.SBetrag)) : std::nullopt;
        asset.BBetrag = old.EBetrag;
        asset.BDatum = club.firstDay();
        asset.EDatum = club.lastDay();
        asset.ZBetrag = thisYear.ZBetrag;
        asset.ZDatum = thisYear.ZDatum;
        asset.SBetrag = thisYear.SBetrag;
        asset.SDatum = thisYear.SDatum;
        asset.Verkauft = thisYear.Verkauft;
        asset.VDatum = thisYear.VDatum;
        calculateInventar(asset, club.RegisterJahr,
                          own ? InventarBO::getInstance().getSonderabgang(*own) : PartsSold());
        store(assets, club, asset, own);
    }
}

void takeAssetClasses(const VereinDTO& club, const Data& previous, TakeOverReport&)
{
    InventarKontoDAO& classes = DBXDAOFacotry->getInventarKontoDAO();
    for (const InventarKontoDTO& old : previous.InventarKontoList) {
        const auto own = classes.getInventarKontoByNummer(club.ID, old.InventarNr);
        if (old.Bezeichnung != BezeichnungFrei && (!own || old.IstManuell == 1))
            store(classes, club, old, own);
    }
}

void takeCostCentres(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    KostenstelleDAO& centres = DBXDAOFacotry->getKostenstelleDAO();
    for (KostenstelleDTO old : previous.KostenstelleList) {
        const auto own = centres.getKostenstelleByNummer(club.ID, old.Nummer);
        if (own)
            keepOwn(old, *own, costCentreFields, QString("Kostenstelle %1").arg(old.Nummer), report);
        store(centres, club, old, own);
    }
}

void takePlans(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    // A cost centre may plan an account on several lines. Each line takes the place of one line of the same cost
    // centre, account and year, in their order, so that every line carries over and a second take-over doubles none.
    PlanungDAO& plans = DBXDAOFacotry->getPlanungDAO();
    std::map<std::tuple<int, int, int>, std::deque<PlanungDTO>> own;
    for (const PlanungDTO& line : plans.list(club.ID, {}, {}, "ID"))
        own[{line.KostenstelleNummer, line.KontoNummer, line.Jahr}].push_back(line);
    for (PlanungDTO old : previous.PlanungList) {
        if (old.Jahr < club.RegisterJahr)
            continue;
        std::deque<PlanungDTO>& same = own[{old.KostenstelleNummer, old.KontoNummer, old.Jahr}];
        std::optional<PlanungDTO> counterpart;
        if (!same.empty()) {
            counterpart = same.front();
            same.pop_front();
            keepOwn(old, *counterpart, planFields,
                    QString("Planung %1, Kostenstelle %2, Konto %3")
                        .arg(old.Jahr)
                        .arg(old.KostenstelleNummer)
                        .arg(old.KontoNummer),
                    report);
        }
        store(plans, club, old, counterpart);
    }
}

void takeDonors(const VereinDTO& club, const Data& previous, TakeOverReport& report)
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
        if (ownAddress)
            keepOwn(address, *ownAddress, addressFields, QString("Spender %1 %2").arg(old.Vorname, old.Name).trimmed(),
                    report);
        old.AdresseID = address.ID = ownAddress ? ownAddress->ID : addresses.getID(club.ID);
        ownAddress ? addresses.update(club.ID, address) : addresses.insert(club.ID, address);
        store(donors, club, old, own);
    }
}

void takeEuerAssignments(const VereinDTO& club, const Data& previous, TakeOverReport&)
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
    void (*run)(const VereinDTO& club, const Data& previous, TakeOverReport& report);
};

VereinBO& clubs()
{
    return VereinBO::getInstance();
}

/// A party of the club's master data with its address, as the take-over writes it.
template <class Party, std::size_t Count>
Party kept(Party taken, const Party& own, const Labelled<Party> (&fields)[Count], const QString& what,
           TakeOverReport& report)
{
    keepOwn(taken, own, fields, what, report);
    keepOwn(taken.Adresse, own.Adresse, addressFields, what + ", Anschrift", report);
    return taken;
}

// `club` holds the new year's parties and master data as they were before the take-over.

void takeChair(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    clubs().updateVorsizende(
        club.ID, kept(renumbered(previous).Vorsetzende, club.Vorsetzende, chairFields, "Vorsitzende", report));
}

void takeTaxOffice(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    clubs().updateFinanzamt(club.ID,
                            kept(renumbered(previous).Finanzamt, club.Finanzamt, taxOfficeFields, "Finanzamt", report));
}

void takeClubAddress(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    AdresseDTO address = renumbered(previous).Adresse;
    keepOwn(address, club.Adresse, addressFields, "Anschrift des Vereins", report);
    clubs().updateAdresse(club.ID, address);
}

void takeAdviser(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    clubs().updateBerater(club.ID, kept(renumbered(previous).Berater, club.Berater, adviserFields, "Berater", report));
}

void takeMasterData(const VereinDTO& club, const Data& previous, TakeOverReport& report)
{
    StammdatenDTO masterData = renumbered(previous).Stammdaten;
    keepOwn(masterData, club.Stammdaten, masterDataFields, "Stammdaten", report);
    clubs().updateStammdaten(club.ID, masterData);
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
    {"Start Vorsitzende übernahme",    "Ende Vorsitzende übernahme",   95, takeChair},
    {"Start Finanzamt übernahme",      "End Finanzamt übernahme",      95, takeTaxOffice},
    {"Start Verein Adresse übernahme", "End Verein Adresse übernahme", 95, takeClubAddress},
    {"Start Berater übernahme",        "End Berater übernahme",        95, takeAdviser},
    {"Start Stammdaten übernahme",     "End Stammdaten übernahme",     100, takeMasterData},
};
// clang-format on

} // namespace

TakeOverReport uebernameFromDaten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress)
{
    TakeOverReport report;
    progress(0);
    for (const Stage& stage : stages) {
        Log::debug(stage.start);
        stage.run(club, previous, report);
        Log::debug(stage.end);
        progress(stage.percent);
    }
    return report;
}

void uebernameKonten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress)
{
    KontoDAO& accounts = DBXDAOFacotry->getKontoDAO();
    int done = 0;
    for (const KontoDTO& old : previous.KontoList) {
        if (auto own = accounts.getKontoByNummer(club.ID, old.Nummer);
            own && old.Nummer < Accounts::Tax.first && hasName(old)) {
            own->SollDrucken = old.SollDrucken;
            own->Bezeichnung = old.Bezeichnung;
            accounts.update(*own);
        }
        progress(qRound(100.0 * done++ / std::ssize(previous.KontoList)));
    }
}
