#include "rules/EuerAmounts.h"

#include "platform/Decimal.h"
#include "rules/BO_Inventar.h"

namespace {

/// Below this turnover a club is a small business (§ 19 UStG) and states its income in one line.
constexpr double SmallBusinessLimit = 17'500;
/// § 4 Abs. 4a EStG: the interest assumed on excess withdrawals, and the interest that always stays deductible.
constexpr double ExcessWithdrawalRate = 0.06;
constexpr double InterestAllowance = 2'050;

struct Total {
    std::vector<int> fields;
    std::vector<int> terms;
    bool neverNegative = false;
};

// clang-format off
const Total totals[] = {
    {{6001101, 6006302}, {6005902, 6005402}},
    {{6001201, 6005501}, {6000101, 6000301, 6000401, 6000501, 6000601, 6000701, 6000801, 6000901, 6001001, 6001101}},
    {{6005201, 6006301}, {6005901, 6006901, 6005401}},
    {{6005301, 6005601}, {6001401, 6001501, 6001601, 6001701, 6001801, 6001901, 6002001, 6002101, 6002201, 6003102,
                          6002301, 6003302, 6002401, 6003201, 6003703, 6003301, 6003901, 6004004, 6004003, 6004801,
                          6004304, 6004402, 6004501, 6004202, 6004303, 6005001, 6005101, 6005201, 6004901, 6004001,
                          6004002, 6004101, 6004102, 6005002, 6005102, 6003101, 6004301, 6004302, 6005302, 6005303,
                          6005801, 6005903, 6006003, 6006103, -6002701, 6003702}},
    {{6006801},          {6005501, -6005601, 6006202, 6006401, -6004804, 6006702, 6006703}},
    {{6007002, 6012403}, {6006801, 6006903}},
    {{6007202},          {6007002, 6007102}},
    // The annex on interest on debts
    {{6012201},          {6012802}, true},
    {{6012301},          {6006701}},
    {{6012501},          {6006601}},
    {{6012601},          {6012501, -6012201, -6012301}},
    {{6012802},          {6012403, 6012502, 6012602, 6012702}},
    {{6012901},          {6012601}, true},
    {{6013201},          {6013502, 6013602, -6013702, -6013802}},
    {{6013202},          {6013502, 6013602, -6013702, -6013802}, true},
    {{6013301},          {6012901, 6013001, -6013202}},
    {{6013502},          {-6012601}, true},
    {{6013702},          {-6012802}, true},
};
// clang-format on

} // namespace

EuerAmounts::EuerAmounts(VereinDTO ofClub) : club(std::move(ofClub))
{
    for (const Sphere& sphere : Spheres)
        counted[sphere.index()] = club.Stammdaten.*sphere.inEuer;
    const EuerKontoDAO& dao = DBXDAOFacotry->getEuerKontoDAO();
    for (const EUERKontoDTO& line : dao.getEuerKontenListe(club.ID))
        lines[line.Kennzahl.toInt()] = line;
    assignments = dao.getEuerKontoMapListe(club.ID);
}

double EuerAmounts::of(int kennzahl)
{
    const auto line = lines.find(kennzahl);
    if (line == lines.end())
        return 0;
    if (!known.contains(kennzahl))
        known.emplace(kennzahl, compute(kennzahl, line->second));
    return known[kennzahl];
}

double EuerAmounts::compute(int kennzahl, const EUERKontoDTO& line)
{
    for (const auto amount : {incomeRule(kennzahl, line), depreciationRule(kennzahl), totalRule(kennzahl)}) {
        if (amount)
            return *amount;
    }
    if (line.Kennzahl == InputTaxKennzahl) {
        double inputTax = 0;
        for (const auto& [account, sums] : BookingSums::getEUERKontoSummen(club.ID, counted))
            inputTax += sums.inputTax;
        return inputTax;
    }
    return line.RechnungsWeise == EnteredByHand ? line.Betrag : fromAccounts(line);
}

