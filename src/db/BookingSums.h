// The balances and sums over a club's journal, from which results, returns and reports are made. Periods include both
// days; `sphere` is a Sphere's number. Unless said otherwise, information bookings do not count.
#pragma once

#include "domain/BookingFigures.h"

#include <map>
#include <vector>

class BookingSums {
public:
    static constexpr int AllAccounts = -1;
    /// Neither 19, 7 nor 0 percent.
    static constexpr double OtherRates = -1;
    static constexpr double AllRates = -2;

    struct Turnover {
        double betrag;
        double steuer;
    };
    /// Expenses are positive.
    struct EuerAccountSums {
        double grossReceipts = 0, netReceipts = 0, grossExpenses = 0, netExpenses = 0, inputTax = 0;
        /// The tax owed on purchases of assets that may not be deducted: part of their cost, written off with them,
        /// and so no expense when the VAT return pays it to the tax office.
        double taxInAssetCost = 0;
    };
    struct EuerBookingSums {
        int account = 0;
        EuerAccountSums sums;
    };
    /// Per sphere and negative: the money paid out for purchases on an account, and the input VAT deducted on them.
    struct Purchases {
        PerSphere<double> paid{}, inputVat{};
        /// Positive: the tax owed on them that is part of their cost (EuerAccountSums::taxInAssetCost).
        PerSphere<double> taxInCost{};
    };
    /// The year sums of the EÜR's income. `Einnahme` is all money that comes in; `Betriebseinnahme` the receipts, less
    /// money paid back on them, and without money back on an expense, which lowers the expense instead.
    enum class EuerSum { Einnahme, Betriebseinnahme, SteuerFreiUmsatz, SteuerPflichtigNetto, SteuerPflichtigSteuer };

    // Balances of a financial account, over the whole year
    static double getFinanzKontoSaldo(int pVereinID, int pKontoNummer);

    // Whole amounts by the group of the counter account
    static double BereichKontoEinnahme(int pVereinID, int aKontoGrpID, QDate from, QDate to, int aKontoNr);
    static double BereichKontoAusgabe(int pVereinID, int aKontoGrpID, QDate from, QDate to, int aKontoNr);

    // One sphere's part, by the sign of that part; AllAccounts are those from 200 up
    static double BereichEinnahme(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr);
    static double BereichAusgabe(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr);
    // The same by the sign of the whole booking; AllAccounts are those from 600 up
    static double BereichZuteilenEinnahme(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr);
    static double BereichZuteilenAusgabe(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr);

    // One sphere's part by tax account and rate. Any rate but 7 and 19 stands for all the others.
    /// The tax or the amount, of the parts that are free of tax or of those that are not.
    static double BereichBruttoSteuerVonSKontoUndSPozent(int pVereinID, int sphere, int aKontoNr, double aPozent,
                                                         QDate from, QDate to, bool isUSteuer, bool isFrei);

    // By tax account, information bookings included
    static double BetragVonSKontoNr(int pVereinID, int aSKontoNr, QDate from, QDate to);
    static double getSteuerVonSKontoNr(int pVereinID, int pSKontoNr, QDate from, QDate to);
    /// The tax of the spheres whose tax counts.
    static double AbzugsfaehigVorsteuerVonSKontoNr(int pVereinID, int aSKontoNr, QDate from, QDate to);
    // The values that bookings hold for the VAT pre-return; the rate is 19, 7, OtherRates or AllRates
    static double getUSTBetragVonSKontoNr(int pVereinID, int pSKontoNr, double pProzent, QDate from, QDate to);
    static double getVSTBetragVonSKontoNr(int pVereinID, int pSKontoNr, double pProzent, QDate from, QDate to);
    static double getBemessungsGrundlageVonSKontoNr(int pVereinID, int pSKontoNr, double pProzent, QDate from,
                                                    QDate to);

    // Turnover. The base is worked back from the tax, so a rate of 0 has none.
    /// Only the spheres whose tax counts.
    static Turnover SteuerPflichtigUmsatz(int pVereinID, int aSKontoNr, double aSPozent, QDate from, QDate to);
    /// Sales on the flat-rate account 935 at that rate: their net amounts and the whole VAT they declare.
    static Turnover FlatRateSales(int pVereinID, double aSPozent, QDate from, QDate to);

    // The sums of the EÜR. A sphere's weight is 1 when the EÜR counts it, else 0. A booking is a receipt where it is a
    // sale or money paid back on one (`Accounts::tradeOf`), and on the accounts `receiptsByAccount`, which count their
    // receipts on a line of their own, also where money comes in; else it is an expense, or money back on one.
    /// One of the year sums, without the bookings on the counter accounts `except`.
    static double getEUERSumme(EuerSum kind, int pVereinID, QDate from, QDate to, const PerSphere<int>& weights,
                               const std::vector<int>& except = {}, const std::vector<int>& receiptsByAccount = {});
    /// What that sum counts of each booking, by the booking's ID.
    static std::map<int, double> getEUERAnteile(EuerSum kind, int pVereinID, QDate from, QDate to,
                                                const PerSphere<int>& weights, const std::vector<int>& except = {},
                                                const std::vector<int>& receiptsByAccount = {});
    /// The purchases on the counter account, by the one rule of the VAT: money paid back there on a sale is none, and
    /// their input VAT is only what the EÜR states apart from the amount.
    static Purchases getEinkaeufe(int pVereinID, int pGKontoNr, QDate from, QDate to);
    /// Whether any sale of the period charges VAT (`figuresOf`): one wholly in spheres not liable charges none.
    static bool hasOutputVat(int pVereinID, QDate from, QDate to);
    /// What the EÜR lines add up over the period, per counter account; read at once with the year sums above. The
    /// special prepayment counts under its own account, `Accounts::SpecialPrepayment`, whatever its counter account.
    static std::map<int, EuerAccountSums> getEUERKontoSummen(int pVereinID, QDate from, QDate to,
                                                             const PerSphere<int>& weights,
                                                             const std::vector<int>& receiptsByAccount = {});
    /// The same per booking, by its ID.
    static std::map<int, EuerBookingSums> getEUERBuchungSummen(int pVereinID, QDate from, QDate to,
                                                               const PerSphere<int>& weights,
                                                               const std::vector<int>& receiptsByAccount = {});
};

/// Bookings are read grouped by what `figuresOf` asks of them, with the sums of the spheres' amounts and taxes
/// beside, so that the rule is worked out once per group and not once per booking or per sphere in the statement:
/// `Sum::rowsBy(FigureKinds, FigureSums)`.
extern const QStringList FigureKinds;
extern const QStringList FigureSums;
/// Such a row as a booking: the kind columns, its amount by its sign only, then the sums.
BuchungDTO figureGroupOf(const std::vector<double>& values);
