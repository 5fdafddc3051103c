#include "db/BookingSums.h"

#include "db/DAOFactory_DBX.h"
#include "db/Sum.h"
#include "platform/Decimal.h"

#include <set>

namespace {

QString amount(const Sphere& s)
{
    return s.column("BETRAG");
}

QString positiveAmount(const Sphere& s)
{
    return "MAXVALUE(" + amount(s) + ", 0)";
}

QString negativeAmount(const Sphere& s)
{
    return "MINVALUE(" + amount(s) + ", 0)";
}

/// What comes in on a sphere, or goes out, read with the other at once: a report asks for both.
double inOrOut(const Sum& sum, int sphere, bool in)
{
    QStringList terms;
    for (const SphereSql& term : {SphereSql(positiveAmount), SphereSql(negativeAmount)}) {
        for (const Sphere& s : Spheres)
            terms << term(s);
    }
    return sum.of(terms).at((in ? 0 : Spheres.size()) + sphereByNumber(sphere).index());
}

/// A column of the spheres whose tax counts, or of those whose tax does not.
SphereSql onlyWhere(bool deductible, const char* column)
{
    return [=](const Sphere& s) {
        return s.column(column) + (deductible ? " * " + s.deductibleSql() : " * (1 - " + s.deductibleSql() + ')');
    };
}

/// The tax of the spheres whose tax counts. Whether the flat rate leaves no room for it is a matter of the booking, not
/// of its spheres, so it is asked once and not once per sphere.
QString deductibleTax()
{
    return "IIF(" + deductsNoInputVatSql() + ", 0, "
           + overSpheres([](const Sphere& s) { return s.column("STEUER") + " * " + s.liableSql(); }) + ')';
}

QString accountExists(const QString& condition)
{
    return "EXISTS (SELECT 1 FROM KONTO K WHERE K.VEREIN_ID = B.VEREIN_ID AND K.NUMMER = B.G_KONTO_NR AND " + condition
           + ')';
}

double inGroup(Sum sum, int group, int account)
{
    if (account >= 0)
        sum.counter(account);
    return sum.where(accountExists("K.KONTO_GROUP_ID = ?"), {group}).of("BETRAG");
}

Sum counters(Sum sum, int first, int account)
{
    return account == BookingSums::AllAccounts ? sum.counterFrom(first) : sum.counter(account);
}

/// Any value but 19, 7 and OtherRates leaves the rate free.
Sum rate(Sum sum, double percent)
{
    if (percent == 19 || percent == 7)
        return sum.where("S_PROZENT = ?", {percent});
    return percent == BookingSums::OtherRates ? sum.where("S_PROZENT NOT IN (19, 7, 0)") : sum;
}

Sum ratePair(Sum sum, double percent)
{
    return percent == 19 || percent == 7 ? rate(sum, percent) : sum.where("S_PROZENT NOT IN (19, 7)");
}

BookingSums::Turnover turnover(const Sum& sum, double percent, const QString& tax)
{
    // One division per rate, of the exact tax. The bases of many rows added up would drift, and a return that cuts the
    // base off to whole euros would lose one.
    double base = 0;
    std::int64_t taxCents = 0;
    for (const auto& [basisPoints, sums] : rate(sum, percent).groupedBy("S_PROZENT * 100", {tax})) {
        const std::int64_t cents = toCents(sums.front());
        taxCents += cents;
        if (basisPoints != 0)
            base += static_cast<double>(cents) * 100 / basisPoints;
    }
    return {base, fromScaled(taxCents, 2)};
}

/// The bookings of the EÜR. Its year sums leave out the accounts below the nominal ones and the opening balance, which
/// no line takes, so that the lines and the sums are read at once.
Sum euer(int pVereinID, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().noInfo();
}

/// What the EÜR makes of a booking. It is a receipt where it is a sale or money paid back on one, by the one rule of
/// the VAT; on an account that counts its receipts on a line of its own, money that comes in is a receipt there too.
/// Anything else is an expense, or money back on one. Its tax is stated apart from the amount only where it is VAT of
/// the club's own that counts, and there only in the spheres liable to VAT; elsewhere it stays in the amount.
struct EuerRow {
    BuchungDTO booking;
    bool sale = false;
    PerSphere<double> amount{}, tax{};
    BookingFigures figures;

    explicit EuerRow(const std::vector<double>& values) : booking(figureGroupOf(values))
    {
        for (const Sphere& sphere : Spheres) {
            amount[sphere.index()] = booking.*sphere.amount;
            tax[sphere.index()] = booking.*sphere.tax;
        }
        figures = figuresOf(booking);
        sale = figures.isSale();
    }

