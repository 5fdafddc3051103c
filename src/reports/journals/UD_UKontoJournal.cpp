/*
 * Prints the bookings of a period grouped by `SKontoNR`, with gross and tax in the column of their
 * rate, and for all accounts a closing statement of the VAT. The constructor loads `bookings` and,
 * for all accounts, works out `statement`; `layout` prints both. `Line` turns one booking into its
 * rate, gross and tax. One `amountsOf` adds such lines up, the other asks `BuchungBO` for the sums
 * of an account, and the constructor chooses between them per account. The values of `Rate` serve
 * as indexes throughout, into `Amounts`, `Percentages` and the printed cells.
 */
#include "reports/journals/UD_UKontoJournal.h"

#include "db/Sum.h"
#include "reports/journals/JournalBookings.h"
#include "reports/journals/JournalTitle.h"
#include "rules/booking/TaxAccounts.h"

namespace {

using print::RowStyle;
using Amounts = TfdUKontoJournal::Amounts;
using Cells = std::vector<print::Cell>;
using enum TfdUKontoJournal::Rate;

// The statement treats these three apart: 915 is added after the sums by rate, 926 gets a line
// outside the total, and 929 is printed with a minus mark.
constexpr int IntraCommunityPurchase = 915, UndueVat = 926, VatCorrection = 929;
// Indexed by `Rate`, so the order has to be that of the enum: Reduced, Standard, Other.
constexpr std::array Percentages{ReducedRate, StandardRate, BookingSums::OtherRates};

// Each of these lines is printed even without turnover; its amount then stays blank.
constexpr std::pair<int, const char*> WithoutVatLines[] = {
    {950, "950 Summe Lief.d.1.Abneh.in.gem. Dr.eck.gesch.§25b Abs.2UStG"},
    {951, "951 Summe Stpl.Ums.f.d.d. Leist.empf.St.§13b/5iV 2Nr.10 schuld"},
    {952, "952 Summe Stpl.Ums.f.d.d. Leist.empf.d.St.nach§13b Abs.5 schuld"},
    {953, "953 Summe nicht stbare sonst. Leist.§18b S1Nr.2 USTG"},
    {954, "954 Summe Übr.nichtst.bar.Ums. Leist.sort nicht Innland"},
};

/// A purchase within the EU or under § 13b UStG, on which the club owes the tax.
bool owesTax(int number)
{
    return taxAccount(number).method == TaxAccount::Owed || Accounts::ReverseCharge.contains(number);
}

/// Turnover without VAT, which the return declares whole, whatever share of it lies in spheres whose VAT does not
/// count.
bool isDeclaredWhole(int number)
{
    return taxAccount(number).declares == TaxAccount::BaseOnly;
}

/// A sale on the flat-rate account, or money paid back on one, declares its VAT as the booking holds it.
bool isFlatRateSale(int number)
{
    return taxAccount(number).declares == TaxAccount::FlatInput;
}

/// Where the return takes the booking's own values, and not only those of the spheres whose VAT counts.
bool countsAsDeclared(int number)
{
    return owesTax(number) || isDeclaredWhole(number) || isFlatRateSale(number);
}

// The figures of one booking as the journal prints them. The kind of account decides which fields
// they come from, and the first matching branch wins.
struct Line {
    explicit Line(const BuchungDTO& booking)
    {
        // Compared to the cent, not with `==`, so that noise in a stored floating-point rate does
        // not push a booking into the column of other rates.
        const auto ownRate = sameCents(booking.SProzent, ReducedRate)    ? Reduced
                             : sameCents(booking.SProzent, StandardRate) ? Standard
                                                                         : Other;
        // § 13b UStG: the tax of these purchases stands in the column of other rates.
        rate = Accounts::ReverseCharge.contains(booking.SKontoNR) ? Other : ownRate;
        if (owesTax(booking.SKontoNR)) {
            // As the return counts it: the base that the club declares and the whole tax it owes on it. The price
            // paid, a negative amount, is no turnover.
            steuer = booking.USTBetrag;
            // The stored base has the sign of the payment and is turned round before the tax is
            // added: a base of -100.00 with tax 19.00 gives -(-100.00) + 19.00 = 119.00.
            brutto = roundToCents(-booking.BemessungsGrundlage + steuer);
        } else if (isFlatRateSale(booking.SKontoNR)) {
            steuer = booking.USTBetrag;
            // Here the base is taken with its own sign: 100.00 with tax 19.00 gives 119.00.
            brutto = roundToCents(booking.BemessungsGrundlage + steuer);
        } else if (isDeclaredWhole(booking.SKontoNR)) {
            brutto = booking.Betrag;
            steuer = 0;
        } else {
            // An ordinary sale counts just with the spheres whose VAT counts, so gross can be less
            // than the booking's amount.
            brutto = ofTaxedSpheres(booking, &Sphere::amount);
            steuer = ofTaxedSpheres(booking, &Sphere::tax);
        }
    }

