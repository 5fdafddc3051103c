/*
 * Reads the bookings of one or all financial accounts in a period, without information bookings,
 * and files them by account together with the balance carried forward. The constructor does all
 * the database work; layout prints for each account the carried balance, the bookings split into
 * income and expenses, their sums and the balance. Rows must arrive ordered by account, since a
 * change of number is what starts a new one.
 */
#include "reports/journals/UD_FKontoJournal.h"

#include "db/Sum.h"
#include "reports/Amounts.h"
#include "reports/ChartOfClub.h"
#include "reports/journals/JournalTitle.h"

namespace {

/// Per account: the opening balance for a period that begins the year, else the balance before the period.
std::map<int, std::vector<double>> carriedForward(QDate begin)
{
    // At the start of the club year the balance lies in the opening booking, which is found by its
    // counter account; for a later start all bookings before that day are added up. The result has
    // one value per account, as BETRAG is the only column asked for.
    Sum sum = Sum(QIRVerein->ID).finance().noInfo();
    return (begin == QIRVerein->firstDay() ? sum.counter(Accounts::OpeningBalance) : sum.where("DATUM < ?", {begin}))
        .groupedBy("F_KONTO_NR", {"BETRAG"});
}

/// A row that ends in a balance: in the income column with a plus, or in the expense column with its minus.
std::vector<print::Cell> withBalance(std::vector<print::Cell> cells, double amount)
{
    // The empty cell skips the income column, so -12.50 lands under expenses with its minus, and
    // 12.50 under income with a plus. Zero counts as income.
    if (compareCents(amount, 0) < 0)
        cells.insert(cells.end(), {QString(), formatAmount(amount)});
    else
        cells.emplace_back('+' + formatAmount(amount));
    return cells;
}

} // namespace

TfdFKontoJournal::TfdFKontoJournal(int aFKontoNr, ZeitType aZeitType, Period period)
    : TfrmCustomDruckHeadFootForm(
        journalTitle("Journal Finanzkonten " + (aFKontoNr == 0 ? "100 bis 199" : QString::number(aFKontoNr)),
                     aZeitType),
        period)
{
    const ChartOfClub chart;
    const auto carried = carriedForward(period.begin);
    // Account 0 opens the range from the first financial account with no upper limit; any other
    // number gives a range of just that account.
    const AccountRange wanted =
        aFKontoNr == 0 ? AccountRange{Accounts::Financial.first, INT_MAX} : AccountRange{aFKontoNr, aFKontoNr};
    for (const Row& row : database().query(R"(
            SELECT F_KONTO_NR, BELEG_NR, DATUM, BEMERKUNG, BETRAG, G_KONTO_NR, S_KONTO_NR, S_PROZENT FROM BUCHUNG
            WHERE VEREIN_ID = ? AND F_KONTO_NR BETWEEN ? AND ? AND DATUM BETWEEN ? AND ? AND COALESCE(IS_INFO, 0) = 0
            ORDER BY F_KONTO_NR, BELEG_NR, DATUM, G_KONTO_NR, ID)",
                                           {QIRVerein->ID, wanted.first, wanted.last, period.begin, period.end})) {
        const int nummer = row.integer("F_KONTO_NR");
        // An account is added with its first row. One that has no carried amount starts from 0.
        if (accounts.empty() || accounts.back().nummer != nummer)
            accounts.push_back({nummer, chart.nameOf(nummer), carried.contains(nummer) ? carried.at(nummer)[0] : 0});
        const int gegenkonto = row.integer("G_KONTO_NR");
        accounts.back().lines.push_back({row.integer("BELEG_NR"), row.date("DATUM"),
                                         chart.textOf(row.text("BEMERKUNG"), gegenkonto), row.number("BETRAG"),
                                         gegenkonto, row.integer("S_KONTO_NR"), row.number("S_PROZENT")});
    }
}

void TfdFKontoJournal::layout(print::Listing& page) const
{
    page.table({{"Konto", 38},
                {"Beleg Nr.", 56, Qt::AlignRight},
                {"Datum", 58, Qt::AlignHCenter},
                {"Buchungstext"},
                amountColumn("(Soll) Euro", "Einnahme", 84),
                amountColumn("(Haben) Euro", "Ausgabe", 84),
                amountColumn("konto", "Gegen- ", 48),
                amountColumn("Konto", "USt. / VSt.", 38),
                amountColumn("%", "USt. / VSt.", 42)});
    for (const Account& account : accounts) {
        page.row({account.nummer, {account.bezeichnung, 3}}, RowStyle::Group);
        // The cells before the balance fill the first four columns, so that it falls into the
        // income or expense column.
        page.row(withBalance({{"", 3}, "Vortrag"}, account.vortrag), RowStyle::Bold);
        for (const Line& line : account.lines) {
            // The carried balance above already shows the opening booking. Say it is 500 and lies
            // in the period, with 200 received and 50 paid: the rows print 200 and 50, the sums
            // 700 and 50, and the balance 650.
            if (line.gegenkonto != Accounts::OpeningBalance)
                page.row({"", line.beleg, shortDate(line.datum), line.text, formatAmount(std::max(line.betrag, 0.0)),
                          formatAmount(std::max(-line.betrag, 0.0)), line.gegenkonto, line.steuerkonto,
                          formatAmount(std::abs(line.prozent))});
        }
        page.row({{QString("Summe Konto %1  %2").arg(account.nummer).arg(account.bezeichnung), 4},
                  withoutSign(account.einnahmen()),
                  withoutSign(account.ausgaben())},
                 RowStyle::Total);
        page.row(withBalance({{"Saldo", 4}}, account.saldo()), RowStyle::Total);
    }
}
