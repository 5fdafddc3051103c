/*
 * Computes the amounts of the lines of a club's EÜR, each found by its Kennzahl, and splits a line
 * into the bookings behind it. The constructor loads lines and account assignments; of() then
 * computes a line when it is first asked for and remembers the result. compute tries the special
 * rules first and falls back to input tax, a typed amount or the sum of the assigned accounts,
 * while totals call of() again for their terms. byBooking goes through bookingsOf, which has to
 * make the same choices as compute, or the bookings would not add up to the line. Since amounts
 * are remembered, an object does not notice bookings changed after it computed a line.
 */
#include "rules/EuerAmounts.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"
#include "rules/EuerForm.h"

#include <numeric>
#include <set>

namespace {

/// Below this turnover a club that charges no VAT is a small business (§ 19 UStG) and states its income in one line.
constexpr double SmallBusinessLimit = 17'500;
/// § 4 Abs. 4a EStG: the interest assumed on excess withdrawals, and the interest that always stays deductible.
constexpr double ExcessWithdrawalRate = 0.06;
constexpr double InterestAllowance = 2'050;

/// Lines of the receipts that are stated by account and so left out of the lines of turnover; the one that states
/// them gross holds their VAT too.
constexpr std::initializer_list<int> ReceiptsByAccount{6000701, 6000801, 6000901, 6001001};
constexpr std::initializer_list<int> GrossReceiptsByAccount{6000701};

// The lines "nicht abziehbar" (6004001, 6004101, 6005102, 6004301, 6005302) are stated, but are no part of the
// expenses: § 4 Abs. 5 and 5b EStG keep them from lowering the profit.
struct Total {
    // Each line listed here gets the same amount.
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
                          6004304, 6004402, 6004501, 6004202, 6004303, 6005001, 6005101, 6005201, 6004901,
                          6004002, 6004102, 6005002, 6003101, 6004302, 6005303,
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
    // The club's own choice of spheres, handed to the booking queries as weights.
    for (const Sphere& sphere : Spheres)
        counted[sphere.index()] = club.Stammdaten.*sphere.inEuer;
    const EuerKontoDAO& dao = DBXDAOFacotry->getEuerKontoDAO();
    // Kept apart from the map below, which sorts by number: countingLines gives an account to the
    // first line that claims it, so it needs the order of the form.
    const std::vector<EUERKontoDTO> inFormOrder = dao.getEuerKontenListe(club.ID);
    for (const EUERKontoDTO& line : inFormOrder)
        lines[line.Kennzahl.toInt()] = line;
    assignments = dao.getEuerKontoMapListe(club.ID);
    countingLine = countingLines(inFormOrder, assignments);
    // Collects the accounts whose receipts some line counts. Most queries on the bookings take
    // this list, so it has to be complete before the first amount is computed.
    for (const auto& [counting, kennzahl] : countingLine) {
        if (counting.first == Counted::Receipts)
            receiptsByAccount.push_back(counting.second);
    }
}

double EuerAmounts::of(int kennzahl)
{
    // A line that the form does not have counts as 0, so a rule can name it without a test of its
    // own.
    const auto line = lines.find(kennzahl);
    if (line == lines.end())
        return 0;
    // compute may come back here for the terms of a total, and a value is entered only once it is
    // finished. A rule must therefore never lead back to its own line, or the recursion would not
    // end.
    if (!known.contains(kennzahl))
        known.emplace(kennzahl, compute(kennzahl, line->second));
    return known[kennzahl];
}

std::map<int, double> EuerAmounts::byBooking(int kennzahl)
{
    const auto line = lines.find(kennzahl);
    if (line == lines.end())
        return {};
    // The caller gets an empty map both for a line that is not made of bookings and for one that
    // has none.
    return bookingsOf(kennzahl, line->second).value_or(std::map<int, double>{});
}

PerSphere<int> EuerAmounts::weightsOf(const EUERKontoDTO& line) const
{
    // Lines without accounts, and the input tax line, follow the club's spheres alone.
    if (!takesAccounts(line) || line.Kennzahl == InputTaxKennzahl)
        return counted;
    // A line's own switches only narrow the spheres of the EÜR: a sphere that the EÜR leaves out is left out of every
    // line, or a line ticked before its club chose its spheres would count expenses whose receipts are missing.
    PerSphere<int> weights;
    // Yields 0 or 1: a sphere the club counts but the line has switched off gives 0, and so does
    // the reverse.
    for (const Sphere& sphere : Spheres)
        weights[sphere.index()] = counted[sphere.index()] != 0 && line.*sphere.inEuerLine != 0 ? 1 : 0;
    return weights;
}

double EuerAmounts::compute(int kennzahl, const EUERKontoDTO& line)
{
    // An amount of 0 is an answer too and ends the search; only an empty optional passes on. The
    // rules have no line in common, so their order does not affect the result, but all three are
    // evaluated before the loop starts.
    for (const auto amount : {incomeRule(kennzahl, line), depreciationRule(kennzahl), totalRule(kennzahl)}) {
        if (amount)
            return *amount;
    }
    // Sums the input tax of every account returned, whatever accounts are assigned to the line,
    // and so has to come before the branch that goes by assignment.
    if (line.Kennzahl == InputTaxKennzahl) {
        double inputTax = 0;
        for (const auto& [account, sums] :
             BookingSums::getEUERKontoSummen(club.ID, club.firstDay(), club.lastDay(), counted, receiptsByAccount))
            inputTax += sums.inputTax;
        return inputTax;
    }
    // A typed amount counts only if no rule above has answered. A line that is neither typed nor
    // takes accounts is 0.
    if (line.RechnungsWeise == EnteredByHand || !takesAccounts(line))
        return line.RechnungsWeise == EnteredByHand ? line.Betrag : 0;

    // A pointer to the one member of the sums that this line states, gross or net, receipts or
    // expenses.
    const auto field = amountOf(line);
    auto sums =
        BookingSums::getEUERKontoSummen(club.ID, club.firstDay(), club.lastDay(), weightsOf(line), receiptsByAccount);
    double amount = 0;
    for (const int account : accountsOf(line))
        amount += sums[account].*field;
    // Tax that is part of an asset's cost is taken off across every account, not just those of the
    // line: 500 paid with 190 in asset costs leaves 310. fromAccounts does the same booking by
    // booking.
    if (line.Kennzahl == PaidVatKennzahl) {
        for (const auto& [account, sum] : sums)
            amount -= sum.taxInAssetCost;
    }
    return amount;
}

QString EuerAmounts::refusalOfTyped(const EUERKontoDTO& line)
{
    const int kennzahl = line.Kennzahl.toInt();
    // Only these two lines are tested, and an amount of 0 always passes.
    if (isZeroCents(line.Betrag) || (kennzahl != 6000101 && kennzahl != 6000201))
        return {};
    if (chargesVat())
        return QString("Zeile %1 \"%2\" bleibt 0,00: Der Verein weist in diesem Jahr Umsatzsteuer aus und ist darum "
                       "kein Kleinunternehmer nach § 19 UStG. Seine Einnahmen zählen in den Zeilen der "
                       "umsatzsteuerpflichtigen und der umsatzsteuerfreien Betriebseinnahmen.")
            .arg(line.Zeile)
            .arg(line.Bezeichnung);
    // The "davon" typed beside the receipts, as they would be with this amount stored.
    const auto whole = lines.find(6000101), part = lines.find(6000201);
    if (whole == lines.end() || part == lines.end())
        return {};
    // The line passed in is not stored yet, so its own Betrag stands for its side. For the other
    // part the stored Betrag is taken rather than of(6000201), which is already cut down to the
    // whole and could never exceed it. A part of 900 beside receipts of 800 is refused; 800 beside
    // 800 passes.
    const double partAmount = kennzahl == 6000201 ? line.Betrag : part->second.Betrag;
    // Through of(), so that receipts computed from the turnover count as well where none were
    // typed.
    const double wholeAmount = kennzahl == 6000101 ? line.Betrag : of(6000101);
    if (compareCents(partAmount, wholeAmount) <= 0)
        return {};
    return QString("Zeile %1 \"%2\" ist ein Teil von Zeile %3 \"%4\" und kann nicht größer sein: %5 sind mehr als %6.")
        .arg(part->second.Zeile)
        .arg(part->second.Bezeichnung)
        .arg(whole->second.Zeile)
        .arg(whole->second.Bezeichnung, formatAmount(partAmount), formatAmount(wholeAmount));
}

// Asks the bookings once and keeps the answer, as several income rules depend on it.
bool EuerAmounts::chargesVat()
{
    // § 19 UStG: only a club that charges no VAT at all is a small business, whichever spheres its EÜR counts.
    if (!withOutputVat)
        withOutputVat = BookingSums::hasOutputVat(club.ID, club.firstDay(), club.lastDay());
    return *withOutputVat;
}

double EuerAmounts::smallBusinessTurnover()
{
    const double turnover =
        BookingSums::getEUERSumme(BookingSums::EuerSum::Betriebseinnahme, club.ID, club.firstDay(), club.lastDay(),
                                  counted, accountsOn(ReceiptsByAccount), receiptsByAccount);
    // The limit itself is already too much: 17 499,99 comes back as it is, 17 500,00 gives 0.
    // isSmallBusinessByTurnover takes that 0 for a no.
    return compareCents(turnover, SmallBusinessLimit) < 0 ? turnover : 0;
}

bool EuerAmounts::isSmallBusinessByTurnover(const EUERKontoDTO& line)
{
    // An amount typed in the line rules out the computed one, so this holds only where nothing was
    // typed.
    return !chargesVat() && line.Betrag == 0 && compareCents(smallBusinessTurnover(), 0) > 0;
}

std::optional<double> EuerAmounts::incomeRule(int kennzahl, const EUERKontoDTO& line)
{
    using enum BookingSums::EuerSum;
    // Binds club, year and spheres, so the cases below differ only in the sum they want and the
    // lines whose accounts they leave out.
    const auto ofYear = [this](BookingSums::EuerSum sum, std::initializer_list<int> except = {}) {
        return BookingSums::getEUERSumme(sum, club.ID, club.firstDay(), club.lastDay(), counted, accountsOn(except),
                                         receiptsByAccount);
    };

    switch (kennzahl) {
    case 6000101:
        if (chargesVat())
            return 0;
        // A typed amount goes before the computed turnover and is not measured against the limit.
        if (line.Betrag != 0)
            return line.Betrag;
        return isSmallBusinessByTurnover(line) ? smallBusinessTurnover() : 0;
    case 6000201: {
        if (chargesVat())
            return 0;
        // The typed part comes first here too; only without one is the tax-free turnover taken
        // from the bookings.
        double amount = line.Betrag;
        if (amount == 0 && isSmallBusinessByTurnover(line))
            amount = ofYear(SteuerFreiUmsatz, ReceiptsByAccount);
        // "davon": a part of the small business's receipts, never more than they are, also where those were typed.
        return std::min(amount, of(6000101));
    }
    case 6000301: return isSmallBusiness() ? 0 : line.Betrag;
    case 6000401: return isSmallBusiness() ? 0 : ofYear(SteuerPflichtigNetto, ReceiptsByAccount);
    case 6000501: return isSmallBusiness() ? 0 : ofYear(SteuerFreiUmsatz, ReceiptsByAccount);
    // Leaves out only the accounts of the gross line. The other receipts stated by account are net
    // there, so their VAT has to appear here.
    case 6000601: return isSmallBusiness() ? 0 : ofYear(SteuerPflichtigSteuer, GrossReceiptsByAccount);
    default: return {};
    }
}

// Mirrors incomeRule and compute, booking by booking; a change to one of them needs its
// counterpart here. No value means that the line is not made of bookings, an empty map that it has
// none to show.
std::optional<std::map<int, double>> EuerAmounts::bookingsOf(int kennzahl, const EUERKontoDTO& line)
{
    using enum BookingSums::EuerSum;
    const auto ofYear = [this](BookingSums::EuerSum sum, std::initializer_list<int> except = {}) {
        return BookingSums::getEUERAnteile(sum, club.ID, club.firstDay(), club.lastDay(), counted, accountsOn(except),
                                           receiptsByAccount);
    };
    const bool byTurnover = isSmallBusinessByTurnover(line);

    switch (kennzahl) {
    // A typed amount has no bookings behind it, so the map stays empty.
    case 6000101: return byTurnover ? ofYear(Betriebseinnahme, ReceiptsByAccount) : std::map<int, double>{};
    case 6000201: {
        std::map<int, double> parts =
            byTurnover ? ofYear(SteuerFreiUmsatz, ReceiptsByAccount) : std::map<int, double>{};
        // Cut down to receipts typed by hand, the "davon" is no sum of bookings any more.
        const double books = std::accumulate(parts.begin(), parts.end(), 0.0,
                                             [](double sum, const auto& part) { return sum + part.second; });
        return sameCents(books, of(6000201)) ? parts : std::map<int, double>{};
    }
    case 6000401: return isSmallBusiness() ? std::map<int, double>{} : ofYear(SteuerPflichtigNetto, ReceiptsByAccount);
    case 6000501: return isSmallBusiness() ? std::map<int, double>{} : ofYear(SteuerFreiUmsatz, ReceiptsByAccount);
    case 6000601:
        return isSmallBusiness() ? std::map<int, double>{} : ofYear(SteuerPflichtigSteuer, GrossReceiptsByAccount);
    default: break;
    }
    // Negated because expenses are listed with the sign of the booking: input tax of 19 appears as
    // -19, while compute states 19.
    if (line.Kennzahl == InputTaxKennzahl) {
        std::map<int, double> inputTax;
        for (const auto& [id, booking] :
             BookingSums::getEUERBuchungSummen(club.ID, club.firstDay(), club.lastDay(), counted, receiptsByAccount)) {
            // Bookings without input tax are left out, so the list names just those that
            // contribute.
            if (!isZeroCents(booking.sums.inputTax))
                inputTax[id] = -booking.sums.inputTax;
        }
        return inputTax;
    }
    if (takesAccounts(line) && line.RechnungsWeise != EnteredByHand)
        return fromAccounts(line);
    return {};
}

// A fraction, not a percentage: counted spheres with 60 and 10 and a sphere left out with 30 give
// 0.7.
double euerDepreciationShare(const VereinDTO& club)
{
    double share = 0;
    for (const Sphere& sphere : Spheres)
        share += club.Stammdaten.*sphere.inEuer * club.Stammdaten.*sphere.depreciationShare / 100;
    return share;
}

QString unsharedDepreciationNotice(const VereinDTO& club)
{
    // Adds up the spheres whether the EÜR counts them or not, since the question is if the whole
    // depreciation was distributed.
    double shared = 0;
    for (const Sphere& sphere : Spheres)
        shared += club.Stammdaten.*sphere.depreciationShare;
    const double depreciation = InventarBO::getInstance().getJahresabschluss(club.ID);
    // Compared in cents, so 33.33, 33.33 and 33.34 pass as 100. Without any depreciation there is
    // nothing to distribute and no notice.
    if (sameCents(shared, 100) || isZeroCents(depreciation))
        return {};
    return QString("Die Abschreibung des Jahres von %1 € ist in den Stammdaten zu %2 % statt zu 100 % auf die "
                   "Vereinsbereiche verteilt.\nDie EÜR und das Anlageverzeichnis zählen nur den verteilten Teil.\n"
                   "Bitte verteilen Sie die Abschreibung unter Inventar, \"AfA verteilen\".")
        .arg(formatAmount(depreciation), formatAmount(shared));
}

std::optional<double> EuerAmounts::depreciationRule(int kennzahl) const
{
    const double share = euerDepreciationShare(club);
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
    case 6003302: return countedPart(assets.getAfA({AssetNumbers::Pools}));
    default: return {};
    }
}

