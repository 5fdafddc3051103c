/*
 * Creates and deletes donors and donation receipts, keeps a receipt in step with the booking it
 * confirms, and tests what a receipt has to state. The check functions answer with an empty string
 * when there is no objection and otherwise with the German text for the user. followBooking copies
 * a booking's values into a receipt, and asBooked runs it on a copy against the stored booking.
 * Both change the receipt only in memory, so storing it is left to the caller. Deletions that
 * touch two records run in one transaction.
 */
#include "rules/Donations.h"

#include "base/QIRUtils.h"
#include "domain/Accounts.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Spend.h"
#include "rules/BO_Verein.h"

namespace {

// Puts the donor's ID behind the year: 2013 and ID 12 give 201300012. The ID has five digits of
// room; a larger one would carry into the year.
constexpr int DonorNumbersPerYear = 100000;

// A receipt's columns are shorter than some of the master data that are copied into them.
constexpr int NameLength = 100;
constexpr int TaxNumberLength = 15;

/// § 63 Abs. 5 AO: how long a notice carries receipts after it was issued.
constexpr int NoticeYears = 5;
// The shorter term, for a receipt that rests on a determination under § 60a AO (Foerderung2).
constexpr int DeterminationYears = 3;

/// The receipt prints the amount without its sign, and so do its words.
QString wordsOfAmount(double amount)
{
    return AmountInWords(std::abs(amount));
}

/// Words that spell out the amount as this program does were filled in, not typed.
bool typedByUser(const QString& words, double amount)
{
    // Compares with the words of the amount passed in, so it has to be asked while the receipt
    // still holds the amount the words were written for. Empty words count as not typed, since
    // wordsOf derives them.
    return !words.isEmpty() && words != wordsOfAmount(amount);
}

bool isEmptyDate(QDate date)
{
    // A missing date comes either as an invalid QDate or as ZeroDate; both count as empty.
    return !date.isValid() || date == ZeroDate;
}

/// "a, b und c"
QString listed(QStringList parts)
{
    // takeLast needs at least one element: both callers return earlier when nothing is missing. A
    // single part comes back alone, without "und".
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(", ") + " und " + last;
}

/// What a receipt joining a booking on that account is made for.
struct KindOfAccount {
    // Compared with the booking's GKontoNr.
    int account;
    DonationKind kind;
    /// 0: the gift is a waiver of reimbursement.
    int erstattung;
};
// An account that is not in this table leaves the kind and Erstattung of the receipt as they are.
constexpr KindOfAccount KindsOfAccounts[] = {
    {Accounts::GiftsInKind, DonationInKind, 1},
    {Accounts::WaivedReimbursement, MoneyDonation, 0},
};

} // namespace

sql::Query donorQuery(int pVereinID, std::optional<int> pSpenderID, MissingAddress missing)
{
    // Only the fixed join word is put into the text itself. The values go through placeholders, so
    // params has to keep the order of the question marks: club first, then donor.
    sql::Query query{QString("SELECT S.*, A.STRASSE, A.HAUSENUMMER, A.HAUSENUMMER_ZUSATZ, A.PLZ, A.ORT, "
                             "A.TELEFON_VORWAHL, A.TELEFON_NUMMER, A.FAX_VORWAHL, A.FAX_NUMMER, A.EMAIL "
                             "FROM SPENDER S %1 ADRESSE A ON A.VEREIN_ID = S.VEREIN_ID AND A.ID = S.ADRESSE_ID "
                             "WHERE S.VEREIN_ID = ?")
                         .arg(missing == MissingAddress::Listed ? "LEFT JOIN" : "JOIN"),
                     {pVereinID}};
    if (pSpenderID) {
        query.text += " AND S.ID = ?";
        query.params.push_back(*pSpenderID);
    }
    // The ID comes last so that donors with the same name and street still have a definite order.
    query.text += " ORDER BY S.NAME COLLATE UNICODE, S.VORNAME COLLATE UNICODE, A.STRASSE, S.ID";
    return query;
}

SpenderDTO newDonor(const VereinDTO& club)
{
    // Drawn once and kept, because ID and SpenderNr must contain the same number.
    const int id = SpendBO::getInstance().getNextSpenderID(club.ID);
    return {.ID = id,
            .SpenderNr = club.RegisterJahr * DonorNumbersPerYear + id,
            .AdresseID = VereinBO::getInstance().getAdresseID(club.ID),
            .VereinID = club.ID};
}