    TfdUKontoJournal::Rate rate;
    double brutto, steuer;
};

// Asks `BuchungBO` for gross and for tax, once per rate and sphere, and adds the spheres up. This
// serves accounts of which the return takes parts by sphere; for those in `countsAsDeclared` the
// other overload is used.
Amounts amountsOf(int account, const Period& period)
{
    const int club = QIRVerein->ID;
    Amounts amounts;
    for (const auto rate : {Reduced, Standard, Other}) {
        // The same query yields gross or tax, depending on `isUSteuer`.
        const auto ofSpheres = [&](bool isUSteuer) {
            return sumOf(Spheres, [&](const Sphere& sphere) {
                return BuchungBO::BereichBruttoSteuerVonSKontoUndSPozent(
                    club, sphere.number, account, Percentages[rate], period.begin, period.end, isUSteuer, false);
            });
        };
        amounts.brutto[rate] = ofSpheres(false);
        amounts.steuer[rate] = ofSpheres(true);
    }
    return amounts;
}

// Adds up the same `Line` figures that the journal prints, so an account's sums agree with the
// lines above them. An empty span gives zeros.
Amounts amountsOf(std::span<const BuchungDTO> bookings)
{
    Amounts amounts;
    for (const BuchungDTO& booking : bookings) {
        const Line line(booking);
        // Rounded after each addition, so that binary fractions cannot pile up to a wrong cent.
        amounts.brutto[line.rate] = roundToCents(amounts.brutto[line.rate] + line.brutto);
        amounts.steuer[line.rate] = roundToCents(amounts.steuer[line.rate] + line.steuer);
    }
    return amounts;
}

std::vector<print::Column> withRateColumns(std::vector<print::Column> columns, double grossWidth, double taxWidth)
{
    // Three gross columns come first, then three for tax, each in the order of `Rate`.
    // `withAmounts` and `layout` rely on this when they place cells at `first + rate` and `first +
    // 3 + rate`.
    for (const auto& [over, width] : {std::pair{"Einnahmen brutto", grossWidth}, {"Umsatzsteuerbetrag", taxWidth}}) {
        for (const char* rate : {"7 %", "19 %", "andere %"})
            columns.push_back(amountColumn(rate, over, width));
    }
    return columns;
}

/// Adds the six cells of the rate columns; those of other rates stay empty.
Cells withAmounts(Cells cells, const Amounts& amounts,
                  std::initializer_list<TfdUKontoJournal::Rate> rates = {Reduced, Standard, Other})
{
    // Counts cells, not columns: a caption spanning five columns is one cell. After it `first` is
    // 1, so Standard (1) puts its gross at 1 + 1 = 2 and its tax at 1 + 3 + 1 = 5.
    const std::size_t first = cells.size();
    cells.resize(first + 6);
    for (const auto rate : rates) {
        cells[first + rate] = formatAmount(amounts.brutto[rate]);
        cells[first + 3 + rate] = formatAmount(amounts.steuer[rate]);
    }
    return cells;
}

// Prints a row per account in ascending number and returns the sum, from which `layoutStatement`
// goes on.
Amounts layoutAccountSums(print::Listing& page, const std::map<int, Amounts>& accounts)
{
    page.space(12);
    auto columns = withRateColumns({{"Summen Konto"}}, 90, 84);
    // One column more than the rates need, for the word "enthalten".
    columns.push_back({"", 62});
    page.table(columns);
    Amounts sum;
    for (const auto& [number, amounts] : accounts) {
        // The mark stands in the caption alone; the amounts of 929 enter the sum with the sign
        // they carry.
        Cells cells = withAmounts({(number == VatCorrection ? "-/- " : "") + QString::number(number)}, amounts);
        cells.emplace_back("enthalten");
        page.row(cells);
        sum += amounts;
    }
    page.row(withAmounts({"Summen"}, sum), RowStyle::Total);
    // Fills the three gross columns and leaves those for tax without cells.
    Cells net{"netto"};
    for (const auto rate : {Reduced, Standard, Other})
        net.emplace_back(formatAmount(sum.brutto[rate] - sum.steuer[rate]));
    page.row(net, RowStyle::Total);
    return sum;
}

void layoutStatement(print::Listing& page, const TfdUKontoJournal::Statement& statement)
{
    // Still without the purchases on 915, which `accounts` does not hold.
    Amounts sum = layoutAccountSums(page, statement.accounts);

    page.heading("Zusammenstellung der Umsatzsteuer");
    page.table({{""},
                amountColumn("Bruttobeträge", {}, 100),
                amountColumn("Nettobeträge", {}, 100),
                amountColumn("Umsatzsteuer", {}, 100)});
    // Net is derived, not passed: gross 119.00 with tax 19.00 prints 100.00.
    const auto line = [&](const char* caption, double gross, double tax, RowStyle style = RowStyle::Detail) {
        page.row({caption, formatAmount(gross), formatAmount(gross - tax), formatAmount(tax)}, style);
    };
    const auto allRates = [&](const char* caption, const Amounts& amounts, RowStyle style) {
        line(caption, sumOf(amounts.brutto, std::identity()), sumOf(amounts.steuer, std::identity()), style);
    };
    line("Summe Umsatzsteuer 19%", sum.brutto[Standard], sum.steuer[Standard]);
    line("Summe Umsatzsteuer 7%", sum.brutto[Reduced], sum.steuer[Reduced]);
    line("Summe Umsatzsteuer andere %", sum.brutto[Other], sum.steuer[Other]);
    allRates("Summe Umst. innergem. Erwerb Konto 915", statement.innergemErwerb, RowStyle::Detail);
    // `+=` changes `sum` itself while passing it on, so this has to follow the three lines by
    // rate; printed after it, they would include the purchases on 915.
    allRates("Gesamtsumme Umsatzsteuer", sum += statement.innergemErwerb, RowStyle::GrandTotal);

    page.space(10);
    // Stands below the grand total and is not part of it.
    page.row({{"926 Summe unberechtigt ausgewiesene Umsatzsteuer", 3}, formatAmount(statement.unberechtigt)});
    for (const auto& [number, caption] : WithoutVatLines) {
        const auto turnover = statement.withoutVat.find(number);
        // `second[0]` is the sum of `BETRAG`, the one column that the constructor's query asks
        // for.
        page.row({caption, turnover == statement.withoutVat.end() ? QString() : formatAmount(turnover->second[0])});
    }
}

} // namespace