std::optional<double> EuerAmounts::totalRule(int kennzahl)
{
    for (const Total& rule : totals) {
        // Ends with the first rule that has the line among its fields, so a line may stand in one
        // rule only.
        if (std::ranges::count(rule.fields, kennzahl) > 0)
            return rule.neverNegative ? std::max(0.0, total(rule.terms)) : total(rule.terms);
    }
    switch (kennzahl) {
    case 6007102:
    case 6013901: return std::min(of(6013801), std::abs(of(6013401)));
    // Without excess withdrawals the base is 0 or below, and so the assumed interest is 0.
    case 6013401: return std::max(0.0, ExcessWithdrawalRate * of(6013301));
    case 6013801: return std::max(0.0, total({6013501, -6013601}) - InterestAllowance);
    default: return {};
    }
}

// Gives compute and fromAccounts the same choice of sum, so a line and its bookings cannot differ
// in it. Every kind not named falls to net expenses; both callers come here only for lines that
// take accounts.
double BookingSums::EuerAccountSums::*EuerAmounts::amountOf(const EUERKontoDTO& line)
{
    using Sums = BookingSums::EuerAccountSums;
    switch (line.RechnungsWeise) {
    case GrossReceipts: return &Sums::grossReceipts;
    case NetReceipts: return &Sums::netReceipts;
    case GrossExpenses: return &Sums::grossExpenses;
    default: return &Sums::netExpenses;
    }
}

