#include "db/BookingSums.h"

#include "db/Sum.h"
#include "platform/Decimal.h"

namespace {

const QString OutputTaxAccounts = "BETWEEN 909 AND 929";

QString between(AccountRange range)
{
    return QString("S_KONTO_NR BETWEEN %1 AND %2").arg(range.first).arg(range.last);
}

const QString SelfAssessed =
    '(' + between(Accounts::IntraCommunityAcquisition) + " OR " + between(Accounts::ReverseCharge) + ')';

/// The tax of a sphere as far as money moves for it: none where the club assesses the tax itself.
QString paidTax(const Sphere& s)
{
    return "IIF(" + SelfAssessed + ", 0, " + s.column("STEUER") + ')';
}

QString paidDeductibleTax(const Sphere& s)
{
    return paidTax(s) + " * " + s.deductibleSql();
}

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

QString inputTax(const Sphere& s)
{
    return "MINVALUE(" + s.column("STEUER") + ", 0)";
}

QString deductibleInputTax(const Sphere& s)
{
    return inputTax(s) + " * " + s.deductibleSql();
}

/// A column of the spheres whose tax counts, or of those whose tax does not.
SphereSql onlyWhere(bool deductible, const char* column)
{
    return [=](const Sphere& s) {
        return s.column(column) + (deductible ? " * " + s.deductibleSql() : " * (1 - " + s.deductibleSql() + ')');
    };
}

QString netAmount(const Sphere& s)
{
    return '(' + amount(s) + " - " + onlyWhere(true, "STEUER")(s) + ')';
}

QString deductibleTax()
{
    return overSpheres(onlyWhere(true, "STEUER"));
}

QString deductibleShare()
{
    return overSpheres(onlyWhere(true, "ANTEIL"));
}

/// The share of the spheres liable to VAT, whatever the flat rate deducts.
QString liableShare()
{
    return overSpheres([](const Sphere& s) { return s.column("ANTEIL") + " * " + s.liableSql(); });
}

QString weighted(const PerSphere<int>& weights, const SphereSql& term)
{
    return overSpheres([&](const Sphere& s) { return weights[s.index()] != 0 ? term(s) : "0"; });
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

Sum taxAccounts(Sum sum, const QString& all, int account)
{
    return account == BookingSums::AllAccounts ? sum.where("S_KONTO_NR " + all) : sum.taxAccount(account);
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

Sum euer(int pVereinID, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().noInfo().counterFrom(200);
}

/// Bookings whose tax is output VAT. A purchase within the EU has its tax account among them, but is none; a sale on
/// the flat-rate account, or money paid back on one, is one.
QString withOutputVat()
{
    return QString("(S_KONTO_NR %1 AND NOT %2 OR S_KONTO_NR = %3 AND BETRAG <> 0 AND %4)")
        .arg(OutputTaxAccounts, SelfAssessed)
        .arg(Accounts::FlatRateInputVat)
        .arg(Accounts::isSaleSql());
}

/// Sales with VAT.
QString saleWithVat()
{
    return withOutputVat() + " AND S_PROZENT > 0 AND " + deductibleShare() + " > 0";
}

Sum taxable(Sum sum)
{
    return sum.where(saleWithVat());
}

QString taxFree()
{
    return "S_KONTO_NR + 0 IN (925, 0, -1) OR S_PROZENT = 0 OR " + liableShare() + " = 0";
}

/// Money coming in that is neither a sale with VAT nor free of it: money back on an expense, with its input VAT.
QString moneyBack()
{
    return "BETRAG > 0 AND NOT (" + taxFree() + ") AND NOT (" + saleWithVat() + ')';
}

Sum euerYearSum(BookingSums::EuerSum kind, int pVereinID, QDate from, QDate to, const std::vector<int>& except)
{
    Sum sum = euer(pVereinID, from, to).noneOf("G_KONTO_NR", except);
    switch (kind) {
    case BookingSums::EuerSum::Einnahme: return sum.income().where(accountExists("1 = 1"));
    case BookingSums::EuerSum::Betriebseinnahme:
        return sum.income().where(accountExists("1 = 1")).where("NOT (" + moneyBack() + ')');
    case BookingSums::EuerSum::SteuerFreiUmsatz: return sum.income().where(taxFree());
    case BookingSums::EuerSum::SteuerPflichtigNetto:
    case BookingSums::EuerSum::SteuerPflichtigSteuer: return taxable(sum);
    }
    return sum;
}

/// Gross and net receipts, gross and net expenses, and the input VAT paid.
QStringList euerAccountExpressions(const PerSphere<int>& weights)
{
    // Where the club assesses the VAT itself, the price is the expense, and there is no input VAT paid. A sphere whose
    // tax does not count keeps it: a receipt there is income with its VAT, as the VAT received counts it.
    const auto paidNet = [](const Sphere& s) { return '(' + amount(s) + " - " + paidDeductibleTax(s) + ')'; };
    const auto ofIncome = [&](const SphereSql& term) { return "IIF(BETRAG > 0, " + weighted(weights, term) + ", 0)"; };
    // Money paid back on a sale with VAT lowers the taxable receipts and the VAT received; it is no expense. Money back
    // on an expense lowers the expense and the input VAT paid.
    const auto ofExpense = [&](const SphereSql& term) {
        return "IIF(BETRAG < 0 AND NOT (" + saleWithVat() + ") OR " + moneyBack() + ", -(" + weighted(weights, term)
               + "), 0)";
    };
    return {ofIncome(amount), ofIncome(paidNet), ofExpense(amount), ofExpense(paidNet), ofExpense(paidDeductibleTax)};
}

QString euerYearSumTerm(BookingSums::EuerSum kind, const PerSphere<int>& weights)
{
    switch (kind) {
    case BookingSums::EuerSum::SteuerPflichtigNetto: return weighted(weights, netAmount);
    case BookingSums::EuerSum::SteuerPflichtigSteuer: return weighted(weights, onlyWhere(true, "STEUER"));
    default: return weighted(weights, amount);
    }
}

Sum listed(int pVereinID, const BookingSums::AccountLists& accounts, double percent)
{
    Sum sum = Sum(pVereinID)
                  .noInfo()
                  .oneOf("F_KONTO_NR", accounts.pFKontoNr)
                  .oneOf("G_KONTO_NR", accounts.pGKontoNr)
                  .oneOf("S_KONTO_NR", accounts.pSKontoNr);
    if (accounts.pFKontoNr.empty())
        sum.finance();
    if (percent >= 0)
        return sum.where("S_PROZENT = ?", {percent});
    return percent == BookingSums::RatesAboveZero ? sum.where("S_PROZENT > 0") : rate(sum, percent);
}

} // namespace

double BookingSums::getFinanzKontoSaldo(int pVereinID, int pKontoNummer)
{
    return Sum(pVereinID).where("F_KONTO_NR = ?", {pKontoNummer}).noInfo().of("BETRAG");
}

double BookingSums::getLineSaldo(int pVereinID, int pFKontoNr, int pID)
{
    return Sum(pVereinID).where("F_KONTO_NR = ? AND ID <= ?", {pFKontoNr, pID}).noInfo().of("BETRAG");
}

double BookingSums::getEinnahmeByKontoGroupID(int pVereinID, int pKontoGroupID, QDate from, QDate to)
{
    return BereichKontoEinnahme(pVereinID, pKontoGroupID, from, to, AllAccounts);
}

double BookingSums::getAusgabeByKontoGroupID(int pVereinID, int pKontoGroupID, QDate from, QDate to)
{
    return BereichKontoAusgabe(pVereinID, pKontoGroupID, from, to, AllAccounts);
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
    return counters(Sum(pVereinID).period(from, to).finance().noInfo(), 200, aKontoNr).of(positiveAmount, sphere);
}

double BookingSums::BereichAusgabe(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return counters(Sum(pVereinID).period(from, to).finance().noInfo(), 200, aKontoNr).of(negativeAmount, sphere);
}

double BookingSums::BereichZuteilenEinnahme(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return counters(Sum(pVereinID).period(from, to).finance().noInfo().income(), 600, aKontoNr).of(amount, sphere);
}

double BookingSums::BereichZuteilenAusgabe(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return counters(Sum(pVereinID).period(from, to).finance().noInfo().expense(), 600, aKontoNr).of(amount, sphere);
}

double BookingSums::BereichZuteilenAbzugfaehigVorsteuer(int pVereinID, int sphere, QDate from, QDate to, int aKontoNr)
{
    return counters(Sum(pVereinID).period(from, to).finance(), 600, aKontoNr).of(deductibleInputTax, sphere);
}

double BookingSums::getBereichEinnahme200to899(int pVereinID, int sphere, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().counterFrom(200).of(positiveAmount, sphere);
}

double BookingSums::getBereichEinnahme600to899(int pVereinID, int sphere, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().counterFrom(600).of(positiveAmount, sphere);
}

double BookingSums::getBereichAusgabe200to899(int pVereinID, int sphere, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().counterFrom(200).of(negativeAmount, sphere);
}

double BookingSums::getBereichAusgabe600to899(int pVereinID, int sphere, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().counterFrom(600).of(negativeAmount, sphere);
}

double BookingSums::getBereichAusgabeByGKontoNummer(int pVereinID, int sphere, QDate from, QDate to, int pGKontoNummer)
{
    return Sum(pVereinID).period(from, to).finance().counter(pGKontoNummer).of(negativeAmount, sphere);
}

double BookingSums::getBereichAbzugfaehigVSteuer600to899(int pVereinID, int sphere, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().counterFrom(600).of(
        sphereByNumber(sphere).letter == 'I' ? inputTax : deductibleInputTax, sphere);
}

double BookingSums::getBereichAbzugfaehigVSteuerByGKontoNummer(int pVereinID, int sphere, QDate from, QDate to,
                                                               int pGKontoNummer)
{
    return Sum(pVereinID).period(from, to).finance().counter(pGKontoNummer).of(deductibleInputTax, sphere);
}

double BookingSums::BereichBruttoSteuerVonSKontoUndSPozent(int pVereinID, int sphere, int aKontoNr, double aPozent,
                                                           QDate from, QDate to, bool isUSteuer, bool isFrei)
{
    return ratePair(Sum(pVereinID).period(from, to).finance().noInfo().taxAccount(aKontoNr), aPozent)
        .of(onlyWhere(!isFrei, isUSteuer ? "STEUER" : "BETRAG"), sphere);
}

double BookingSums::getBereichAbzugfaehigUSteuerBySKontoNummerUndSProzent(int pVereinID, int sphere, int pSKontoNummer,
                                                                          double pProzent, QDate from, QDate to)
{
    return ratePair(Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNummer), pProzent)
        .of(onlyWhere(true, "STEUER"), sphere);
}

double BookingSums::getBereichNichtAbzugfaehigUSteuerBySKontoNummerUndSProzent(int pVereinID, int sphere,
                                                                               int pSKontoNummer, double pProzent,
                                                                               QDate from, QDate to)
{
    return ratePair(Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNummer), pProzent)
        .of(onlyWhere(false, "STEUER"), sphere);
}