bool deleteDonor(int pVereinID, int pSpenderID)
{
    SpendBO& donations = SpendBO::getInstance();
    // Checked before anything is touched, so a refusal leaves donor and address as they were.
    if (!donations.getSpendQuittungListe(pVereinID, pSpenderID).empty())
        return false;
    sql::Transaction transaction(database());
    // The address goes first because its ID is read from the donor's record, which must still
    // exist for that. If the donor is not found, value() throws before either deletion has begun.
    VereinBO::getInstance().deleteAdresse(pVereinID, donations.getSpender(pVereinID, pSpenderID).value().AdresseID);
    donations.deleteSpender(pVereinID, pSpenderID);
    transaction.commit();
    return true;
}

// Copies the club's data by value, cut to the column lengths, so later changes to the master data
// do not reach this receipt. Foerderung1 starts ticked, which makes checkExemptionFields ask for
// tax office, tax number, notice and purpose. Amount and words are not set here, and the first day
// stands as date until followBooking brings the booking's.
SpendQuittungDTO newReceipt(const VereinDTO& club)
{
    const VorsitzendeDTO& chair = club.Vorsetzende;
    const StammdatenDTO& data = club.Stammdaten;
    return {.ID = SpendBO::getInstance().getNextSpendQuittungID(club.ID),
            .SpendArt = MoneyDonation,
            .Datum = club.firstDay(),
            .VereinName = club.Name.left(NameLength),
            .Vorsitzende = QString(chair.NameVorsatz + ' ' + chair.Vorname + ' ' + chair.Name).left(NameLength),
            .Steuernummer = data.SteuerNummer.left(TaxNumberLength),
            .Finanzamt = club.Finanzamt.Bezeichnung.left(NameLength),
            .FreistellungErstelltAm = data.FreistellungErstelltAm,
            .FreistellungGueltigtAb = data.FreistellungGueltigtAb,
            .FreistellungGueltigtFor = data.FreistellungGueltigtFor.left(NameLength),
            .Foerderung1 = 1,
            .Foerderung3 = 1,
            .Erstattung = 1,
            .Bemerkung = data.Vereinszweck,
            .SpenderID = NoLink,
            .BuchungID = NoLink,
            .VereinID = club.ID};
}

void deleteReceipt(int pVereinID, int pSpendQuittungID)
{
    SpendBO& donations = SpendBO::getInstance();
    BuchungBO& journal = BuchungBO::getInstance();
    sql::Transaction transaction(database());
    // Read before the receipt is deleted, as only the receipt leads to its booking here.
    const int bookingID = donations.getSpendQuittung(pVereinID, pSpendQuittungID).value().BuchungID;
    // The link is cleared only if the booking points back to this very receipt. A booking that
    // carries the number of another receipt keeps it.
    if (auto booking = journal.getBuchung(pVereinID, bookingID);
        booking && booking->SpendenQuittungID == pSpendQuittungID) {
        booking->SpendenQuittungID = NoLink;
        journal.updateBuchung(*booking);
    }
    donations.deleteSpendQuittung(pVereinID, pSpendQuittungID);
    transaction.commit();
}

QString wordsOf(const SpendQuittungDTO& receipt)
{
    // Stored words win without being compared with the amount; keeping them true is the task of
    // wordsAfter.
    return receipt.Buchstaben.isEmpty() ? wordsOfAmount(receipt.Betrag) : receipt.Buchstaben;
}

QString wordsAfter(const QString& words, double before, double amount)
{
    // Compared in cents, so a difference below a cent does not replace words the user typed. Empty
    // words stay empty while the amount does.
    return sameCents(before, amount) ? words : wordsOfAmount(amount);
}

QString followBooking(SpendQuittungDTO& receipt, const BuchungDTO& booking)
{
    // The kind is proposed only when the receipt joins another booking. Following the same booking
    // again keeps a kind that was changed since.
    if (receipt.BuchungID != booking.ID) {
        for (const KindOfAccount& proposal : KindsOfAccounts) {
            if (proposal.account == booking.GKontoNr) {
                receipt.SpendArt = proposal.kind;
                receipt.Erstattung = proposal.erstattung;
            }
        }
    }
    // Has to be settled before the lines below overwrite words and amount, because it needs both
    // old values. Words typed for 250 € are outdated when the booking says 300 €; generated words
    // are replaced without a notice.
    const bool typedWordsOutdated =
        typedByUser(receipt.Buchstaben, receipt.Betrag) && !sameCents(receipt.Betrag, booking.Betrag);
    // Must run before Betrag is assigned: with the new amount already in place, before and after
    // would be equal and the old words would stay.
    receipt.Buchstaben = wordsAfter(receipt.Buchstaben, receipt.Betrag, booking.Betrag);
    receipt.BuchungID = booking.ID;
    receipt.Betrag = booking.Betrag;
    receipt.Datum = booking.Datum;
    if (!typedWordsOutdated)
        return {};
    return "Der Betrag der Spendenquittung hat sich geändert.\r"
           "Der Betrag in Buchstaben ist neu eingetragen. Bitte prüfen Sie ihn in der Spendenquittung.";
}