Amounts& Amounts::operator+=(const Amounts& other)
{
    for (const Rate rate : {Reduced, Standard, Other}) {
        brutto[rate] = roundToCents(brutto[rate] + other.brutto[rate]);
        steuer[rate] = roundToCents(steuer[rate] + other.steuer[rate]);
    }
    return *this;
}

TfdUKontoJournal::TfdUKontoJournal(int aFKontoNr, ZeitType aZeitType, Period period)
    : TfrmCustomDruckHeadFootForm(journalTitle(aFKontoNr == 0 ? "Umsatzsteuerjournal Konten 909 bis 929 (ohne 925) "
                                                              : QString("Umsatzsteuerjournal Konto %1 ").arg(aFKontoNr),
                                               aZeitType),
                                  period)
{
    points = 7;
    // For one account `statement` stays empty, and `layout` leaves the closing part out.
    if (aFKontoNr != 0) {
        bookings = journalBookings(period, &BuchungDTO::SKontoNR, "S_KONTO_NR = ?", {aFKontoNr});
        return;
    }
    // In SQL, AND binds tighter than OR, so the test for a non-zero amount applies to the
    // flat-rate account alone.
    bookings = journalBookings(period, &BuchungDTO::SKontoNR,
                               outputVatJournalSql("S_KONTO_NR") + " OR S_KONTO_NR = ? AND BETRAG <> 0 AND "
                                   + Accounts::isSaleSql(),
                               {Accounts::FlatRateInputVat});

    // Creates the value before the loop writes through `->`, which an empty optional does not
    // allow.
    statement = Statement{};
    for (const auto account : groupsOf(bookings, &BuchungDTO::SKontoNR)) {
        const int number = account.front().SKontoNR;
        // Accounts that the return counts by the booking's own values are added up from the loaded
        // bookings; the others are queried by sphere.
        const Amounts amounts = countsAsDeclared(number) ? amountsOf(account) : amountsOf(number, period);
        // 926 and the accounts without VAT of their own go into neither field here, as the two
        // queries below supply them. Otherwise they would enter the sums by rate.
        if (number == IntraCommunityPurchase)
            statement->innergemErwerb = amounts;
        else if (number != UndueVat && !Accounts::WithoutOwnVat.contains(number))
            statement->accounts[number] = amounts;
    }
    statement->unberechtigt = BuchungBO::getSteuerVonSKontoNr(QIRVerein->ID, UndueVat, period.begin, period.end);
    // Grouping yields entries just for accounts with matching bookings, so a reader of this map
    // has to expect a missing number.
    statement->withoutVat =
        Sum(QIRVerein->ID)
            .period(period.begin, period.end)
            .finance()
            .noInfo()
            .counterFrom(Accounts::Nominal.first)
            .where(Accounts::isSaleSql())
            .where("S_KONTO_NR BETWEEN ? AND ?", {Accounts::WithoutOwnVat.first, Accounts::WithoutOwnVat.last})
            .groupedBy("S_KONTO_NR", {"BETRAG"});
}