std::optional<double> EuerAmounts::incomeRule(int kennzahl, const EUERKontoDTO& line)
{
    using YearSum = double (*)(int, QDate, QDate, const PerSphere<int>&);
    const auto ofYear = [this](YearSum sum) { return sum(club.ID, club.firstDay(), club.lastDay(), counted); };
    const auto isSmallBusiness = [this] { return compareCents(of(6000101), 0) > 0; };
    const auto disposalsAndWithdrawals = [this] { return total({6000801, 6000901, 6001001}); };

    switch (kennzahl) {
    case 6000101:
    case 6000201: {
        if (line.Betrag != 0)
            return line.Betrag;
        const double turnover = ofYear(BookingSums::getEUEREinnahme) - disposalsAndWithdrawals() - of(6000701);
        if (compareCents(turnover, SmallBusinessLimit) >= 0)
            return 0;
        return kennzahl == 6000101 ? turnover : ofYear(BookingSums::getEUERSteuerFreiUmsatz);
    }
    case 6000301: return isSmallBusiness() ? 0 : line.Betrag;
    case 6000401:
        return isSmallBusiness() ? 0 : ofYear(BookingSums::getEUERSteuerPflichtigNetto) - disposalsAndWithdrawals();
    case 6000501: return isSmallBusiness() ? 0 : ofYear(BookingSums::getEUERSteuerFreiUmsatz) - of(6000701);
    case 6000601: return isSmallBusiness() ? 0 : ofYear(BookingSums::getEUERSteuerPflichtigSteuer);
    default: return {};
    }
}

std::optional<double> EuerAmounts::depreciationRule(int kennzahl) const
{
    double share = 0;
    for (const Sphere& sphere : Spheres)
        share += counted[sphere.index()] * club.Stammdaten.*sphere.depreciationShare / 100;
    // In whole cents, or the totals would not be the sums of the lines as they are filed.
    const auto countedPart = [share](double amount) { return roundToCents(share * amount); };

    InventarBO& assets = InventarBO::getInstance();
    const InventarBO::Numbers movable{{150, 4999}};
    constexpr double WrittenOffAtOnce = 100;
    switch (kennzahl) {
    case 6001901: return countedPart(assets.getAfA({{130, 149}}));
    case 6002001: return countedPart(assets.getAfA({{100, 119}}));
    case 6002101: return countedPart(assets.getAfA(movable) - assets.getAfA(movable, WrittenOffAtOnce));
    case 6002201: return countedPart(assets.getSonderAfA());
    case 6002301: return countedPart(assets.getAfA(movable, WrittenOffAtOnce));
    case 6002401: return countedPart(assets.getAbgaenge());
    case 6003302: return countedPart(assets.getAfA({{5000, 5050}}));
    default: return {};
    }
}

std::optional<double> EuerAmounts::totalRule(int kennzahl)
{
    for (const Total& rule : totals) {
        if (std::ranges::count(rule.fields, kennzahl) > 0)
            return rule.neverNegative ? std::max(0.0, total(rule.terms)) : total(rule.terms);
    }
    switch (kennzahl) {
    case 6007102:
    case 6013901: return std::min(of(6013801), std::abs(of(6013401)));
    case 6013401: return std::max(0.0, ExcessWithdrawalRate * of(6013301));
    case 6013801: return std::max(0.0, total({6013501, -6013601}) - InterestAllowance);
    default: return {};
    }
}

double EuerAmounts::fromAccounts(const EUERKontoDTO& line) const
{
    using Sums = BookingSums::EuerAccountSums;
    static const std::map<int, double Sums::*> fields{{GrossReceipts, &Sums::grossReceipts},
                                                      {NetReceipts, &Sums::netReceipts},
                                                      {GrossExpenses, &Sums::grossExpenses},
                                                      {NetExpenses, &Sums::netExpenses}};
    const auto field = fields.find(line.RechnungsWeise);
    if (field == fields.end())
        return 0;

    PerSphere<int> weights;
    for (const Sphere& sphere : Spheres)
        weights[sphere.index()] = line.*sphere.inEuerLine;
    auto accounts = BookingSums::getEUERKontoSummen(club.ID, weights);

    double amount = 0;
    for (const EUERKontoMapDTO& assignment : assignments) {
        if (assignment.Kennzahl == line.Kennzahl)
            amount += accounts[assignment.KontoNummer].*field->second;
    }
    return amount;
}

double EuerAmounts::total(const std::vector<int>& terms)
{
    double sum = 0;
    for (const int term : terms)
        sum += term < 0 ? -of(-term) : of(term);
    return sum;
}
