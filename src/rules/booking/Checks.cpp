/*
 * Judges a booking against the chart of accounts and the tax account rules, and words what it
 * finds in German without changing the booking. The checks of the counter account and the tax
 * account return lists of findings, each with a remedy, a short hint and the full question. The
 * remaining checks return a plain text that is empty when nothing is wrong. Both list checks
 * settle first whether the account exists, and the tax check passes on through caution, rate and
 * VAT ID.
 */
#include "rules/booking/Checks.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Buchung.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/TaxAccounts.h"

namespace {

const QString CorrectShares = "\rBitte berichtigen Sie die Verteilungsprozente!";
// Carries no line breaks of its own, unlike its two neighbours: the callers put one or two in
// front, depending on the hint before it.
const QString ChooseFromChart = "Wollen Sie das Konto aus dem Kontenplan auswählen?";
const QString SaveAnyway = "\r\rWollen Sie diese Buchung speichern?";

/// A finding whose question begins with its hint.
Finding finding(Finding::Remedy remedy, const QString& hint, const QString& ending)
{
    // With an empty ending, hint and question are the same text, as the plain messages need it.
    return {remedy, hint, hint + ending};
}

QString doesNotExist(int number)
{
    return QString("Das Konto \"%1\" existiert noch nicht.").arg(number);
}

// Inventory and the opening balance account are named beside the range, so they count wherever
// they lie. The opening balance account passes here and is refused later by checkCounterAccount,
// unless the booking is a stored opening.
bool isCounterAccount(int number)
{
    return AccountRange{Accounts::Financial.first, Accounts::HighestBookable}.contains(number)
           || number == Accounts::Inventory || number == Accounts::OpeningBalance;
}

// Expects a counter account that is a financial one and exists. Both findings can come together,
// the unopened account first.
std::vector<Finding> checkTransfer(const BuchungDTO& booking, const KontoDTO& account)
{
    std::vector<Finding> findings;
    // A status that is not empty is taken to mean that the account has not been opened yet.
    if (!account.Status.isEmpty())
        findings.push_back(finding(Finding::OpenCounterAccount,
                                   QString("Das Finanzkonto \"%1\" ist noch nicht eröffnet.").arg(account.Nummer),
                                   "\r\rWollen Sie das Konto eröffnen ?"));
    // The generated other side swaps the two accounts and negates the amount. With the same
    // account on both sides, 100 and -100 would land on it and cancel out.
    if (booking.GKontoNr == booking.FKontoNr)
        findings.push_back(finding(Finding::CorrectCounterAccount,
                                   "Als Finanzkonto und Gegenkonto ist das selbe Konto eingegeben. \r"
                                   "Eine solche Buchung kann nicht durchgeführt werden.",
                                   " Bitte korrigieren Sie Ihre Eingabe"));
    return findings;
}

Finding invalidTaxAccount(const BuchungDTO& booking)
{
    // The kind of account that the program would have proposed.
    const bool expense = takesInputVatAccount(booking);
    // The three texts go in with one call, and %3 is filled in both places. For an expense this
    // gives "VSt", "Vorsteuerkonten" and "Vorsteuererstattung", otherwise "USt" and the words with
    // "Umsatzsteuer".
    return finding(
        Finding::ChooseTaxAccount,
        QString("\"%1\" ist kein gültiges %2 Konto!\r\rÜber die %3konten wird die %3erstattung berechnet.\r"
                "Bitte verwenden Sie möglichst das vom Programm vorgeschlagene Konto.")
            .arg(QString::number(booking.SKontoNR), expense ? "VSt" : "USt", expense ? "Vorsteuer" : "Umsatzsteuer"),
        "\r\r" + ChooseFromChart);
}

const QString FlatRateOnly = "Das Umsatz- und Vorsteuerkonto 935 darf nur bei Pauschalierung der Vorsteuer \r"
                             "nach §23 und § 23a UStG angewandt werden.";

// Gives at most one finding, since a tax account has a single caution. Where the caution depends
// on the trade, both must match: an account marked for a sale paid back stays silent on an
// ordinary sale.
std::optional<Finding> cautionFor(const BuchungDTO& booking)
{
    const TaxAccount::Caution caution = taxAccount(booking.SKontoNR).caution;
    const Accounts::Trade trade = tradeOf(booking);
    if (caution == TaxAccount::VatRefund && trade == Accounts::Trade::SalePaidBack)
        return finding(Finding::Confirm,
                       "Achtung:  Änderungen in der Umsatz- Vorsteuerberechnung!!!\r\r"
                       "Mit dieser Buchung verändern Sie die Umsatz- bzw. Vorsteuerberechnung.\r"
                       "Überprüfen Sie die Änderungen!!\r"
                       "Sollten Sie nicht Sicher sein, besprechen Sie die Änderungen mit Ihrem Steuerberater \r"
                       "oder mit dem Finanzamt.",
                       SaveAnyway);
    if (caution == TaxAccount::InputDoubt && trade == Accounts::Trade::Purchase)
        return finding(Finding::Confirm,
                       "Achtung  - Bitte prüfen Sie hier den Vorsteuerabzug!!!\r\r"
                       "Bei bestimmten - im Gesetz genannten Umsätzen - ist hier zusätzlich ein Vorsteuerabzug \r"
                       "möglich oder nicht möglich.\r"
                       "Besprechen Sie die Vorsterabzugmölichkeit mit Ihrem Steuerberater oder mit Ihrem Finanzamt.\r\r"
                       "Die im Fenster rechts stehenden Zahlen werden in die Umsatzsteuervoranmeldung übernommen.",
                       SaveAnyway);
    // Money back for a purchase that its tax account makes one. Where the counter account does, the window has said
    // so when the booking became one. Under the flat rate no input VAT was deducted, so none is corrected.
    if (caution == TaxAccount::InputRefund && trade == Accounts::Trade::PurchaseRefunded
        && tradeBeforeTaxAccount(booking) != trade) {
        const QString correction = deductsNoInputVat(booking)
                                       ? QString()
                                       : "\r\rAchtung  - Berichtigung des Vorsteuerabzuges!!!\r\r"
                                         "Mit dieser Buchung berichtigen Sie den Vorsteuerabzug zu Ihren Ungunsten.\r"
                                         "Besprechen Sie die Vorsteuerberichtigung mit Ihrem Steuerberater oder mit\r"
                                         "Ihrem Finanzamt";
        // Built without finding(), because the question opens with the refund notice and not with
        // the hint. The mark on the field stays short that way.
        return Finding{Finding::Confirm,
                       QString("\"%1\" ist gerade als Vorsteuerberichtigungskonto verwendet!").arg(booking.SKontoNR),
                       refundNotice(booking) + correction + SaveAnyway};
    }
    // Beside the flat rate the account would claim an input VAT that the club has no right to.
    if (caution == TaxAccount::FlatNotice && booking.IsPauschal != 1)
        return finding(Finding::ChooseTaxAccount, FlatRateOnly, "\r\r" + ChooseFromChart);
    // Reached only under the flat rate, since the branch above has returned for every other
    // booking on such an account. Swapping the two would let a booking without the flat rate
    // through with a mere "OK".
    if (caution == TaxAccount::FlatNotice)
        return finding(Finding::Acknowledge,
                       FlatRateOnly
                           + "\r\rDie Pauschalierung nach §23 und §23a UStG muss beim Finanzamt gesondert\r"
                             "beantragt werden und muss mindestens 5 Jahre durchgeführt werden.",
                       {});
    if (caution == TaxAccount::Invalid)
        return invalidTaxAccount(booking);
    return {};
}

// Called when taxAccountForRate leads from this account to a different one for the given rate. The
// fixed rate is looked at first, because there the rate must change, while in the other case the
// message can name a better account.
Finding wrongRate(int number, double percent)
{
    // A fixed rate is set again by every computation, so a booking on 911 cannot keep 19 %. An account for other
    // rates would keep 7 or 19 %, which belong on their own account and field of the return.
    constexpr int Tolerant = 911;
    const TaxAccount::Rate rate = taxAccount(number).rate;
    // The wording is the same for both remedies; the remedy alone tells the window whether "Nein"
    // may still save.
    if (rate.kind == TaxAccount::Rate::Fixed)
        return finding(number == Tolerant ? Finding::ChangeRateOrKeep : Finding::ChangeRate,
                       "Bitte beachten!\r\r"
                           + QString("Bei Buchungen auf \"%1\" darf der Steuersatz nur %2% betragen!")
                                 .arg(number)
                                 .arg(rate.percent),
                       "\r\rWollen Sie das Steuersatz ändern?");
    // The account for %2 comes from the same lookup that sent checkTaxAccount here, so it differs
    // from the account in %3.
    return finding(Finding::ChangeRate,
                   "Bitte beachten!\r\rAuf Konto " + QString::number(number)
                       + " sind Buchungen mit 7%  und 19% nicht möglich!\r"
                       + QString("Ein Steuersatz von %1 % gehört auf das Konto %2, das Konto %3 ist für andere "
                                 "Steuersätze.")
                             .arg(formatGeneral(percent))
                             .arg(taxAccountForRate(number, percent))
                             .arg(number),
                   "\r\rWollen Sie das Steuersatz ändern?");
}

} // namespace

