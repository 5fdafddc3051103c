/*
 * Fills one tax form for two purposes: registering the special prepayment, and applying for the
 * extension of the filing deadline alone. Both document classes go through extensionForm, which
 * lists the lines of the form and passes them to taxForm for the layout. They differ in the values
 * handed in and in whether the prepayment is shown.
 */
#include "reports/vat/UD_Sondervorauszahlung.h"

#include "base/QIRUtils.h"
#include "reports/vat/VatFormHead.h"

namespace {

/// The application for the extension has no special prepayment, not even one of 0.
print::Document extensionForm(const SondervorauszahlungXDBA& values, bool withPrepayment)
{
    const int year = QIRVerein->RegisterJahr;
    // The form expects a 1 for yes and an empty box for no, so a 0 is not printed.
    const auto tick = [](bool set) { return set ? "1" : ""; };
    const std::vector<FormLine> lines{
        {"17", "I. Antrag auf Dauerfristverlängerung", {}, FormLine::Heading},
        {"18", "Ich beantrage, die Fristen für die Abgabe der Umsatzsteuer-Voranmeldungen und für die Entrichtung der "
               "Umsatzsteuer-Vorauszahlungen um einen Monat zu verlängern.\n(Dieser Abschnitt ist gegenstandslos, wenn "
               "eine Dauerfristverlängerung bereits gewährt worden ist.)"},
        {"20",
         QString("II. Berechnung und Anmeldung der Sondervorauszahlung auf die Steuer für das Kalenderjahr %1 von "
                 "Unternehmern, die ihre Voranmeldungen monatlich abzugeben haben")
             .arg(year),
         {},
         FormLine::Heading},
        {"22", "Berichtigte Anmeldung (falls ja: 1)", {FormBox{"10", tick(values.kz10)}}},
        {"26",
         QString("1. Summe der verbleibenden Umsatzsteuer-Vorauszahlungen zuzüglich der angerechneten "
                 "Sondervorauszahlung für das Kalenderjahr %1")
             .arg(year - 1),
         {FormBox{"", FormatWholeAmount(values.kzX)}}},
        {"27",
         QString("2. Davon 1/11 = Sondervorauszahlung %1").arg(year),
         {FormBox{"38", withPrepayment ? FormatWholeAmount(values.kz38) : QString()}},
         FormLine::Total},
        {"29",
         "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (falls ja: 1)",
         {FormBox{"29", tick(values.kz29)}}},
        {"31",
         "Die Einzugsermächtigung wird ausnahmsweise für die Sondervorauszahlung dieses Jahres widerrufen (falls ja: 1)",
         {FormBox{"26", tick(values.kz26)}}},
        {"", "Datum, Unterschrift\n\n\n"},
    };
    return taxForm({{QString("Antrag auf Dauerfristverlängerung %1").arg(year),
                     "Anmeldung der Sondervorauszahlung (§§ 46 bis 48 UStDV)",
                     {{taxNumberBox()}, addressBoxes({}, ' ')},
                     {"volle EUR"},
                     lines}});
}

} // namespace

print::Document TfdSondervorauszahlung::GetDruckReport() const
{
    return extensionForm(values, true);
}

print::Document TfdDauerfristverlaengerung::GetDruckReport() const
{
    // Passes default values, not figures of the club; the year and the tax number still appear, as
    // extensionForm gets them elsewhere.
    return extensionForm({}, false);
}
