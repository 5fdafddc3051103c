// Works out the amounts of a club's EÜR lines: by the rule of the field, or from the accounts assigned to the line.
// It describes one state of the books; after a write it is made anew.
#pragma once

#include "db/BookingSums.h"
#include "domain/DTO_Verein.h"
#include "platform/Decimal.h"

#include <map>
#include <set>

/// The line of the input VAT, which counts the tax of all accounts and the expenses of none.
inline const QString InputTaxKennzahl = "6005001";
/// "An das Finanzamt gezahlte und ggf. verrechnete Umsatzsteuer". What the VAT return paid of the tax owed on an asset
/// and not deducted is part of the asset's cost, which its depreciation counts.
inline const QString PaidVatKennzahl = "6005101";

/// What a line counts of the bookings on its accounts. The input VAT has a rule of its own and counts no account.
enum class Counted { Nothing, Receipts, Expenses };
Counted countedBy(const EUERKontoDTO& line);

/// An account counts its receipts on one line and its expenses on one line, or they would count twice: on the first
/// such line of the form, and on the catch-all line only where no other line of expenses holds it. By what is counted
/// and the account's number; `lines` in the order of the form.
std::map<std::pair<Counted, int>, QString> countingLines(const std::vector<EUERKontoDTO>& lines,
                                                         const std::vector<EUERKontoMapDTO>& assignments);

/// The part of the club's depreciation that its EÜR counts: the depreciation shares of the master data of the spheres
/// that the EÜR takes. The depreciation lines and the asset register (Anlage AVEÜR) both state this part.
double euerDepreciationShare(const VereinDTO& club);
/// Where the year has depreciation and the master data do not share it over the spheres in full (their shares add up
/// to other than 100), what the treasurer is to be told: the EÜR and its register count only the part shared. Empty
/// otherwise.
QString unsharedDepreciationNotice(const VereinDTO& club);

class EuerAmounts {
public:
    explicit EuerAmounts(VereinDTO club);

    bool isFor(const VereinDTO& other) const { return club == other; }
    /// 0 for a line that the club lacks.
    double of(int kennzahl);
    /// What a line would come to if it were stored like this.
    double ofChanged(const EUERKontoDTO& line) { return compute(line.Kennzahl.toInt(), line); }
    /// What the line counts of each booking, by the booking's ID and with the booking's sign. Empty for a line that is
    /// not worked out from bookings: one kept by hand, one of depreciation, a total.
    std::map<int, double> byBooking(int kennzahl);
    /// The spheres whose bookings a line counts: those of the master data, for a line that goes by accounts only
    /// where its own switches are on too.
    PerSphere<int> weightsOf(const EUERKontoDTO& line) const;
    /// Why the amount typed into a line would not count as typed; empty where it would. A club that declares VAT is no
    /// small business (§ 19 UStG), and the "davon" of its receipts is a part of them, never more.
    QString refusalOfTyped(const EUERKontoDTO& line);
    /// A small business (§ 19 UStG) states its income in one line.
    bool isSmallBusiness() { return compareCents(of(6000101), 0) > 0; }

private:
    double compute(int kennzahl, const EUERKontoDTO& line);
    std::optional<double> incomeRule(int kennzahl, const EUERKontoDTO& line);
    std::optional<double> depreciationRule(int kennzahl) const;
    std::optional<double> totalRule(int kennzahl);
    /// None where the line has no rule that goes booking by booking.
    std::optional<std::map<int, double>> bookingsOf(int kennzahl, const EUERKontoDTO& line);
    /// By booking; only for the journal, which shows them one by one.
    std::map<int, double> fromAccounts(const EUERKontoDTO& line) const;
    /// The accounts whose bookings the line counts.
    std::set<int> accountsOf(const EUERKontoDTO& line) const;
    /// What a line that goes by accounts takes of their sums.
    static double BookingSums::EuerAccountSums::*amountOf(const EUERKontoDTO& line);
    /// The lines added up; a negative number subtracts its line.
    double total(const std::vector<int>& terms);
    /// The accounts assigned to these lines.
    std::vector<int> accountsOn(std::initializer_list<int> kennzahlen) const;
    bool chargesVat();
    /// The turnover by which a club is a small business, if it is below the limit; else 0.
    double smallBusinessTurnover();
    /// The small-business line is worked out from the bookings, not typed.
    bool isSmallBusinessByTurnover(const EUERKontoDTO& line);

    VereinDTO club;
    /// 1 for each sphere that the master data count.
    PerSphere<int> counted;
    std::map<int, EUERKontoDTO> lines;
    std::vector<EUERKontoMapDTO> assignments;
    /// The one line on which each account counts its receipts, and the one on which it counts its expenses.
    std::map<std::pair<Counted, int>, QString> countingLine;
    /// The accounts that count their receipts on a line of their own.
    std::vector<int> receiptsByAccount;
    std::map<int, double> known;
    std::optional<bool> withOutputVat;
};