double BookingSums::getBereichBetragBySKontoNummerUndSProzent(int pVereinID, int sphere, int pSKontoNummer,
                                                              double pProzent, QDate from, QDate to)
{
    return ratePair(Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNummer), pProzent).of(amount, sphere);
}

double BookingSums::BetragVonSKontoNr(int pVereinID, int aSKontoNr, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().taxAccount(aSKontoNr).of("BETRAG");
}

double BookingSums::getBetragBySKontoNummer(int pVereinID, int pSKontoNr, QDate from, QDate to)
{
    return BetragVonSKontoNr(pVereinID, pSKontoNr, from, to);
}

double BookingSums::getSteuerVonSKontoNr(int pVereinID, int pSKontoNr, QDate from, QDate to)
{
    return Sum(pVereinID).period(from, to).finance().taxAccount(pSKontoNr).of("S_BETRAG");
}

double BookingSums::AbzugsfaehigVorsteuerVonSKontoNr(int pVereinID, int aSKontoNr, QDate from, QDate to)
{
    return taxAccounts(Sum(pVereinID).period(from, to).finance(), "BETWEEN 930 AND 938 AND S_KONTO_NR <> 933",
                       aSKontoNr)
        .of(deductibleTax());
}

double BookingSums::getAbzugsfaehigVorsteuerVonSKontoNr(int pVereinID, int pSKontoNr, QDate from, QDate to)
{
    return AbzugsfaehigVorsteuerVonSKontoNr(pVereinID, pSKontoNr, from, to);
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
                                                         QDate to, const std::vector<int>& pGKontoNr)
{
    return turnover(taxAccounts(Sum(pVereinID)
                                    .period(from, to)
                                    .finance()
                                    .noInfo()
                                    .where("G_KONTO_NR + 0 > 199")
                                    .oneOf("G_KONTO_NR", pGKontoNr),
                                OutputTaxAccounts, aSKontoNr)
                        .where("S_PROZENT <> 0"),
                    aSPozent, deductibleTax());
}