    int account() const { return figures.euerAccount; }
    bool isReceipt(const std::vector<int>& receiptsByAccount) const
    {
        return sale || (booking.Betrag > 0 && std::ranges::count(receiptsByAccount, account()) > 0);
    }
    /// Whether the sphere's part is turnover liable to VAT, or input VAT deducted, whose tax is stated apart.
    bool isTaxed(const Sphere& sphere) const { return figures.spheres[sphere.index()].vatApart; }
    /// Of a purchase of an asset. It leaves the club with the VAT return, whose payment the EÜR counts as VAT paid.
    /// Money back on an asset counts as a receipt of its own, as it does for the statements (getEinkaeufe).
    double taxInAssetCostOf(const Sphere& sphere) const
    {
        if (account() != Accounts::Inventory || sale || booking.Betrag >= 0)
            return 0;
        return -figures.spheres[sphere.index()].taxOwedNotDeducted;
    }
    double vatApartOf(const Sphere& sphere) const
    {
        const SphereFigures& part = figures.spheres[sphere.index()];
        return part.vatCharged + part.inputVatDeducted;
    }
    /// Whether it charges VAT, as § 19 UStG asks: a sale wholly in spheres not liable charges none.
    bool chargesVat() const { return !isZeroCents(figures.total(&SphereFigures::vatCharged)); }
};

std::vector<EuerRow> euerRows(const Sum& sum)
{
    std::vector<EuerRow> rows;
    for (const std::vector<double>& values : sum.rowsBy(FigureKinds, FigureSums))
        rows.emplace_back(values);
    return rows;
}

/// By the booking's ID.
std::map<int, EuerRow> euerBookingRows(const Sum& sum)
{
    std::map<int, EuerRow> rows;
    for (const auto& [id, values] : sum.groupedBy("ID", FigureKinds + FigureSums))
        rows.emplace(id, EuerRow(values));
    return rows;
}

void addTo(BookingSums::EuerAccountSums& sums, const EuerRow& row, const PerSphere<int>& weights,
           const std::vector<int>& receiptsByAccount)
{
    const bool receipt = row.isReceipt(receiptsByAccount);
    for (const Sphere& s : Spheres) {
        if (weights[s.index()] == 0)
            continue;
        const double amount = row.amount[s.index()];
        const double net = amount - row.vatApartOf(s);
        sums.taxInAssetCost += row.taxInAssetCostOf(s);
        if (receipt) {
            sums.grossReceipts += amount;
            sums.netReceipts += net;
        } else {
            // Expenses are positive; money back on one lowers it, and the input VAT deducted on it.
            sums.grossExpenses -= amount;
            sums.netExpenses -= net;
            sums.inputTax -= row.vatApartOf(s);
        }
    }
}

/// The accounts of the club's chart, as far as the year sum asks for them: only the receipts as a whole do.
std::set<int> accountsOf(BookingSums::EuerSum kind, int pVereinID)
{
    std::set<int> accounts;
    if (kind != BookingSums::EuerSum::Einnahme && kind != BookingSums::EuerSum::Betriebseinnahme)
        return accounts;
    for (const sql::Cursor& row : database().query("SELECT NUMMER FROM KONTO WHERE VEREIN_ID = ?", {pVereinID}))
        accounts.insert(row.valueAt(0).toInt());
    return accounts;
}

/// What a year sum of the EÜR's income counts of a row. Only receipts count, but for `Einnahme`, which takes all money
/// that comes in. The turnover liable to VAT is the part of the spheres liable to VAT, whose VAT is stated apart; the
/// rest is free of VAT or not taxable here.
double yearSumOf(BookingSums::EuerSum kind, const EuerRow& row, const PerSphere<int>& weights,
                 const std::vector<int>& receiptsByAccount)
{
    using enum BookingSums::EuerSum;
    if (kind == Einnahme ? row.booking.Betrag <= 0 : !row.isReceipt(receiptsByAccount))
        return 0;
    double sum = 0;
    for (const Sphere& s : Spheres) {
        if (weights[s.index()] == 0)
            continue;
        const double amount = row.amount[s.index()];
        const bool taxable = row.isTaxed(s);
        switch (kind) {
        case Einnahme:
        case Betriebseinnahme: sum += amount; break;
        case SteuerFreiUmsatz: sum += taxable ? 0 : amount; break;
        case SteuerPflichtigNetto: sum += taxable ? amount - row.tax[s.index()] : 0; break;
        case SteuerPflichtigSteuer: sum += taxable ? row.tax[s.index()] : 0; break;
        }
    }
    return sum;
}

/// The counter accounts of the EÜR's year sums: neither those below the nominal ones nor the opening balance.
bool isEuerAccount(int account)
{
    return account >= Accounts::Nominal.first && account != Accounts::OpeningBalance;
}

/// Whether a year sum takes the row's account: one of the chart, for the receipts as a whole.
bool takesAccount(BookingSums::EuerSum kind, int account, const std::set<int>& chart, const std::vector<int>& except)
{
    using enum BookingSums::EuerSum;
    if (!isEuerAccount(account) || std::ranges::count(except, account) > 0)
        return false;
    return (kind != Einnahme && kind != Betriebseinnahme) || chart.contains(account);
}

} // namespace

