#include "rules/backup/TakeOver.h"

#include "db/DAO_Uebernahme.h"
#include "domain/DTOA_Konto.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "platform/Log.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Verein.h"
#include "rules/Depreciation.h"

#include <QCryptographicHash>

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
    if (unrecorded)
        parts << "Eine frühere Übernahme in dieses Jahr ist nicht aufgezeichnet (ein älteres Programm kann sie gemacht "
                 "haben). Als Angabe des neuen Jahres gilt daher nur, was weder dem Vorjahr noch dem Anfangswert "
                 "gleicht.";
    return parts.join("\r\r");
}

namespace {

using Data = VereinDatenDTO;

/// What follows it in the name of an entity in the record tells the entity apart, and is not shown to the user.
const QChar Unshown = '#';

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

/// A value as the record of the take-over holds it: compared as `same` compares it.
QString recorded(const QString& text)
{
    return text;
}
QString recorded(QDate date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}
QString recorded(int number)
{
    return QString::number(number);
}
QString recorded(double amount)
{
    return QString::number(toCents(amount));
}

/// What the last take-over wrote, and what this one writes.
class Judge {
public:
    Judge(const std::map<QString, QString>& earlier, TakeOverReport& report)
        : written(earlier), report(report), earlier(earlier.empty() ? nullptr : &earlier)
    {
    }

    /// Whether the new year set the value `own` of that key itself: it differs from what the last take-over wrote.
    /// Where no record names the key, `guess` is the judgement.
    bool setHere(const QString& key, const QString& own, bool guess) const
    {
        if (earlier) {
            if (const auto found = earlier->find(key); found != earlier->end())
                return found->second != own;
        }
        return guess;
    }

    bool isRecorded() const { return earlier; }

    /// Whether the last take-over wrote the entity whose keys begin with `entity`. Where the year has no counterpart of
    /// it now, the year deleted it since.
    bool wasWritten(const QString& entity) const
    {
        if (!earlier)
            return false;
        const QString prefix = entity + '|';
        const auto found = earlier->lower_bound(prefix);
        return found != earlier->end() && found->first.startsWith(prefix);
    }
    void write(const QString& key, const QString& value) { written[key] = value; }