BookingSums::Turnover BookingSums::getSteuerPflichtigUmsatzBySKontoNummer(int pVereinID, int pSKontoNr,
                                                                          double pSProzent, QDate from, QDate to)
{
    return turnover(taxAccounts(Sum(pVereinID).period(from, to).finance(),
                                "BETWEEN 910 AND 929 AND S_KONTO_NR NOT IN (915, 924, 925)", pSKontoNr)
                        .where("S_PROZENT <> 0"),
                    pSProzent, deductibleTax());
}

BookingSums::Turnover BookingSums::getInnergemeinschaftErwerbeBySKontoNummer(int pVereinID, int pSKontoNr,
                                                                             double pSProzent, QDate from, QDate to,
                                                                             bool pMitAbzug)
{
    Sum sum = taxAccounts(Sum(pVereinID).period(from, to).finance(), "IN (913, 914, 915)", pSKontoNr);
    if (pMitAbzug)
        sum.where("MIT_VST_ABZUG = 1");
    if (pSProzent == 0)
        sum.where("S_PROZENT = 0");
    return turnover(sum, pSProzent, "S_BETRAG");
}

BookingSums::Turnover BookingSums::InnergemeinschaftErwerbe(int pVereinID, double aSPozent, QDate from, QDate to,
                                                            bool aMitAbzug)
{
    return getInnergemeinschaftErwerbeBySKontoNummer(pVereinID, 915, aSPozent, from, to, aMitAbzug);
}

