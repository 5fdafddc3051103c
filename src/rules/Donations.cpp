#include "rules/Donations.h"

#include "base/QIRUtils.h"
#include "domain/Accounts.h"
#include "platform/Decimal.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Spend.h"
#include "rules/BO_Verein.h"

namespace {

constexpr int DonorNumbersPerYear = 100000;

// A receipt's columns are shorter than some of the master data that are copied into them.
constexpr int NameLength = 100;
constexpr int TaxNumberLength = 15;
constexpr int PurposeLength = 50;

/// The receipt prints the amount without its sign, and so do its words.
QString wordsOfAmount(double amount)
{
    return AmountInWords(std::abs(amount));
}

/// Words that spell out the amount as this program does were filled in, not typed.
bool typedByUser(const QString& words, double amount)
{
    return !words.isEmpty() && words != wordsOfAmount(amount);
}

} // namespace

sql::Query donorQuery(int pVereinID, std::optional<int> pSpenderID)
{
    sql::Query query{"SELECT S.*, A.STRASSE, A.HAUSENUMMER, A.HAUSENUMMER_ZUSATZ, A.PLZ, A.ORT, A.TELEFON_VORWAHL, "
                     "A.TELEFON_NUMMER, A.FAX_VORWAHL, A.FAX_NUMMER, A.EMAIL "
                     "FROM SPENDER S JOIN ADRESSE A ON A.VEREIN_ID = S.VEREIN_ID AND A.ID = S.ADRESSE_ID "
                     "WHERE S.VEREIN_ID = ?",
                     {pVereinID}};
    if (pSpenderID) {
        query.text += " AND S.ID = ?";
        query.params.push_back(*pSpenderID);
    }
    query.text += " ORDER BY S.NAME COLLATE UNICODE, S.VORNAME COLLATE UNICODE, A.STRASSE, S.ID";
    return query;
}

SpenderDTO newDonor(const VereinDTO& club)
{
    const int id = SpendBO::getInstance().getNextSpenderID(club.ID);
    return {.ID = id,
            .SpenderNr = club.RegisterJahr * DonorNumbersPerYear + id,
            .AdresseID = VereinBO::getInstance().getAdresseID(club.ID),
            .VereinID = club.ID};
}

bool deleteDonor(int pVereinID, int pSpenderID)
{
    SpendBO& donations = SpendBO::getInstance();
    if (!donations.getSpendQuittungListe(pVereinID, pSpenderID).empty())
        return false;
    sql::Transaction transaction(database());
    VereinBO::getInstance().deleteAdresse(pVereinID, donations.getSpender(pVereinID, pSpenderID).value().AdresseID);
    donations.deleteSpender(pVereinID, pSpenderID);
    transaction.commit();
    return true;
}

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
            .Bemerkung = data.Vereinszweck.left(PurposeLength),
            .SpenderID = NoLink,
            .BuchungID = NoLink,
            .VereinID = club.ID};
}

void deleteReceipt(int pVereinID, int pSpendQuittungID)
{
    SpendBO& donations = SpendBO::getInstance();
    BuchungBO& journal = BuchungBO::getInstance();
    sql::Transaction transaction(database());
    const int bookingID = donations.getSpendQuittung(pVereinID, pSpendQuittungID).value().BuchungID;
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
    return receipt.Buchstaben.isEmpty() ? wordsOfAmount(receipt.Betrag) : receipt.Buchstaben;
}

QString wordsAfter(const QString& words, double before, double amount)
{
    return typedByUser(words, before) ? words : wordsOfAmount(amount);
}

QString followBooking(SpendQuittungDTO& receipt, const BuchungDTO& booking)
{
    if (receipt.BuchungID != booking.ID && booking.GKontoNr == Accounts::WaivedReimbursement)
        receipt.Erstattung = 0;
    const bool typedWordsOutdated =
        typedByUser(receipt.Buchstaben, receipt.Betrag) && !sameCents(receipt.Betrag, booking.Betrag);
    receipt.Buchstaben = typedWordsOutdated ? wordsOfAmount(booking.Betrag)
                                            : wordsAfter(receipt.Buchstaben, receipt.Betrag, booking.Betrag);
    receipt.BuchungID = booking.ID;
    receipt.Betrag = booking.Betrag;
    receipt.Datum = booking.Datum;
    if (!booking.Bemerkung.isEmpty())
        receipt.Bemerkung = booking.Bemerkung;
    if (!typedWordsOutdated)
        return {};
    return "Der Betrag der Spendenquittung hat sich geändert.\r"
           "Der Betrag in Buchstaben ist neu eingetragen. Bitte prüfen Sie ihn in der Spendenquittung.";
}