bool accountExists(const std::optional<KontoDTO>& account)
{
    // An account with number 0 counts as none. The test for a value comes first, as the other two
    // read the account.
    return account && account->Nummer != 0 && !BuchungBO::getInstance().isFreeNumber(*account);
}

std::vector<Finding> checkCounterAccount(const BuchungDTO& booking, const std::optional<KontoDTO>& account,
                                         bool isStoredOpening)
{
    const int number = booking.GKontoNr;
    // No account has that number: the field was left empty.
    if (number == 0)
        return {finding(Finding::CorrectCounterAccount, "Feld Gegenkonto darf nicht leer sein ", {})};
    // Must stay ahead of the transfer check, which dereferences the account. A missing number is
    // therefore offered for creation before its kind is looked at.
    if (!accountExists(account))
        return {finding(Finding::CreateCounterAccount, doesNotExist(number), "\r\rSoll das Konto angelegt werden?")};
    if (!isCounterAccount(number))
        return {finding(Finding::ChooseCounterAccount, QString("\"%1\" ist kein gültiges Konto.").arg(number),
                        '\r' + ChooseFromChart)};
    if (Accounts::Financial.contains(number))
        return checkTransfer(booking, *account);
    // A stored opening booking may keep this account, so that it can be saved again; entering the
    // account by hand is refused.
    if (number == Accounts::OpeningBalance && !isStoredOpening)
        return {finding(Finding::ChooseCounterAccount, "Das Konto 999 kann nicht manuell bebucht werden",
                        "\rWollen Sie ein Konto aus dem Kontenplan auswählen?")};
    return {};
}

