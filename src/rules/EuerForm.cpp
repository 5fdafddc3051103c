/*
 * Builds the fields of one form page by filtering the club's EÜR lines and joining each with the
 * fixed tables of headings and sums by its Kennzahl as a number. The way a field is filled follows
 * from the line's RechnungsWeise, with two account lines set apart. The lines are fetched on each
 * call, so nothing is kept here between calls.
 */
#include "rules/EuerForm.h"

#include "domain/ClubInWork.h"
#include "platform/Decimal.h"
#include "rules/BO_EUER.h"

namespace {

const QHash<int, QString> Headings{
    {6000101, "Betriebseinnahmen"},
    {6001401, "Betriebsausgaben"},
    {6001901, "Absetzung für Abnutzung (AfA)"},
    {6002201, "Absetzung für Abnutzung (Fortsetzung)"},
    {6003201, "Raumkosten und sonstige Grundstücksaufwendungen"},
    {6003901, "Sonstige unbeschränkt abziehbare Betriebsausgaben"},
    {6004001, "Beschränkt abziehbare Betriebsausgaben und Gewerbesteuer"},
    {6005801, "Kraftfahrzeugkosten und andere Fahrtkosten"},
    {6005501, "Ermittlung des Gewinns"},
    {6005901, "Rücklagen und stille Reserven"},
    {6006601, "Entnahmen und Einlagen"},
    {6012403, "Maßgeblicher Gewinn"},
    {6012501, "Über- und Unterentnahmen"},
    {6013401, "Nicht abziehbare Schuldzinsen"},
};

constexpr int Totals[] = {6001201, 6005301, 6006801, 6007202, 6006301, 6006302, 6012802, 6013301, 6013901};

// The entry by hand is tested first, so it also holds for the catch-all line or the input VAT when
// their RechnungsWeise says so.
EuerField::Entry entryOf(const EUERKontoDTO& line)
{
    if (line.RechnungsWeise == EnteredByHand)
        return EuerField::Entry::ByHand;
    // The accounts of the catch-all line follow from those of the others, and the input VAT counts that of every
    // account.
    return takesAccounts(line) && line.Kennzahl != CatchAllKennzahl && line.Kennzahl != InputTaxKennzahl
               ? EuerField::Entry::ByAccounts
               : EuerField::Entry::Fixed;
}

} // namespace

// Keeps the order in which the lines are delivered. A page that no line names gives an empty list,
// and a Kennzahl without an entry in Headings an empty heading.
std::vector<EuerField> euerFields(const QString& page)
{
    std::vector<EuerField> fields;
    for (const EUERKontoDTO& line : EuerBO::getInstance().getEuerKontoPlanListe(QIRVerein->ID)) {
        const int number = line.Kennzahl.toInt();
        if (line.SteuerType == page)
            fields.push_back({line.Kennzahl, line.Zeile, line.Bezeichnung, entryOf(line),
                              std::ranges::count(Totals, number) > 0, Headings.value(number)});
    }
    return fields;
}

// Compares by position in the enumeration: whatever stands from GrossReceipts to NetExpenses goes
// by accounts, so a value added between them does too.
bool takesAccounts(const EUERKontoDTO& line)
{
    return GrossReceipts <= line.RechnungsWeise && line.RechnungsWeise <= NetExpenses;
}

// Decided on whole cents: 0.004 and -0.004 are blank, 0.006 counts as one cent and is not.
bool isBlankAmount(double amount)
{
    return toScaled(amount, 2, Tie::AwayFromZero) == 0;
}