QString describeBooking(const BuchungDTO& booking)
{
    return QString("Beleg Nr. %1 vom %2 über %3 €")
        .arg(booking.BelegNr)
        .arg(formatDate(booking.Datum), formatAmount(booking.Betrag));
}

std::optional<BuchungDTO> bookingOf(const SpendQuittungDTO& receipt)
{
    // An empty result therefore means either that the receipt has no link or that no booking was
    // found for it.
    if (receipt.BuchungID == NoLink)
        return {};
    return BuchungBO::getInstance().getBuchung(receipt.VereinID, receipt.BuchungID);
}

SpendQuittungDTO asBooked(SpendQuittungDTO receipt)
{
    // The notice is dropped on purpose, since only a copy changes here. The booking was looked up
    // by the receipt's own BuchungID, so followBooking leaves the kind alone.
    if (const std::optional<BuchungDTO> booking = bookingOf(receipt))
        std::ignore = followBooking(receipt, *booking);
    return receipt;
}

QString checkReceiptAmount(const SpendQuittungDTO& receipt)
{
    // Rounded first: 0.004 becomes 0 and is refused, 0.01 passes.
    if (roundToCents(receipt.Betrag) > 0)
        return {};
    return "Der Betrag einer Zuwendungsbestätigung muss größer als 0 sein.";
}

QString differencesFromBooking(const SpendQuittungDTO& receipt, const BuchungDTO& booking)
{
    QStringList differences;
    if (!sameCents(receipt.Betrag, booking.Betrag))
        differences << QString("den Betrag %1 €, die Buchung %2 €")
                           .arg(formatAmount(receipt.Betrag), formatAmount(booking.Betrag));
    if (receipt.Datum != booking.Datum)
        differences << QString("den Tag der Zuwendung %1, die Buchung den %2")
                           .arg(formatDate(receipt.Datum), formatDate(booking.Datum));
    if (differences.isEmpty())
        return {};
    // The joiner repeats the verb, so two differences read "nennt den Betrag ..., die Buchung ...;
    // sie nennt den Tag der Zuwendung ...".
    return QString("Die Spendenquittung nennt %1.").arg(differences.join("; sie nennt "));
}

bool showsGift(const BuchungDTO& booking)
{
    return Accounts::Donations.contains(booking.GKontoNr) && roundToCents(booking.Betrag) > 0;
}

QString checkDonationAmount(const BuchungDTO& booking, const std::optional<BuchungDTO>& stored)
{
    // The receipt is looked up only for a stored booking that stays on its donation account and no
    // longer shows a gift, such as 50 € changed to -50 €. A new booking or one moved to another
    // account passes here.
    if (!stored || stored->GKontoNr != booking.GKontoNr || !Accounts::Donations.contains(booking.GKontoNr)
        || showsGift(booking))
        return {};
    const auto receipt = SpendBO::getInstance().getSpendQuittungByBuchungID(booking.VereinID, booking.ID);
    if (!receipt)
        return {};
    return QString(
               "Zu dieser Buchung gehört die Spendenquittung Nr. %1 über %2 €.\r"
               "Eine Zuwendungsbestätigung bestätigt nur eine Zuwendung von mehr als 0,00 €; mit dem Betrag %3 € zeigt "
               "die Buchung keine mehr.\r"
               "Löschen Sie zuerst die Spendenquittung in der Spendenverwaltung, oder buchen Sie die Rückzahlung "
               "als eigene Buchung.")
        .arg(receipt->ID)
        .arg(formatAmount(receipt->Betrag), formatSignedAmount(booking.Betrag));
}