void TfdUKontoJournal::layout(print::Listing& page) const
{
    page.table(withRateColumns({{"Konto", 34},
                                {"Beleg", 38, Qt::AlignRight},
                                {"Datum", 50, Qt::AlignHCenter},
                                {"Konto", 52, Qt::AlignHCenter, "F / G"},
                                {"Buchungstext"}},
                               64, 56));
    for (const auto account : groupsOf(bookings, &BuchungDTO::SKontoNR)) {
        const int number = account.front().SKontoNR;
        page.row({number, {chart.nameOf(number), 10}}, RowStyle::Group);
        for (const BuchungDTO& b : account) {
            const Line line(b);
            // The VAT number goes on a second line; `trimmed` removes the line break when there is
            // none.
            Cells cells{"", b.BelegNr, shortDate(b.Datum), accountPair(b), (b.Bemerkung + '\n' + b.UstIdNr).trimmed()};
            const std::size_t first = cells.size();
            // Of the six cells two are filled, gross and tax of the booking's rate; the rest stay
            // blank.
            cells.resize(first + 6);
            cells[first + line.rate] = formatAmount(line.brutto);
            cells[first + 3 + line.rate] = formatAmount(line.steuer);
            page.row(cells);
        }
        // Taken from the bookings even where the statement uses the query, so that the sums match
        // the lines just printed.
        const Amounts sum = amountsOf(account);
        // The sums take two rows, the standard rate first and the other two below; each row leaves
        // the other's columns blank.
        page.row(withAmounts({{QString("Summe Umsätze 19 % Konto ") + QString::number(number), 5}}, sum, {Standard}),
                 RowStyle::Total);
        page.row(withAmounts({{"Summe Umsätze 7 % und andere", 5}}, sum, {Reduced, Other}), RowStyle::Total);
    }
    if (statement)
        page.together([&] { layoutStatement(page, *statement); });
}
