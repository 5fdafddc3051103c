// The four tax spheres of a public-benefit body, and where each keeps its values in the entities and the journal.
#pragma once

#include "domain/Accounts.h"
#include "domain/DTO_Buchung.h"
#include "domain/DTO_EUERKonto.h"
#include "domain/DTO_Konto.h"
#include "domain/DTO_Stammdaten.h"

#include <array>

namespace Accounts {

/// "S_KONTO_NR BETWEEN 930 AND 939"
inline QString betweenSql(const QString& column, AccountRange range)
{
    return QString("%1 BETWEEN %2 AND %3").arg(column).arg(range.first).arg(range.last);
}

/// `isBookableTaxAccount` as an SQL condition on the column that holds an account number.
inline QString isBookableTaxAccountSql(const QString& column)
{
    QStringList ranges;
    for (const AccountRange& range : BookableTax)
        ranges << betweenSql(column, range);
    return '(' + ranges.join(" OR ") + ')';
}

/// `isSale(tradeOf(tax account, counter account, amount))` as an SQL condition on a booking.
inline QString isSaleSql()
{
    const auto between = betweenSql;
    QStringList expenses;
    for (const AccountRange& range : Expenses)
        expenses << between("G_KONTO_NR", range);
    const QString tax = "COALESCE(S_KONTO_NR, 0)";
    const QString turnover =
        QString("(%1 AND NOT %2 OR %3)")
            .arg(between(tax, TurnoverTax), between(tax, IntraCommunityAcquisition), between(tax, WithoutOwnVat));
    const QString purchase = QString("(%1 AND %2 <> %3 OR %4 OR %5 OR %2 = %6)")
                                 .arg(between(tax, InputVat), tax, QString::number(FlatRateInputVat),
                                      between(tax, IntraCommunityAcquisition), between(tax, ReverseCharge))
                                 .arg(SpecialPrepayment);
    const QString flatRateInformation = QString("%1 = %2 AND COALESCE(BETRAG, 0) = 0").arg(tax).arg(FlatRateInputVat);
    const QString byCounter = QString("NOT (%1) AND (%2 OR COALESCE(BETRAG, 0) >= 0)")
                                  .arg(expenses.join(" OR "), between("G_KONTO_NR", Nominal));
    return QString("(%1 OR NOT %2 AND (%3 OR %4))").arg(turnover, purchase, flatRateInformation, byCounter);
}

} // namespace Accounts

/// Under the flat rate of §§ 23, 23a UStG no other input VAT is deducted: "ein weiterer Vorsteuerabzug ist
/// ausgeschlossen". The booking carries the flat rate as the club had it when the booking was entered. On the
/// flat-rate account only the flat rate itself is deducted, so a purchase on it deducts nothing beside it either, as
/// one that an older version stored beside the flat rate (the return declares no input VAT of it).
inline bool deductsNoInputVat(const BuchungDTO& booking)
{
    return (booking.IsPauschal == 1 || booking.SKontoNR == Accounts::FlatRateInputVat)
           && Accounts::isInputVatBesideTheFlatRate(booking.SKontoNR, booking.GKontoNr, booking.Betrag);
}

/// The same, as an SQL condition on a booking.
inline QString deductsNoInputVatSql()
{
    const auto between = [](AccountRange range) { return Accounts::betweenSql("S_KONTO_NR", range); };
    return QString("(S_KONTO_NR = %1 AND NOT %2 OR COALESCE(IS_PAUSCHAL, 0) = 1 AND S_KONTO_NR <> %1 AND (%3 OR %4 OR "
                   "%5))")
        .arg(Accounts::FlatRateInputVat)
        .arg(Accounts::isSaleSql(), between(Accounts::InputVat), between(Accounts::IntraCommunityAcquisition),
             between(Accounts::ReverseCharge));
}

struct Sphere {
    /// 2 to 5; also the group of the sphere's own accounts.
    int number;
    char letter;
    const char* name;
    AccountRange accounts;