std::vector<Finding> checkTaxAccount(const BuchungDTO& booking, const std::optional<KontoDTO>& account)
{
    const int number = booking.SKontoNR;
    // Leaves before the rate is tested, so a booking without tax gets no finding about its
    // percentage or its VAT ID here.
    if (number == Accounts::NoTax || number == Accounts::TaxExcluded)
        return {};
    if (!accountExists(account))
        return {finding(Finding::ChooseTaxAccount, doesNotExist(number), "\r\r" + ChooseFromChart)};

    // From here on the findings add up: one booking can get a caution, a rate finding and the
    // missing VAT ID, in that order.
    std::vector<Finding> findings;
    if (const std::optional<Finding> caution = cautionFor(booking))
        findings.push_back(*caution);
    // A rate out of range gets this finding alone. 119 % has to be corrected first, so no account
    // is looked up for it; a rate within range is then compared with the account it belongs on.
    if (const QString refusal = checkRate(booking.SProzent); !refusal.isEmpty())
        findings.push_back(finding(Finding::CorrectRate, refusal, "\rBitte korrigieren Sie Ihre Eingabe."));
    else if (taxAccountForRate(number, booking.SProzent) != number)
        findings.push_back(wrongRate(number, booking.SProzent));
    // Blanks alone count as an empty VAT ID.
    if (number == Accounts::IntraCommunitySupply && booking.UstIdNr.trimmed().isEmpty())
        findings.push_back(finding(Finding::EnterVatId, "USt ID Nr. darf nicht leer sein!",
                                   "\r\rWollen Sie die USt ID Nr. eintragen? "));
    return findings;
}

