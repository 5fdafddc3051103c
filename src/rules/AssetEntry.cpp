/*
 * Completes an asset after one of its values has been entered, and checks whether its values are
 * acceptable. Each rule receives the asset with the new value and a copy without it, and changes
 * only the former. The amount rules settle the dates and then rebuild the acquisition amount from
 * the copy, so that copy has to be taken before the entry is made. The checks change nothing: two
 * return a single message, empty if there is no objection, and faultsOf returns a list.
 */
#include "rules/AssetEntry.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"

namespace {

// Brings the acquisition value to zero by moving the whole price into the addition. With an
// ABetrag of 800 and an SBetrag of 200, ZBetrag becomes 1000, and 1000 less 200 is again 800. An
// addition entered before is overwritten.
void carryAcquisitionAsAddition(InventarDTO& asset)
{
    asset.ZBetrag = roundToCents(asset.ABetrag + asset.SBetrag);
    asset.ZDatum = asset.ADatum;
}

/// An amount has a date, and no amount has none.
void dateAmount(double amount, QDate& date, int year)
{
    // A valid date is kept even if it lies in another year; faultsOf reports that later.
    if (isZeroCents(amount))
        date = {};
    else if (!date.isValid())
        date = todayIn(year);
}

// Reads the acquisition value from the earlier copy, because ABetrag in the asset does not yet
// match the amount just entered. From 1000 without movements, an addition of 200 gives 1200, and a
// special depreciation of 100 gives 900.
void keepAcquisitionValue(InventarDTO& asset, const InventarDTO& before)
{
    asset.ABetrag = roundToCents(acquisitionValue(before) + asset.ZBetrag - asset.SBetrag);
}

} // namespace

InventarDTO newAsset(const VereinDTO& club)
{
    return {.ID = InventarBO::getInstance().getInventarID(club.ID),
            .BDatum = club.firstDay(),
            .EDatum = club.lastDay(),
            .InventarAltID = NoLink,
            .VereinID = club.ID};
}

// On 15 March 2024, the year 2023 gives 15 March 2023.
QDate todayIn(int year, QDate today)
{
    // Turns 29 February into the 28th where the year has none.
    return today.addYears(year - today.year());
}

// An unchanged amount ends the rule, so that leaving the field does not overwrite the addition. If
// the date was missing, the rule goes on regardless, since the date just filled in makes this a
// purchase of the club year.
void AssetEntry::acquisitionAmount(InventarDTO& asset, const InventarDTO& before, int year)
{
    if (!asset.ADatum.isValid())
        asset.ADatum = todayIn(year);
    else if (sameCents(asset.ABetrag, before.ABetrag))
        return;
    if (asset.ADatum.year() == year)
        carryAcquisitionAsAddition(asset);
}

void AssetEntry::acquisitionDate(InventarDTO& asset, const InventarDTO& before, int year)
{
    // A cleared date is replaced by the former one and then counts as unchanged.
    if (!asset.ADatum.isValid())
        asset.ADatum = before.ADatum;
    if (asset.ADatum == before.ADatum)
        return;
    if (asset.ADatum.year() == year) {
        carryAcquisitionAsAddition(asset);
    } else if (isZeroCents(acquisitionValue(asset)) && asset.ZDatum == before.ADatum) {
        // The purchase moves out of the club year, so the price carried as addition becomes
        // acquisition value again. With ABetrag and ZBetrag both 1000 that value was 0; without
        // the addition it is 1000, and ABetrag stays as it is. An addition dated differently from
        // the old purchase is left alone.
        asset.ZBetrag = 0;
        asset.ZDatum = {};
    }
}

void AssetEntry::additionAmount(InventarDTO& asset, const InventarDTO& before, int year)
{
    dateAmount(asset.ZBetrag, asset.ZDatum, year);
    // An asset without a purchase date takes that of the addition. If the amount is zero,
    // dateAmount has just cleared that date, and the purchase date stays empty too.
    if (!asset.ADatum.isValid())
        asset.ADatum = asset.ZDatum;
    keepAcquisitionValue(asset, before);
}

// Moves the purchase date along when the addition is the purchase itself. The comparison uses the
// earlier copy, since the asset already holds the new addition date.
void AssetEntry::additionDate(InventarDTO& asset, const InventarDTO& before, int)
{
    // An older asset has the same two dates only by a slip.
    if (asset.ADatum == before.ZDatum && isZeroCents(acquisitionValue(asset)))
        asset.ADatum = asset.ZDatum;
}

void AssetEntry::specialAmount(InventarDTO& asset, const InventarDTO& before, int year)
{
    dateAmount(asset.SBetrag, asset.SDatum, year);
    keepAcquisitionValue(asset, before);
}

// Setting the flag replaces a sale date already there with the proposed one, and clearing it
// removes the date.
void AssetEntry::soldFlag(InventarDTO& asset, const InventarDTO&, int year)
{
    asset.VDatum = asset.Verkauft == 1 ? todayIn(year) : QDate();
}

void AssetEntry::manualFlag(InventarDTO& asset, const InventarDTO&, int)
{
    asset.AbschreibungArt = asset.Geaendert == 1 ? ManualDepreciation : LinearDepreciation;
}