    double BuchungDTO::*share;
    double BuchungDTO::*amount;
    double BuchungDTO::*tax;
    /// None for W, whose tax always counts.
    int BuchungDTO::*deductibleFlag;
    double KontoDTO::*accountShare;
    double StammdatenDTO::*depreciationShare;
    int StammdatenDTO::*inEuer;
    int EUERKontoDTO::*inEuerLine;

    /// The place in `Spheres`.
    int index() const { return number - 2; }
    /// Whether the sphere is liable to VAT in the booking, as the exemption notice has it: its income owes VAT.
    bool isLiable(const BuchungDTO& booking) const { return !deductibleFlag || booking.*deductibleFlag == 1; }
    /// Whether the sphere's tax counts in the booking: the VAT that its income owes, or the input VAT deducted.
    bool isDeductible(const BuchungDTO& booking) const { return isLiable(booking) && !deductsNoInputVat(booking); }
    /// "I_BETRAG" for "BETRAG".
    QString column(const char* suffix) const { return QChar(letter) + QString('_') + suffix; }
    /// SQL that is 1 where the sphere is liable to VAT, else 0.
    QString liableSql() const { return deductibleFlag ? QString("COALESCE(IS_%1_ABZUGFAEHIG, 0)").arg(letter) : "1"; }
    /// SQL that is 1 where the sphere's tax counts, else 0.
    QString deductibleSql() const { return "IIF(" + deductsNoInputVatSql() + ", 0, " + liableSql() + ')'; }
};

inline constexpr std::array<Sphere, 4> Spheres{{
    {2, 'I', "Ideeller Bereich", Accounts::SphereI, &BuchungDTO::IAnteil, &BuchungDTO::IBetrag, &BuchungDTO::ISteuer,
     &BuchungDTO::ISIAbzugfaehig, &KontoDTO::IAnteil, &StammdatenDTO::IProzent, &StammdatenDTO::IsEuerIZugeordnet,
     &EUERKontoDTO::IZuordnung},
    {3, 'V', "Vermögensverwaltung", Accounts::SphereV, &BuchungDTO::VAnteil, &BuchungDTO::VBetrag, &BuchungDTO::VSteuer,
     &BuchungDTO::ISVAbzugfaehig, &KontoDTO::VAnteil, &StammdatenDTO::VProzent, &StammdatenDTO::IsEuerVZugeordnet,
     &EUERKontoDTO::VZuordnung},
    {4, 'Z', "Zweckbetrieb", Accounts::SphereZ, &BuchungDTO::ZAnteil, &BuchungDTO::ZBetrag, &BuchungDTO::ZSteuer,
     &BuchungDTO::ISZAbzugfaehig, &KontoDTO::ZAnteil, &StammdatenDTO::ZProzent, &StammdatenDTO::IsEuerZZugeordnet,
     &EUERKontoDTO::ZZuordnung},
    {5, 'W', "Wirtschaftlicher Geschäftsbetrieb", Accounts::SphereW, &BuchungDTO::WAnteil, &BuchungDTO::WBetrag,
     &BuchungDTO::WSteuer, nullptr, &KontoDTO::WAnteil, &StammdatenDTO::WProzent, &StammdatenDTO::IsEuerWZugeordnet,
     &EUERKontoDTO::WZuordnung},
}};

/// One value per sphere, in the order I, V, Z, W.
template <class T>
using PerSphere = std::array<T, Spheres.size()>;

/// Throws for a number other than 2 to 5.
inline const Sphere& sphereByNumber(int number)
{
    return Spheres.at(number - Spheres.front().number);
}

/// The sphere to which an account belongs wholly, or nullptr.
inline const Sphere* sphereOfAccount(int number)
{
    const auto found =
        std::ranges::find_if(Spheres, [=](const Sphere& sphere) { return sphere.accounts.contains(number); });
    return found == Spheres.end() ? nullptr : &*found;
}