BookingSums::Turnover BookingSums::FlatRateSales(int pVereinID, double aSPozent, QDate from, QDate to)
{
    // The information booking that carries the flat-rate input VAT repeats the sale's base.
    Sum sales =
        rate(Sum(pVereinID).period(from, to).finance().noInfo().taxAccount(Accounts::FlatRateInputVat), aSPozent);
    sales.where("S_PROZENT <> 0");
    return {sales.of("BEMESSUNGS_GRUNDLAGE"), sales.of("UST_BETRAG")};
}

double BookingSums::SteuerFreiUmsatz(int pVereinID, QDate from, QDate to)
{
    return taxAccounts(Sum(pVereinID).period(from, to).finance().noInfo().where("G_KONTO_NR + 0 > 199"),
                       OutputTaxAccounts, AllAccounts)
        .of("IIF(S_PROZENT = 0, BETRAG, " + overSpheres(onlyWhere(false, "BETRAG")) + ')');
}

double BookingSums::getSteuerFreiUmsatz(int pVereinID, QDate from, QDate to)
{
    const auto exempt = [](const Sphere& s) { return s.letter == 'I' ? amount(s) : onlyWhere(false, "BETRAG")(s); };
    return Sum(pVereinID)
        .period(from, to)
        .finance()
        .where("S_KONTO_NR BETWEEN 910 AND 929")
        .of("IIF(S_KONTO_NR = 925, BETRAG, " + overSpheres(exempt) + ')');
}

double BookingSums::getEUEREinnahme(int pVereinID, QDate from, QDate to, const PerSphere<int>& weights)
{
    return getEUERSumme(EuerSum::Einnahme, pVereinID, from, to, weights);
}

double BookingSums::getEUERSteuerFreiUmsatz(int pVereinID, QDate from, QDate to, const PerSphere<int>& weights)
{
    return getEUERSumme(EuerSum::SteuerFreiUmsatz, pVereinID, from, to, weights);
}

double BookingSums::getEUERSteuerPflichtigNetto(int pVereinID, QDate from, QDate to, const PerSphere<int>& weights)
{
    return getEUERSumme(EuerSum::SteuerPflichtigNetto, pVereinID, from, to, weights);
}

double BookingSums::getEUERSteuerPflichtigSteuer(int pVereinID, QDate from, QDate to, const PerSphere<int>& weights)
{
    return getEUERSumme(EuerSum::SteuerPflichtigSteuer, pVereinID, from, to, weights);
}