std::set<int> EuerAmounts::accountsOf(const EUERKontoDTO& line) const
{
    // A set, so an account assigned twice to the same line is counted once.
    std::set<int> accounts;
    for (const EUERKontoMapDTO& assignment : assignments) {
        // Several lines may be assigned the same account, but only the one in countingLine gets
        // its amount, or it would enter the totals twice. Where no line is named for this
        // direction, the assignment alone decides.
        const auto counting = countingLine.find({countedBy(line), assignment.KontoNummer});
        if (assignment.Kennzahl == line.Kennzahl
            && (counting == countingLine.end() || counting->second == line.Kennzahl))
            accounts.insert(assignment.KontoNummer);
    }
    // The special prepayment is VAT paid to the tax office, whatever its counter account.
    if (line.Kennzahl == PaidVatKennzahl)
        accounts.insert(Accounts::SpecialPrepayment);
    return accounts;
}

std::map<int, double> EuerAmounts::fromAccounts(const EUERKontoDTO& line) const
{
    // Expenses with the sign of the booking.
    const auto field = amountOf(line);
    // An expense of 119 appears as -119, a receipt of 119 as 119.
    const int sign = line.RechnungsWeise == GrossExpenses || line.RechnungsWeise == NetExpenses ? -1 : 1;
    const std::set<int> accounts = accountsOf(line);
    std::map<int, double> bookings;
    // For the line of paid VAT, a booking with tax in an asset's cost gets an entry even if its
    // account is not one of the line's: the addition then starts from 0. This matches the
    // subtraction across all accounts in compute.
    for (const auto& [id, booking] : BookingSums::getEUERBuchungSummen(club.ID, club.firstDay(), club.lastDay(),
                                                                       weightsOf(line), receiptsByAccount)) {
        if (accounts.contains(booking.account) && !isZeroCents(booking.sums.*field))
            bookings[id] = sign * booking.sums.*field;
        // The purchase of an asset takes back the tax in its cost.
        if (line.Kennzahl == PaidVatKennzahl && !isZeroCents(booking.sums.taxInAssetCost))
            bookings[id] += booking.sums.taxInAssetCost;
    }
    return bookings;
}