QString refundNotice(const BuchungDTO& booking)
{
    // Under the flat rate no input VAT was deducted on the purchase, so the money back takes none along; being no
    // sale, it adds nothing to the flat-rate input VAT either. On an expense account a tax account of turnover would
    // still make it a sale; elsewhere its tax account of input VAT makes it money back.
    const bool flatRate = booking.IsPauschal == 1;
    // The counter account decides before the tax account: on an expense account the notice names
    // that one, even if the tax account is one of input VAT.
    if (Accounts::isExpense(booking.GKontoNr))
        return QString("Sie buchen eine Einnahme auf das Ausgabenkonto \"%1\".\r\rDie Buchung gilt als Erstattung: %2")
            .arg(booking.GKontoNr)
            .arg(flatRate ? "sie mindert die Ausgabe. Ohne Umsatzsteuerkonto ist sie kein Umsatz und ergibt keine "
                            "pauschale Vorsteuer."
                          : "sie mindert die Ausgabe und die Vorsteuer, die darauf gezogen wurde. Ohne "
                            "Umsatzsteuerkonto wird sie nicht als Umsatz versteuert.");
    return QString("Sie buchen eine Einnahme mit dem Vorsteuerkonto \"%1\".\r\rDie Buchung gilt als Erstattung auf "
                   "einen Einkauf: %2")
        .arg(booking.SKontoNR)
        .arg(flatRate ? "sie ist kein Umsatz und ergibt keine pauschale Vorsteuer."
                      : "sie mindert die Vorsteuer, die darauf gezogen wurde. Sie wird nicht als Umsatz versteuert.");
}

QString checkBelegNr(const BuchungDTO& booking)
{
    // Receipt number 0 is accepted; only negative ones are refused.
    if (booking.BelegNr >= 0)
        return {};
    return "Die von Ihnen eingegebene Belegnummer ist nicht gültig. \rBitte korrigieren Sie Ihre Eingabe.";
}

QString checkYear(const BuchungDTO& booking, int pRegisterJahr)
{
    if (booking.Datum.year() == pRegisterJahr)
        return {};
    return "Das von Ihnen eingegebene Datum liegt nicht im aktuellen Jahr. \rBitte korrigieren Sie Ihre Eingabe.";
}

QString checkInventarBuchung(const BuchungDTO& booking, const std::optional<BuchungDTO>& stored)
{
    // A new booking, or one that moves to or from the inventory account, has no earlier asset
    // amount to compare with, so its sign is free.
    const bool staysAsset =
        stored && stored->GKontoNr == Accounts::Inventory && booking.GKontoNr == Accounts::Inventory;
    // The product is negative only when the signs differ: -500 changed to 300 is refused, -500
    // changed to -700 passes. An amount of 0 on either side passes too.
    if (!staysAsset || booking.Betrag * stored->Betrag >= 0)
        return {};
    return "Eine Inventarzukaufsbuchung darf nicht zu einer Inventarverkaufsbuchung geaendert werden!\r"
           "Wollen Sie den alten Betrag wieder zurücksetzen? ";
}

QString checkAnteile(const BuchungDTO& booking)
{
    // Opening balances are exempt, even when their shares do not add up to 100.
    const bool hasShares = isSplit(booking) && booking.GKontoNr != Accounts::OpeningBalance;
    return hasShares ? checkShares(sharesOf(booking)) : QString();
}

QString checkRate(double percent)
{
    // Both limits are allowed and compared in cents: 0 and 100 pass, 100.01 does not.
    if (compareCents(percent, 0) >= 0 && compareCents(percent, 100) <= 0)
        return {};
    return QString("Der Steuersatz %1 % liegt nicht zwischen 0 und 100 %!").arg(formatGeneral(percent));
}

QString checkShares(const Shares& shares)
{
    // Tested before the sum, because shares such as 120 and -20 add up to 100 and would pass
    // there.
    if (std::ranges::min(shares) < 0)
        return " Die prozentuale Verteilung in die Bereiche I-V-Z-W darf nicht kleiner als 0! " + CorrectShares;
    // Compared in cents, so tiny remainders of floating-point addition do not matter. Three shares
    // of 33.33 leave 0.01 undistributed and are refused.
    return isZeroCents(undistributed(shares)) ? QString() : SharesNot100 + CorrectShares;
}