double BookingSums::getEUERSumme(EuerSum kind, int pVereinID, QDate from, QDate to, const PerSphere<int>& weights,
                                 const std::vector<int>& except)
{
    return euerYearSum(kind, pVereinID, from, to, except).of(euerYearSumTerm(kind, weights));
}

std::map<int, double> BookingSums::getEUERAnteile(EuerSum kind, int pVereinID, QDate from, QDate to,
                                                  const PerSphere<int>& weights, const std::vector<int>& except)
{
    std::map<int, double> bookings;
    for (const auto& [id, sums] :
         euerYearSum(kind, pVereinID, from, to, except).groupedBy("ID", {euerYearSumTerm(kind, weights)}))
        bookings[id] = sums.front();
    return bookings;
}

bool BookingSums::hasOutputVat(int pVereinID, QDate from, QDate to)
{
    return euer(pVereinID, from, to).where(withOutputVat() + " AND S_BETRAG <> 0").of("1") > 0;
}

double BookingSums::getEUERSteuerPflichtigUmsatz(int pVereinID, QDate from, QDate to, const PerSphere<int>& weights)
{
    return euer(pVereinID, from, to)
        .income()
        .where("S_PROZENT > 0 AND " + deductibleShare() + " > 0")
        .of(weighted(weights, amount));
}

double BookingSums::getEUERSteuerFreiUmsatz(int pVereinID, const std::vector<int>& pGKontoListe, QDate from, QDate to,
                                            const PerSphere<int>& weights)
{
    return taxAccounts(Sum(pVereinID).period(from, to).finance().noInfo().oneOf("G_KONTO_NR", pGKontoListe),
                       OutputTaxAccounts, AllAccounts)
        .where("S_PROZENT = 0 OR " + deductibleShare() + " = 0")
        .of(weighted(weights, amount));
}

double BookingSums::getEUERSteuerPflichtigNetto(int pVereinID, const std::vector<int>& pGKontoListe, QDate from,
                                                QDate to, const PerSphere<int>& weights)
{
    return taxable(Sum(pVereinID).period(from, to).finance().noInfo().oneOf("G_KONTO_NR", pGKontoListe))
        .of(weighted(weights, netAmount));
}

std::map<int, BookingSums::EuerBookingSums> BookingSums::getEUERBuchungSummen(int pVereinID,
                                                                              const PerSphere<int>& weights)
{
    std::map<int, EuerBookingSums> bookings;
    for (const auto& [id, sums] :
         Sum(pVereinID).noInfo().groupedBy("ID", QStringList{"G_KONTO_NR"} + euerAccountExpressions(weights)))
        bookings[id] = {static_cast<int>(sums[0]), {sums[1], sums[2], sums[3], sums[4], sums[5]}};
    return bookings;
}

std::map<int, BookingSums::EuerAccountSums> BookingSums::getEUERKontoSummen(int pVereinID,
                                                                            const PerSphere<int>& weights)
{
    std::map<int, EuerAccountSums> accounts;
    for (const auto& [number, sums] : Sum(pVereinID).noInfo().groupedBy("G_KONTO_NR", euerAccountExpressions(weights)))
        accounts[number] = {sums[0], sums[1], sums[2], sums[3], sums[4]};
    return accounts;
}

double BookingSums::getEinnahmeBrutto(int pVereinID, const AccountLists& accounts, double pProzent, QDate from,
                                      QDate to)
{
    return listed(pVereinID, accounts, pProzent).period(from, to).income().of("BETRAG");
}

double BookingSums::getEinnahmeNetto(int pVereinID, const AccountLists& accounts, double pProzent, QDate from, QDate to)
{
    return listed(pVereinID, accounts, pProzent).period(from, to).income().of("BETRAG - " + deductibleTax());
}

double BookingSums::getAusgabeBrutto(int pVereinID, const AccountLists& accounts, double pProzent, QDate from, QDate to)
{
    return listed(pVereinID, accounts, pProzent).period(from, to).expense().of("BETRAG");
}

double BookingSums::getAusgabeNetto(int pVereinID, const AccountLists& accounts, double pProzent, QDate from, QDate to)
{
    return listed(pVereinID, accounts, pProzent).period(from, to).expense().of("BETRAG - " + deductibleTax());
}