QString outsideClassLimits(const InventarDTO& asset, int year, double inputVat)
{
    if (asset.ADatum.year() != year)
        return {};
    // Whole cents make the comparison with the limits exact, and 410'00 reads as 410 euros and 00
    // cents. A price of 476,00 with input VAT of 76,00, of either sign, counts as 400,00 and stays
    // within that limit.
    const std::int64_t cost = toCents(asset.ABetrag) - toCents(std::abs(inputVat));
    if (asset.Nummer >= AssetNumbers::FirstPool && (cost < 150'01 || cost > 1000'00))
        return "Der Anschaffungsbetrag liegt außerhalb der Grenzen des Sammelpostens: 150,01 € bis 1.000,00 € netto "
               "(§ 6 Abs. 2a EStG).";
    if (asset.Nummer < AssetNumbers::FirstPool && isWrittenOffAtOnce(asset) && cost > 410'00)
        return "Der Anschaffungsbetrag liegt über der Grenze geringwertiger Wirtschaftsgüter: 410,00 € netto "
               "(§ 6 Abs. 2 EStG).";
    return {};
}

QString specialAboveItsShare(const InventarDTO& asset, int year, const PartsSold& partsSold)
{
    const double special = specialDepreciation(asset, partsSold);
    // A pool may have no special depreciation at all, which faultsOf reports, so its share is not
    // examined here.
    if (isZeroCents(special) || asset.Nummer >= AssetNumbers::FirstPool)
        return {};
    // The cost with this year's addition, before the year's special depreciation; a part sold has left it.
    const double most = roundToCents(SpecialShareOfCost * (asset.ABetrag + special));
    const double earlier = earlierSpecialDepreciation(asset, year);
    // ABetrag has already been lowered by the special depreciation, which is why it is added back
    // above. With 800 left after 200, the cost is 1000 and the most is 200: that passes alone, but
    // not with another 50 from earlier years.
    if (compareCents(special + earlier, most) <= 0)
        return {};
    QString message = QString("Die Sonderabschreibung nach § 7g EStG beträgt höchstens 20 % der Anschaffungskosten: "
                              "%1 €")
                          .arg(formatAmount(most));
    if (!isZeroCents(earlier))
        message += QString(", davon %1 € in den Vorjahren").arg(formatAmount(earlier));
    if (!isZeroCents(earlier) && !recordsEarlierSpecialDepreciation(asset))
        message += " (aus dem Buchwert geschätzt)";
    return message + ".";
}

std::vector<AssetFault> faultsOf(const InventarDTO& asset, int year, const PartsSold& partsSold)
{
    // A zero amount passes with whatever date. An empty date has the year 0, so an amount without
    // a date counts as outside the year.
    const auto outsideYear = [year](double amount, QDate date) { return !isZeroCents(amount) && date.year() != year; };
    const bool specialTooHigh = asset.SBetrag > 0 && valueBeforeDepreciation(asset, year) < 0;
    const bool special = !isZeroCents(specialDepreciation(asset, partsSold));
    // The acquisition amount follows these two, and is not to be blamed for them.
    const bool pulledDown = specialTooHigh || (asset.ZBetrag < 0 && acquisitionValue(asset) > 0);

    using enum AssetField;
    // clang-format off
    const std::pair<bool, AssetFault> checks[] = {
        {asset.Jahre < 0,                  {Life, "Die Nutzungsdauer darf kein Minuszeichen beinhalten!",
                                                  "Die Nutzungsdauer muss größer als null sein!"}},
        {asset.AFA < 0 || asset.AFA > 100, {Rate, "Die Prozentzahl muss zwischen 0 und 100 liegen!"}},
        {asset.ABetrag < 0 && !pulledDown, {AcquisitionAmount, "Der Anschaffungsbetrag darf kein Minusbetrag sein!"}},
        {asset.ADatum.year() > year,       {AcquisitionDate, "Das Anschaffungsdatum darf nicht höcher als das aktuelle "
                                                             "Kalenderjahr sein."}},
        {asset.Abschreibung < 0,           {Depreciation, "Die Abschreibung darf kein Minusbetrag sein!"}},
        {asset.ZBetrag < 0,                {AdditionAmount, "Der Zugangsbetrag darf kein Minusbetrag sein!"}},
        {outsideYear(asset.ZBetrag, asset.ZDatum), {AdditionDate, "Zugangsdatum nur im aktuellen Jahr möglich!"}},
        {asset.SBetrag < 0,                {SpecialAmount, "Der Sonder-AfA-Betrag darf mit keinem Minuszeichen "
                                                           "versehen sein!"}},
        {specialTooHigh,                   {SpecialAmount, "Der Sonder-AfA-Betrag darf nicht höher als der Buchwert sein!",
                                                           "Der Sonder-AfA-Betrag darf nicht höher als der Buchwert sein"}},
        {special && asset.Nummer >= AssetNumbers::FirstPool,
                                           {SpecialAmount, "Ein Sammelposten wird nur mit einem Fünftel im Jahr "
                                                           "abgeschrieben; eine Sonderabschreibung ist nicht möglich "
                                                           "(§ 6 Abs. 2a EStG)."}},
        {outsideYear(asset.SBetrag, asset.SDatum), {SpecialDate, "Sonderabschreibung nur im aktuellen Jahr möglich!"}},
        {asset.VBetrag < 0,                {DisposalAmount, "Der Abgangsbetrag darf mit keinem Minuszeichen "
                                                            "versehen sein!"}},
        {outsideYear(asset.VBetrag, asset.VDatum), {DisposalDate, "Abgangsdatum nur im aktuellen Jahr möglich!"}},
        {asset.BBetrag < 0,                {StartValue, "Der Wert zum Jahresbeginn darf kein Minusbetrag sein!"}},
    };
    // clang-format on

    std::vector<AssetFault> faults;
    // Nothing stops at the first failure, so the order of the table is the order of the reports. A
    // field can appear twice, such as SpecialAmount for a pool whose special depreciation also
    // exceeds its book value.
    for (const auto& [failed, fault] : checks) {
        if (failed)
            faults.push_back(fault);
    }
    return faults;
}