const QStringList FigureKinds = [] {
    QStringList columns{"G_KONTO_NR", "S_KONTO_NR", "SIGN(BETRAG)", "S_PROZENT", "IS_PAUSCHAL", "COALESCE(IS_INFO, 0)"};
    for (const Sphere& sphere : Spheres) {
        if (sphere.deductibleFlag)
            columns << QString("IS_%1_ABZUGFAEHIG").arg(sphere.letter);
    }
    return columns;
}();

const QStringList FigureSums = [] {
    QStringList columns;
    for (const char* suffix : {"BETRAG", "STEUER"}) {
        for (const Sphere& sphere : Spheres)
            columns << sphere.column(suffix);
    }
    return columns;
}();

BuchungDTO figureGroupOf(const std::vector<double>& values)
{
    BuchungDTO booking;
    auto value = values.begin();
    booking.GKontoNr = static_cast<int>(*value++);
    booking.SKontoNR = static_cast<int>(*value++);
    booking.Betrag = *value++;
    booking.SProzent = *value++;
    booking.IsPauschal = static_cast<int>(*value++);
    booking.IsInfo = static_cast<int>(*value++);
    for (const Sphere& sphere : Spheres) {
        if (sphere.deductibleFlag)
            booking.*sphere.deductibleFlag = static_cast<int>(*value++);
    }
    for (double BuchungDTO::*Sphere::*column : {&Sphere::amount, &Sphere::tax}) {
        for (const Sphere& sphere : Spheres)
            booking.*(sphere.*column) = *value++;
    }
    return booking;
}

double BookingSums::getFinanzKontoSaldo(int pVereinID, int pKontoNummer)
{
    return Sum(pVereinID).where("F_KONTO_NR = ?", {pKontoNummer}).noInfo().of("BETRAG");
}

double BookingSums::BereichKontoEinnahme(int pVereinID, int aKontoGrpID, QDate from, QDate to, int aKontoNr)
{
    return inGroup(Sum(pVereinID).period(from, to).finance().noInfo().income(), aKontoGrpID, aKontoNr);
}

double BookingSums::BereichKontoAusgabe(int pVereinID, int aKontoGrpID, QDate from, QDate to, int aKontoNr)
{
    return inGroup(Sum(pVereinID).period(from, to).finance().noInfo().expense(), aKontoGrpID, aKontoNr);
}

double BookingSums::BereichEinnahme(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return inOrOut(counters(Sum(pVereinID).period(from, to).finance().noInfo(), 200, aKontoNr), sphere, true);
}

double BookingSums::BereichAusgabe(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return inOrOut(counters(Sum(pVereinID).period(from, to).finance().noInfo(), 200, aKontoNr), sphere, false);
}

double BookingSums::BereichZuteilenEinnahme(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return counters(Sum(pVereinID).period(from, to).finance().noInfo().income(), 600, aKontoNr).of(amount, sphere);
}

double BookingSums::BereichZuteilenAusgabe(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return counters(Sum(pVereinID).period(from, to).finance().noInfo().expense(), 600, aKontoNr).of(amount, sphere);
}

double BookingSums::BereichBruttoSteuerVonSKontoUndSPozent(int pVereinID, int sphere, int aKontoNr, double aPozent,
                                                           QDate from, QDate to, bool isUSteuer, bool isFrei)
{
    return ratePair(Sum(pVereinID).period(from, to).finance().noInfo().taxAccount(aKontoNr), aPozent)
        .of(onlyWhere(!isFrei, isUSteuer ? "STEUER" : "BETRAG"), sphere);
}

double BookingSums::BetragVonSKontoNr(int pVereinID, int aSKontoNr, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().taxAccount(aSKontoNr).of("BETRAG");
}

double BookingSums::getSteuerVonSKontoNr(int pVereinID, int pSKontoNr, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNr).of("S_BETRAG");
}

double BookingSums::AbzugsfaehigVorsteuerVonSKontoNr(int pVereinID, int aSKontoNr, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().taxAccount(aSKontoNr).of(deductibleTax());
}

double BookingSums::getUSTBetragVonSKontoNr(int pVereinID, int pSKontoNr, double pProzent, QDate from, QDate to)
{
    return rate(Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNr), pProzent).of("UST_BETRAG");
}

