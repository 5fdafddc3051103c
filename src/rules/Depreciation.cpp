#include "rules/Depreciation.h"

#include "domain/DTO_Buchung.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

namespace {

constexpr double PoolRate = 0.2;

QDate orZero(QDate date)
{
    return date.isValid() ? date : ZeroDate;
}

/// Whether the percentage applies. Declining depreciation gives way to the remaining life for as many last years as its
/// rate would need to write the whole amount off.
bool goesByRate(const InventarDTO& asset, int year)
{
    if (asset.AbschreibungArt == LinearDepreciation)
        return AssetNumbers::FixedRate.contains(asset.Nummer);
    return asset.AFA > 0
           && year <= qint64{orZero(asset.ADatum).year()} + asset.Jahre - toScaled(100 / asset.AFA, 0, Tie::ToEven);
}

/// A pool is written off by a fifth of its cost in every year from the year of its acquisition on, whatever the month
/// and the life of its class: within five years.
double poolYear(double cost)
{
    return roundToCents(PoolRate * cost);
}

/// A taken-over asset has years before this one in the books.
bool hasEarlierYears(const InventarDTO& asset)
{
    return asset.InventarAltID != NoLink;
}

/// Whether the straight-line depreciation of the asset goes on from its cost while a special depreciation is possible.
bool goesOnFromCost(const InventarDTO& asset, int year)
{
    return asset.AbschreibungArt == LinearDepreciation && asset.Nummer < AssetNumbers::FirstPool
           && !AssetNumbers::FixedRate.contains(asset.Nummer) && inSpecialDepreciationPeriod(asset, year);
}

/// Where the books of an earlier version did not record it, it is judged from the book value: what that lies below the
/// straight line from the cost. A write-down for extraordinary wear or a part sold would be taken for one there.
double earlierSpecialDepreciation(const InventarDTO& asset, int year, double acquisition);

/// What the year's depreciation of the value at its start is taken from. A special depreciation (§ 7g EStG) comes
/// beside the straight-line depreciation, which goes on through the five years as if there were none (§ 7g Abs. 5
/// EStG): from the book value with the special depreciation of the years before. Only afterwards is the book value
/// spread over the life left (§ 7a Abs. 9 EStG), as it is after a write-down for extraordinary wear (§ 7 Abs. 1 Satz
/// 7 EStG) at any time.
double earlierSpecialDepreciation(const InventarDTO& asset, int year, double acquisition)
{
    if (!hasEarlierYears(asset))
        return 0;
    if (asset.SBetragVorjahre)
        return *asset.SBetragVorjahre;
    if (!goesOnFromCost(asset, year))
        return 0;
    return std::max(0.0, roundToCents(getBeginnWert(asset, acquisition, year) - asset.BBetrag));
}

double startingBase(const InventarDTO& asset, double acquisition, int year)
{
    if (AssetNumbers::FixedRate.contains(asset.Nummer))
        return acquisition;
    if (!goesOnFromCost(asset, year))
        return asset.BBetrag;
    return roundToCents(asset.BBetrag + earlierSpecialDepreciation(asset, year, acquisition));
}

/// A part sold is no longer written off from its own sale on. A special depreciation lessens none of the year's.
double depreciationOfYear(const InventarDTO& asset, int year, double acquisition, const PartsSold& partsSold)
{
    if (asset.Nummer >= AssetNumbers::FirstPool)
        return poolYear(asset.ABetrag);
    const auto from = [&](QDate date, double amount, AfterUsefulLife rest = AfterUsefulLife::NothingMore) {
        return date.isValid() ? getAbschreibung(asset, amount, date, rest) : 0;
    };
    double depreciation = from(asset.BDatum, startingBase(asset, acquisition, year))
                          + from(asset.ZDatum, asset.ZBetrag, AfterUsefulLife::WrittenOffWhole);
    for (const PartSold& part : partsSold)
        depreciation -= from(part.date, part.amount);
    return roundToCents(depreciation);
}

} // namespace

bool inSpecialDepreciationPeriod(const InventarDTO& asset, int year)
{
    return asset.ADatum.isValid() && year >= asset.ADatum.year()
           && year <= asset.ADatum.year() + SpecialPeriodYears - 1;
}

double specialDepreciation(const InventarDTO& asset, const PartsSold& partsSold)
{
    double special = asset.SBetrag;
    for (const PartSold& part : partsSold)
        special -= part.amount;
    return std::max(0.0, roundToCents(special));
}