std::vector<int> EuerAmounts::accountsOn(std::initializer_list<int> kennzahlen) const
{
    // Found through the assignments, so a line without any adds nothing, and an empty list of
    // lines gives an empty result.
    std::vector<int> accounts;
    for (const EUERKontoMapDTO& assignment : assignments) {
        if (std::ranges::count(kennzahlen, assignment.Kennzahl.toInt()) > 0)
            accounts.push_back(assignment.KontoNummer);
    }
    return accounts;
}

double EuerAmounts::total(const std::vector<int>& terms)
{
    double sum = 0;
    // Goes through of(), so a term that is itself a total is worked out first and the rules in the
    // table need no particular order.
    for (const int term : terms)
        sum += term < 0 ? -of(-term) : of(term);
    return sum;
}

Counted countedBy(const EUERKontoDTO& line)
{
    if (line.RechnungsWeise == GrossReceipts || line.RechnungsWeise == NetReceipts)
        return Counted::Receipts;
    // The input tax line is kept out because its amount does not go by assigned accounts. Counted
    // here, it would take an account away from the expense line that states it.
    if ((line.RechnungsWeise == GrossExpenses || line.RechnungsWeise == NetExpenses)
        && line.Kennzahl != InputTaxKennzahl)
        return Counted::Expenses;
    return Counted::Nothing;
}

std::map<std::pair<Counted, int>, QString> countingLines(const std::vector<EUERKontoDTO>& lines,
                                                         const std::vector<EUERKontoMapDTO>& assignments)
{
    // The direction is part of the key, so an account can be counted by one line for its receipts
    // and by another for its expenses.
    std::map<std::pair<Counted, int>, QString> counting;
    // The catch-all line comes in a second pass, wherever it stands in the form, and so gets only
    // the accounts that no other line has claimed in that direction.
    for (const bool catchAll : {false, true}) {
        for (const EUERKontoDTO& line : lines) {
            const Counted counted = countedBy(line);
            if (counted == Counted::Nothing || (line.Kennzahl == CatchAllKennzahl) != catchAll)
                continue;
            for (const EUERKontoMapDTO& assignment : assignments) {
                // emplace leaves an existing entry alone: of two lines assigned the same account
                // in the same direction, the first in the order of the form counts it.
                if (assignment.Kennzahl == line.Kennzahl)
                    counting.emplace(std::pair(counted, assignment.KontoNummer), line.Kennzahl);
            }
        }
    }
    return counting;
}