    /// What a take-over did not write again this time, it still wrote last.
    std::map<QString, QString> written;
    TakeOverReport& report;

private:
    const std::map<QString, QString>* earlier;
};

/// An entity of the old year that an earlier take-over brought and that the new year deleted since (or gave another
/// number or name, by which it is found) is not made again, and the report says so. Where no record tells, it comes
/// again, as before.
bool deletedHere(const QString& key, const QString& what, Judge& judge)
{
    if (!judge.wasWritten(key))
        return false;
    judge.report.kept << what + ": im neuen Jahr nicht mehr vorhanden, wird nicht wieder angelegt";
    return true;
}

/// Records each value of the old year that the take-over writes under `key` and the field's label. Where the new year
/// holds a value that differs from what the last take-over wrote there, the club set it in the new year: it stays, and
/// the report names it beside the old year's. A value left as written takes the old year's. Where no record names the
/// value and `guess` allows, the club set what is neither the old year's nor the value that every new year starts
/// with. `own` is the new year's counterpart, if it has one.
template <class Entity, std::size_t Count>
void keepOwn(Entity& taken, const Entity* own, const Labelled<Entity> (&fields)[Count], const QString& key,
             const QString& what, Judge& judge, bool guess = true)
{
    static const Entity fresh{};
    for (const auto& [label, field] : fields) {
        std::visit(
            [&](auto member) {
                const QString at = key + '|' + label;
                judge.write(at, recorded(taken.*member));
                if (!own || same(own->*member, taken.*member)
                    || !judge.setHere(at, recorded(own->*member), guess && !same(own->*member, fresh.*member)))
                    return;
                judge.report.kept
                    << QString("%1, %2: %3 (Vorjahr: %4)").arg(what, label, shown(own->*member), shown(taken.*member));
                taken.*member = own->*member;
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
/// Judged only against the record: before it, the rules of opening and printing decided them.
const Labelled<KontoDTO> printAndStateFields[] = {
    {"Drucken", &KontoDTO::SollDrucken}, {"Status", &KontoDTO::Status},
};
const Labelled<KontoDTO> nameField[] = {{"Bezeichnung", &KontoDTO::Bezeichnung}};
const Labelled<InventarKontoDTO> assetClassFields[] = {
    {"Bezeichnung", &InventarKontoDTO::Bezeichnung}, {"AfA %", &InventarKontoDTO::AFA},
    {"Jahre", &InventarKontoDTO::Jahre}, {"Art", &InventarKontoDTO::Art}, {"Drucken", &InventarKontoDTO::SollDrucken},
};
const Labelled<InventarDTO> assetFields[] = {
    {"Inventar Nr.", &InventarDTO::Nummer}, {"Beschreibung", &InventarDTO::Beschreibung},
    {"AfA", &InventarDTO::AFA}, {"Jahre", &InventarDTO::Jahre}, {"Anschaffungsdatum", &InventarDTO::ADatum},
    {"Gebraucht", &InventarDTO::Gebraucht}, {"Geändert", &InventarDTO::Geaendert},
    {"Abschreibungsart", &InventarDTO::AbschreibungArt}, {"Gruppe", &InventarDTO::InventarGroupID},
};
/// Taken only where it is typed: else the year's depreciation is computed.
const Labelled<InventarDTO> typedDepreciationField[] = {{"Abschreibung", &InventarDTO::Abschreibung}};
const Labelled<SpenderDTO> donorFields[] = {
    {"Nummer", &SpenderDTO::SpenderNr}, {"Namensvorsatz", &SpenderDTO::NameVorsatz},
    {"Namenszusatz", &SpenderDTO::NameZusatz}, {"Geburtsdatum", &SpenderDTO::Geburtsdatum},
};
const Labelled<KontoDTO> shareFields[] = {
    {"Anteil ideeller Bereich", &KontoDTO::IAnteil}, {"Anteil Vermögensverwaltung", &KontoDTO::VAnteil},
    {"Anteil Zweckbetrieb", &KontoDTO::ZAnteil}, {"Anteil wirtschaftlicher Bereich", &KontoDTO::WAnteil},
};
// clang-format on

/// The shares of a shared expense go together: the new year's stay whole where it set any of them.
void keepOwnShares(KontoDTO& taken, const KontoDTO* own, const QString& key, Judge& judge, bool guess)
{
    bool sameShares = true, setHere = false;
    for (const auto& [label, field] : shareFields) {
        const auto member = std::get<double KontoDTO::*>(field);
        judge.write(key + '|' + label, recorded(taken.*member));
        if (own) {
            sameShares = sameShares && sameCents(own->*member, taken.*member);
            setHere = setHere || judge.setHere(key + '|' + label, recorded(own->*member), guess);
        }
    }
    if (!own || sameShares || !setHere)
        return;
    const QString what = QString("Konto %1 %2").arg(own->Nummer).arg(own->Bezeichnung);
    for (const auto& [label, field] : shareFields) {
        const auto member = std::get<double KontoDTO::*>(field);
        if (!sameCents(own->*member, taken.*member))
            judge.report.kept << QString("%1, %2: %3 (Vorjahr: %4)")
                                     .arg(what, label, formatAmount(own->*member), formatAmount(taken.*member));
        taken.*member = own->*member;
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

void takeAccounts(const VereinDTO& club, const Data& previous, Judge& judge)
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
        // Without a record, the name, taxes and shares are the club's own where it marked the account as its own. A
        // free number has no shares or taxes that could go with the old account's name.
        const KontoDTO* counterpart = own && !isFree ? &*own : nullptr;
        const bool changedHere = counterpart && own->IstManuell == 1;
        const QString key = QString("Konto %1").arg(old.Nummer);
        const QString what = own ? QString("Konto %1 %2").arg(own->Nummer).arg(own->Bezeichnung) : QString();
        if (!own || old.IstManuell == 1 || isOpenedFinancial(old) || isFree) {
            keepOwnShares(old, counterpart, key, judge, changedHere);
            keepOwn(old, counterpart, accountFields, key, what, judge, changedHere);
            keepOwn(old, counterpart, printAndStateFields, key, what, judge, false);
            store(accounts, club, old, own);
        } else {
            // Only the name comes from the old year.
            KontoDTO named = *own;
            named.Bezeichnung = old.Bezeichnung;
            keepOwn(named, counterpart, nameField, key, what, judge, changedHere);
            if (!KontoDTOA::equal(*own, named))
                accounts.update(named);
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
void takeBalances(const VereinDTO& club, const Data& previous, Judge& judge)
{
    TakeOverReport& report = judge.report;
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
        // An opening balance that the old year carries is what an earlier take-over leaves, one of an older version
        // where it left no record.
        report.unrecorded = report.unrecorded || (before && !judge.isRecorded());
        // An account that the old year emptied and closed brings nothing; an opening balance of nothing would only
        // book the closed account in the new year.
        if (!before && !old.Status.isEmpty() && isZeroCents(closing))
            continue;
        carried.insert(old.Nummer);
        journal.setOpeningBalance(club, old.Nummer, closing);
        judge.write(QString("Saldo|%1").arg(old.Nummer), recorded(closing));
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

void takeAssets(const VereinDTO& club, const Data& previous, Judge& judge)
{
    InventarDAO& assets = DBXDAOFacotry->getInventarDAO();
    const auto partsSold = InventarBO::getGebuchteSonderabgaenge(previous.BuchungList);
    for (const InventarDTO& old : previous.InventarList) {
        if (old.Verkauft >= 1)
            continue;
        const auto own = assets.getInventarByAltID(club.ID, old.ID);
        // Shown by its number in the old year, which the new year's item may have left; told apart by its ID, which
        // no later item of the old year takes, as a later one may take its number.
        const QString number = QString("Inventar %1 / %2").arg(old.Nummer).arg(old.TeilNr);
        const QString key = number + Unshown + QString::number(old.ID);
        const QString what =
            own ? QString("Inventar %1 / %2 %3").arg(own->Nummer).arg(own->TeilNr).arg(own->Beschreibung) : number;
        // An item that the new year replaced by one of another number and deleted, as the notice after the take-over
        // asks, would else come back and be depreciated twice.
        if (!own && deletedHere(key, number + ' ' + old.Beschreibung, judge))
            continue;
        // What has happened to the asset in the new year stays.
        const InventarDTO thisYear = own.value_or(InventarDTO{.TeilNr = old.TeilNr});
        InventarDTO asset = old;
        keepOwn(asset, own ? &*own : nullptr, assetFields, key, what, judge, false);
        // The old year's depreciation is recorded also where it was computed, so that one which the new year types
        // after it gave the asset a typed depreciation is known as its own.
        judge.write(key + "|Abschreibung", recorded(old.Abschreibung));
        if (isDepreciationTyped(asset))
            keepOwn(asset, own ? &*own : nullptr, typedDepreciationField, key, what, judge, false);
        // Not the new year's to set: they carry the old year's figures on. Recorded, so that a change is told.
        judge.write(key + "|Anschaffungsbetrag", recorded(old.ABetrag));
        judge.write(key + "|Wert Jahresbeginn", recorded(old.EBetrag));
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

void takeAssetClasses(const VereinDTO& club, const Data& previous, Judge& judge)
{
    InventarKontoDAO& classes = DBXDAOFacotry->getInventarKontoDAO();
    for (InventarKontoDTO old : previous.InventarKontoList) {
        const auto own = classes.getInventarKontoByNummer(club.ID, old.InventarNr);
        if (old.Bezeichnung != BezeichnungFrei && (!own || old.IstManuell == 1)) {
            keepOwn(old, own ? &*own : nullptr, assetClassFields, QString("Inventarkonto %1").arg(old.InventarNr),
                    QString("Inventarkonto %1").arg(old.InventarNr), judge, false);
            store(classes, club, old, own);
        }
    }
}

void takeCostCentres(const VereinDTO& club, const Data& previous, Judge& judge)
{
    KostenstelleDAO& centres = DBXDAOFacotry->getKostenstelleDAO();
    for (KostenstelleDTO old : previous.KostenstelleList) {
        const auto own = centres.getKostenstelleByNummer(club.ID, old.Nummer);
        const QString what = QString("Kostenstelle %1").arg(old.Nummer);
        if (!own && deletedHere(what, what + ' ' + old.Bezeichnung, judge))
            continue;
        keepOwn(old, own ? &*own : nullptr, costCentreFields, what, what, judge);
        store(centres, club, old, own);
    }
}

void takePlans(const VereinDTO& club, const Data& previous, Judge& judge)
{
    // A cost centre may plan an account on several lines. Each line takes the place of one line of the same cost
    // centre, account and year, in their order, so that every line carries over and a second take-over doubles none.
    PlanungDAO& plans = DBXDAOFacotry->getPlanungDAO();
    std::map<std::tuple<int, int, int>, std::deque<PlanungDTO>> own;
    for (const PlanungDTO& line : plans.list(club.ID, {}, {}, "ID"))
        own[{line.KostenstelleNummer, line.KontoNummer, line.Jahr}].push_back(line);
    std::map<std::tuple<int, int, int>, int> taken;
    for (PlanungDTO old : previous.PlanungList) {
        if (old.Jahr < club.RegisterJahr)
            continue;
        std::deque<PlanungDTO>& same = own[{old.KostenstelleNummer, old.KontoNummer, old.Jahr}];
        std::optional<PlanungDTO> counterpart;
        if (!same.empty()) {
            counterpart = same.front();
            same.pop_front();
        }
        const QString what = QString("Planung %1, Kostenstelle %2, Konto %3")
                                 .arg(old.Jahr)
                                 .arg(old.KostenstelleNummer)
                                 .arg(old.KontoNummer);
        // The second line of an account is recorded apart from the first.
        const int line = ++taken[{old.KostenstelleNummer, old.KontoNummer, old.Jahr}];
        const QString key = line == 1 ? what : what + QString(", Zeile %1").arg(line);
        if (!counterpart && deletedHere(key, key, judge))
            continue;
        keepOwn(old, counterpart ? &*counterpart : nullptr, planFields, key, what, judge);
        store(plans, club, old, counterpart);
    }
}

void takeDonors(const VereinDTO& club, const Data& previous, Judge& judge)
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

    std::map<std::pair<QString, QString>, int> taken;
    for (SpenderDTO old : previous.SpenderList) {
        std::optional<SpenderDTO> own;
        if (const auto [first, end] = unmatched.equal_range({old.Name, old.Vorname}); first != end)
            own = unmatched.extract(first).mapped();

        const auto ownAddress = own ? addresses.getAdresse(club.ID, own->AdresseID) : std::nullopt;
        AdresseDTO address =
            oldAddresses.contains(old.AdresseID) ? oldAddresses[old.AdresseID] : ownAddress.value_or(AdresseDTO{});
        const QString what = QString("Spender %1 %2").arg(old.Vorname, old.Name).trimmed();
        // Namesakes are two people, recorded apart by their order.
        const int namesake = ++taken[{old.Name, old.Vorname}];
        const QString key = namesake == 1 ? what : what + QString(", %1.").arg(namesake);
        if (!own && deletedHere(key, key, judge))
            continue;
        keepOwn(old, own ? &*own : nullptr, donorFields, key, what, judge, false);
        keepOwn(address, ownAddress ? &*ownAddress : nullptr, addressFields, key + ", Anschrift", what, judge);
        old.AdresseID = address.ID = ownAddress ? ownAddress->ID : addresses.getID(club.ID);
        ownAddress ? addresses.update(club.ID, address) : addresses.insert(club.ID, address);
        store(donors, club, old, own);
    }
}

/// The record names an account's EÜR lines, for each kind of reckoning, under "EÜR Konto 610|Zeile 3".
const QString EuerKeyStart = "EÜR Konto ";

QString shownLines(const QString& recordedLines)
{
    return recordedLines.isEmpty() ? QString("keine Zeile") : recordedLines.split(',').join(", ");
}

void takeEuerAssignments(const VereinDTO& club, const Data& previous, Judge& judge)
{
    // The old year's choice takes the place of the new year's, for each account and kind of reckoning at once: on two
    // lines of one kind it would count twice.
    EuerKontoDAO& euer = DBXDAOFacotry->getEuerKontoDAO();
    std::map<std::pair<int, int>, QStringList> chosen;
    for (const EUERKontoMapDTO& old : previous.EuerKontoMapList) {
        if (const auto line = euer.getEuerKonto(old.Kennzahl, club.ID))
            chosen[{old.KontoNummer, line->RechnungsWeise}] << old.Kennzahl;
    }
    for (auto& [account, lines] : chosen) {
        const auto& [nummer, kind] = account;
        std::vector<EUERKontoMapDTO> own;
        QStringList ownLines;
        for (const EUERKontoMapDTO& assignment : euer.getEuerKontoMapListe(nummer, club.ID)) {
            const auto line = euer.getEuerKonto(assignment.Kennzahl, club.ID);
            if (!line || line->RechnungsWeise == kind) {
                own.push_back(assignment);
                ownLines << assignment.Kennzahl;
            }
        }
        lines.sort();
        ownLines.sort();
        const QString key = QString("%1%2|Zeile %3").arg(EuerKeyStart).arg(nummer).arg(kind);
        judge.write(key, lines.join(','));
        // Moved to another line in the new year, the account stays there; where no record tells, as before, not.
        if (ownLines != lines && judge.setHere(key, ownLines.join(','), false)) {
            judge.report.kept << QString("EÜR, Konto %1: %2 (Vorjahr: %3)")
                                     .arg(nummer)
                                     .arg(shownLines(ownLines.join(',')), shownLines(lines.join(',')));
            continue;
        }
        for (const EUERKontoMapDTO& assignment : own)
            euer.deleteEuerKontoMap(assignment);
        for (const QString& kennzahl : lines)
            euer.insertEuerKontoMap({kennzahl, nummer, club.ID});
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
    void (*run)(const VereinDTO& club, const Data& previous, Judge& judge);
};

VereinBO& clubs()
{
    return VereinBO::getInstance();
}

/// A party of the club's master data with its address, as the take-over writes it.
template <class Party, std::size_t Count>
Party kept(Party taken, const Party& own, const Labelled<Party> (&fields)[Count], const QString& what, Judge& judge)
{
    keepOwn(taken, &own, fields, what, what, judge);
    keepOwn(taken.Adresse, &own.Adresse, addressFields, what + ", Anschrift", what + ", Anschrift", judge);
    return taken;
}

// `club` holds the new year's parties and master data as they were before the take-over.

void takeChair(const VereinDTO& club, const Data& previous, Judge& judge)
{
    clubs().updateVorsizende(
        club.ID, kept(renumbered(previous).Vorsetzende, club.Vorsetzende, chairFields, "Vorsitzende", judge));
}

void takeTaxOffice(const VereinDTO& club, const Data& previous, Judge& judge)
{
    clubs().updateFinanzamt(club.ID,
                            kept(renumbered(previous).Finanzamt, club.Finanzamt, taxOfficeFields, "Finanzamt", judge));
}

void takeClubAddress(const VereinDTO& club, const Data& previous, Judge& judge)
{
    AdresseDTO address = renumbered(previous).Adresse;
    keepOwn(address, &club.Adresse, addressFields, "Anschrift des Vereins", "Anschrift des Vereins", judge);
    clubs().updateAdresse(club.ID, address);
}

void takeAdviser(const VereinDTO& club, const Data& previous, Judge& judge)
{
    clubs().updateBerater(club.ID, kept(renumbered(previous).Berater, club.Berater, adviserFields, "Berater", judge));
}

void takeMasterData(const VereinDTO& club, const Data& previous, Judge& judge)
{
    StammdatenDTO masterData = renumbered(previous).Stammdaten;
    keepOwn(masterData, &club.Stammdaten, masterDataFields, "Stammdaten", "Stammdaten", judge);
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

/// The bookings of the old year, told apart by what they book: a repeated take-over tells whether they changed.
void recordBookings(const Data& previous, Judge& judge)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const BuchungDTO& b : previous.BuchungList) {
        const QString line = QString("%1;%2;%3;%4;%5;%6;%7;%8;%9")
                                 .arg(b.ID)
                                 .arg(b.BelegNr)
                                 .arg(recorded(b.Datum))
                                 .arg(toCents(b.Betrag))
                                 .arg(b.GKontoNr)
                                 .arg(b.FKontoNr)
                                 .arg(b.SKontoNR)
                                 .arg(toCents(b.SBetrag))
                                 .arg(b.Bemerkung);
        digest.addData(line.toUtf8().append('\n'));
    }
    judge.write("Buchungen|Anzahl", QString::number(previous.BuchungList.size()));
    judge.write("Buchungen|Prüfsumme", QString::fromLatin1(digest.result().toHex()));
}

} // namespace

TakeOverReport uebernameFromDaten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress)
{
    TakeOverReport report;
    const std::map<QString, QString> earlier = TakeOverRecordDAO::read(club.ID);
    Judge judge(earlier, report);
    progress(0);
    for (const Stage& stage : stages) {
        Log::debug(stage.start);
        stage.run(club, previous, judge);
        Log::debug(stage.end);
        progress(stage.percent);
    }
    recordBookings(previous, judge);
    TakeOverRecordDAO::replace(club.ID, judge.written);
    return report;
}

QStringList changedSince(const std::map<QString, QString>& earlier, const std::map<QString, QString>& now)
{
    const auto valueIn = [](const std::map<QString, QString>& record, const QString& key) {
        const auto found = record.find(key);
        return found == record.end() ? std::optional<QString>() : std::optional(found->second);
    };
    std::set<QString> keys;
    for (const auto* record : {&earlier, &now}) {
        for (const auto& [key, value] : *record)
            keys.insert(key);
    }
    QStringList bookings, balances, masterData, assignments;
    std::map<QString, QStringList> fieldsOf;
    std::vector<QString> order;
    for (const QString& key : keys) {
        const auto before = valueIn(earlier, key), after = valueIn(now, key);
        if (before == after)
            continue;
        const qsizetype bar = key.lastIndexOf('|');
        const QString what = key.left(bar).section(Unshown, 0, 0), field = key.mid(bar + 1);
        const auto amount = [](const std::optional<QString>& cents) {
            return cents ? formatAmount(cents->toLongLong() / 100.0) : QString("keiner");
        };
        if (what == "Buchungen") {
            if (bookings.isEmpty())
                bookings << QString("Buchungen des Vorjahres: %1, bei der letzten Übernahme %2")
                                .arg(valueIn(now, "Buchungen|Anzahl").value_or("0"),
                                     valueIn(earlier, "Buchungen|Anzahl").value_or("0"));
        } else if (what == "Saldo") {
            balances << QString("Schlusssaldo %1: von %2 auf %3").arg(field, amount(before), amount(after));
        } else if (what.startsWith(EuerKeyStart)) {
            // The kind of reckoning in the key is no line of the form.
            assignments << QString("EÜR, Konto %1: von %2 auf %3")
                               .arg(what.mid(EuerKeyStart.size()), shownLines(before.value_or(QString())),
                                    shownLines(after.value_or(QString())));
        } else {
            if (!fieldsOf.contains(what))
                order.push_back(what);
            fieldsOf[what] << field;
        }
    }
    for (const QString& what : order)
        masterData << QString("%1: %2").arg(what, fieldsOf[what].join(", "));
    return bookings + balances + masterData + assignments;
}

void uebernameKonten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress)
{
    KontoDAO& accounts = DBXDAOFacotry->getKontoDAO();
    // What it writes, the record of the year's take-over holds as written, so that the next one takes it again.
    std::map<QString, QString> record = TakeOverRecordDAO::read(club.ID);
    int done = 0;
    for (const KontoDTO& old : previous.KontoList) {
        if (auto own = accounts.getKontoByNummer(club.ID, old.Nummer);
            own && old.Nummer < Accounts::Tax.first && hasName(old)) {
            own->SollDrucken = old.SollDrucken;
            own->Bezeichnung = old.Bezeichnung;
            accounts.update(*own);
            if (!record.empty()) {
                const QString key = QString("Konto %1|").arg(old.Nummer);
                record[key + "Bezeichnung"] = recorded(old.Bezeichnung);
                record[key + "Drucken"] = recorded(old.SollDrucken);
            }
        }
        progress(qRound(100.0 * done++ / std::ssize(previous.KontoList)));
    }
    if (!record.empty())
        TakeOverRecordDAO::replace(club.ID, record);
}