bool recordsEarlierSpecialDepreciation(const InventarDTO& asset)
{
    return !hasEarlierYears(asset) || asset.SBetragVorjahre.has_value();
}

double earlierSpecialDepreciation(const InventarDTO& asset, int year)
{
    return earlierSpecialDepreciation(asset, year, acquisitionValue(asset));
}

double getAbschreibung(const InventarDTO& asset, double aBetrag, QDate aBeginnDatum, AfterUsefulLife rest)
{
    if (asset.Jahre == 0)
        return 0;
    if (asset.AbschreibungArt != LinearDepreciation && asset.AbschreibungArt != DecliningDepreciation)
        return -1;

    const QDate bought = orZero(asset.ADatum);
    const QDate begin = orZero(aBeginnDatum);
    const int lastMonth = asset.Verkauft == 1 ? orZero(asset.VDatum).month() : 12;
    const int months = std::max(0, lastMonth - begin.month() + 1);
    if (goesByRate(asset, begin.year()))
        return roundToCents(aBetrag * asset.AFA * months / 1200);

    const double remainingMonths =
        (double(asset.Jahre) + bought.year() - begin.year()) * 12 + bought.month() - begin.month();
    if (remainingMonths > 0)
        return roundToCents(aBetrag * months / remainingMonths);
    return rest == AfterUsefulLife::WrittenOffWhole ? aBetrag : 0;
}

double getBeginnWert(InventarDTO asset, double pAnschaffungsBetrag, int pAktJahr)
{
    const QDate bought = orZero(asset.ADatum);
    if (pAktJahr == bought.year())
        return 0;
    asset.Verkauft = 0;
    const bool isPool = asset.Nummer >= AssetNumbers::FirstPool;
    double value = pAnschaffungsBetrag;
    for (QDate begin = bought; begin.year() < pAktJahr && value > 0; begin = QDate(begin.year() + 1, 1, 1)) {
        const double base = AssetNumbers::FixedRate.contains(asset.Nummer) ? pAnschaffungsBetrag : value;
        value = roundToCents(
            value - (isPool ? poolYear(pAnschaffungsBetrag) : std::max(0.0, getAbschreibung(asset, base, begin))));
    }
    return std::max(0.0, value);
}

bool isWrittenOffAtOnce(const InventarDTO& asset)
{
    return sameCents(asset.AFA, 100);
}

double acquisitionValue(const InventarDTO& asset)
{
    return roundToCents(asset.ABetrag - asset.ZBetrag + asset.SBetrag);
}

double valueBeforeDepreciation(const InventarDTO& asset, int year)
{
    const bool isNew = isZeroCents(asset.BBetrag) && asset.ADatum.year() == year;
    return roundToCents(isNew ? asset.ABetrag : asset.BBetrag + asset.ZBetrag - asset.SBetrag);
}

bool isDepreciationTyped(const InventarDTO& asset)
{
    return asset.Gebraucht == 1 || asset.AbschreibungArt == ManualDepreciation;
}

void calculateInventar(InventarDTO& asset, int year, const PartsSold& partsSold)
{
    const bool typed = isDepreciationTyped(asset);
    if (!typed) {
        const double acquisition = acquisitionValue(asset);
        if (asset.InventarAltID == -1)
            asset.BBetrag = getBeginnWert(asset, acquisition, year);
        asset.Abschreibung = std::max(0.0, depreciationOfYear(asset, year, acquisition, partsSold));
    }

    const double available = valueBeforeDepreciation(asset, year);
    // A low-value asset (§ 6 Abs. 2 EStG), in a class at 100 % a year, is written off whole in the year of its
    // purchase, whatever the month. A depreciation typed for it stands.
    if (isWrittenOffAtOnce(asset) && asset.ADatum.year() == year && (!typed || isZeroCents(asset.Abschreibung)))
        asset.Abschreibung = std::max(0.0, available);
    asset.Abschreibung = std::min(asset.Abschreibung, std::max(0.0, available));
    asset.EBetrag = roundToCents(available - asset.Abschreibung);

    if (asset.Verkauft == 1) {
        asset.VBetrag = std::exchange(asset.EBetrag, 0);
    } else {
        asset.VBetrag = 0;
        asset.VDatum = {};
    }
}