QString checkExemptionFields(const SpendQuittungDTO& receipt, QString* firstColumn)
{
    if (receipt.Foerderung1 != 1 && receipt.Foerderung2 != 1)
        return {};
    // Each row holds whether the field is empty, its column and its caption. The order of the rows
    // decides which column is reported first.
    const std::pair<bool, std::pair<const char*, const char*>> fields[] = {
        {receipt.Finanzamt.trimmed().isEmpty(), {"FINANZAMT", "Finanzamt"}},
        {receipt.Steuernummer.trimmed().isEmpty(), {"STEUERNUMMER", "Steuernummer"}},
        {isEmptyDate(receipt.FreistellungErstelltAm), {"FREISTELLUNG_ERSTELLT_AM", "Datum des Bescheids"}},
        {receipt.Bemerkung.trimmed().isEmpty(), {"BEMERKUNG", "begünstigter Zweck (\"Spende für Förderung\")"}},
    };
    QStringList empty;
    for (const auto& [isEmpty, field] : fields) {
        if (!isEmpty)
            continue;
        // Must come before the caption is appended, as the empty list marks the first hit. When
        // nothing is missing, the caller's string stays untouched.
        if (firstColumn && empty.isEmpty())
            *firstColumn = field.first;
        empty << field.second;
    }
    if (empty.isEmpty())
        return {};
    // With both statements ticked, the message names the exemption notice.
    const QString statement =
        receipt.Foerderung1 == 1 ? "die Freistellung nach dem Freistellungsbescheid" : "die Feststellung nach § 60a AO";
    return QString("Die Spendenquittung bestätigt %1, doch es fehlt: %2.\r"
                   "Bitte ergänzen Sie das in der Spendenquittung oder in den Stammdaten.")
        .arg(statement, listed(empty));
}

QString staleNoticeWarning(const SpendQuittungDTO& receipt)
{
    const QDate notice = receipt.FreistellungErstelltAm;
    // Without both dates there is no age to judge; a missing notice date is reported by
    // checkExemptionFields.
    if (isEmptyDate(notice) || !receipt.Datum.isValid())
        return {};
    const auto warning = [&](const QString& what, int years) {
        return QString("%1 vom %2 liegt am Tag der Zuwendung, dem %3, länger als %4 Jahre zurück.\r"
                       "Nach § 63 Abs. 5 AO darf darauf keine Zuwendungsbestätigung mehr ausgestellt werden; "
                       "das Finanzamt erkennt sie nicht an.")
            .arg(what, formatDate(notice), formatDate(receipt.Datum))
            .arg(years);
    };
    // The last day still counts: a notice of 15.05.2013 carries a gift of 15.05.2018, and the
    // warning starts with 16.05.2018.
    if (receipt.Foerderung1 == 1 && notice.addYears(NoticeYears) < receipt.Datum)
        return warning("Der Freistellungsbescheid", NoticeYears);
    if (receipt.Foerderung2 == 1 && notice.addYears(DeterminationYears) < receipt.Datum)
        return warning("Die Feststellung nach § 60a AO", DeterminationYears);
    return {};
}

QString checkDonorAddress(int pVereinID, int pSpenderID)
{
    const std::optional<SpenderDTO> donor = SpendBO::getInstance().getSpender(pVereinID, pSpenderID);
    // A missing donor gives a message here, whereas deleteDonor lets value() throw.
    if (!donor)
        return "Der Spender dieser Spendenquittung wurde nicht gefunden.";
    const QString name = QString(donor->Vorname + ' ' + donor->Name).trimmed();
    const std::optional<AdresseDTO> address = VereinBO::getInstance().getAdresse(pVereinID, donor->AdresseID);
    if (!address)
        return QString("Die Anschrift des Spenders %1 (Nr. %2) fehlt in den Daten.\r"
                       "Eine Zuwendungsbestätigung nennt Name und Anschrift des Zuwendenden: bitte geben Sie sie beim "
                       "Spender ein.")
            .arg(name)
            .arg(donor->SpenderNr);
    QStringList missing;
    for (const auto& [part, caption] :
         {std::pair{&AdresseDTO::STRASSE, "Straße"}, {&AdresseDTO::PLZ, "PLZ"}, {&AdresseDTO::ORT, "Ort"}}) {
        // Reads as (*address).*part: the loop runs over pointers to members, so one test serves
        // all three fields.
        if ((*address.*part).trimmed().isEmpty())
            missing << caption;
    }
    if (missing.isEmpty())
        return {};
    return QString("In der Anschrift des Spenders %1 %2 %3.\r"
                   "Eine Zuwendungsbestätigung nennt die ganze Anschrift des Zuwendenden: bitte ergänzen Sie sie beim "
                   "Spender.")
        .arg(name, missing.size() == 1 ? "fehlt" : "fehlen", listed(missing));
}