double BookingSums::getVSTBetragVonSKontoNr(int pVereinID, int pSKontoNr, double pProzent, QDate from, QDate to)
{
    return rate(Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNr), pProzent).of("VST_BETRAG");
}

double BookingSums::getBemessungsGrundlageVonSKontoNr(int pVereinID, int pSKontoNr, double pProzent, QDate from,
                                                      QDate to)
{
    return rate(Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNr), pProzent).of("BEMESSUNGS_GRUNDLAGE");
}

BookingSums::Turnover BookingSums::SteuerPflichtigUmsatz(int pVereinID, int aSKontoNr, double aSPozent, QDate from,
                                                         QDate to)
{
    return turnover(Sum(pVereinID)
                        .period(from, to)
                        .finance()
                        .noInfo()
                        .where("G_KONTO_NR + 0 > 199")
                        .taxAccount(aSKontoNr)
                        .where("S_PROZENT <> 0"),
                    aSPozent, deductibleTax());
}

BookingSums::Turnover BookingSums::FlatRateSales(int pVereinID, double aSPozent, QDate from, QDate to)
{
    // The information booking that carries the flat-rate input VAT repeats the sale's base.
    Sum sales =
        rate(Sum(pVereinID).period(from, to).finance().noInfo().taxAccount(Accounts::FlatRateInputVat), aSPozent);
    sales.where("S_PROZENT <> 0");
    return {sales.of("BEMESSUNGS_GRUNDLAGE"), sales.of("UST_BETRAG")};
}

double BookingSums::getEUERSumme(EuerSum kind, int pVereinID, QDate from, QDate to, const PerSphere<int>& weights,
                                 const std::vector<int>& except, const std::vector<int>& receiptsByAccount)
{
    const std::set<int> chart = accountsOf(kind, pVereinID);
    double sum = 0;
    for (const EuerRow& row : euerRows(euer(pVereinID, from, to))) {
        if (takesAccount(kind, row.account(), chart, except))
            sum += yearSumOf(kind, row, weights, receiptsByAccount);
    }
    return sum;
}

std::map<int, double> BookingSums::getEUERAnteile(EuerSum kind, int pVereinID, QDate from, QDate to,
                                                  const PerSphere<int>& weights, const std::vector<int>& except,
                                                  const std::vector<int>& receiptsByAccount)
{
    const std::set<int> chart = accountsOf(kind, pVereinID);
    std::map<int, double> bookings;
    for (const auto& [id, row] : euerBookingRows(euer(pVereinID, from, to))) {
        if (!takesAccount(kind, row.account(), chart, except))
            continue;
        if (const double part = yearSumOf(kind, row, weights, receiptsByAccount); !isZeroCents(part))
            bookings[id] = part;
    }
    return bookings;
}

BookingSums::Purchases BookingSums::getEinkaeufe(int pVereinID, int pGKontoNr, QDate from, QDate to)
{
    Purchases purchases;
    for (const EuerRow& row : euerRows(euer(pVereinID, from, to).counter(pGKontoNr))) {
        // The special prepayment is VAT paid to the tax office, whatever its counter account.
        if (row.sale || row.booking.Betrag >= 0 || row.account() != pGKontoNr)
            continue;
        for (const Sphere& s : Spheres) {
            purchases.paid[s.index()] += row.amount[s.index()];
            purchases.inputVat[s.index()] += row.vatApartOf(s);
            purchases.taxInCost[s.index()] += row.taxInAssetCostOf(s);
        }
    }
    return purchases;
}

bool BookingSums::hasOutputVat(int pVereinID, QDate from, QDate to)
{
    return std::ranges::any_of(euerRows(euer(pVereinID, from, to)),
                               [](const EuerRow& row) { return isEuerAccount(row.account()) && row.chargesVat(); });
}

std::map<int, BookingSums::EuerBookingSums> BookingSums::getEUERBuchungSummen(int pVereinID, QDate from, QDate to,
                                                                              const PerSphere<int>& weights,
                                                                              const std::vector<int>& receiptsByAccount)
{
    std::map<int, EuerBookingSums> bookings;
    for (const auto& [id, row] : euerBookingRows(euer(pVereinID, from, to))) {
        EuerBookingSums& booking = bookings[id];
        booking.account = row.account();
        addTo(booking.sums, row, weights, receiptsByAccount);
    }
    return bookings;
}

std::map<int, BookingSums::EuerAccountSums> BookingSums::getEUERKontoSummen(int pVereinID, QDate from, QDate to,
                                                                            const PerSphere<int>& weights,
                                                                            const std::vector<int>& receiptsByAccount)
{
    std::map<int, EuerAccountSums> accounts;
    for (const EuerRow& row : euerRows(euer(pVereinID, from, to)))
        addTo(accounts[row.account()], row, weights, receiptsByAccount);
    return accounts;
}
