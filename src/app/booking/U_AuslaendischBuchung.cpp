/*
 * Shows a modal form with the tax base, VAT, input VAT and VAT ID of one booking and hands back
 * what was typed. The constructor fills the fields from the caller's values, OK gathers them in
 * `entered`, and `DoIt` copies that to the caller after mrOk. Leaving a field with a changed
 * amount ticks the box for manual data.
 */
#include "app/booking/U_AuslaendischBuchung.h"

#include "platform/Decimal.h"

namespace {

/// The length of the column.
constexpr int UstIdNrLength = 100;

} // namespace

int TfrmAuslaendischBuchung::DoIt(VatReturnValues& values, bool pShowUstBetrag)
{
    TfrmAuslaendischBuchung form(values, pShowUstBetrag);
    const int result = form.ShowModal();
    if (result == mrOk)
        values = form.entered;
    return result;
}

TfrmAuslaendischBuchung::TfrmAuslaendischBuchung(const VatReturnValues& values, bool pShowUstBetrag)
    : TfrmCustomDialog("frmAuslaendischBuchung",
                       {"USt und /oder VST manuell eintragen oder berichtigen!",
                        "Eintragungen in der Umsatzsteuervoranmeldung",
                        "Zur Info\rUmsatzsteuerzahllast ohne Vorzeichen Umsatzsteuerberichtigung mit - Minuszeichen\r\r"
                        "Vorsteuererstattung ohne Vorzeichen Vorsteuerberichtigung mit - Minuszeichen\r\r"
                        "Bemessungsgrundlage und Steuerbeträge hier eintragen  -\r\r"
                        "Bitte beachten:\rDie hier eingetragenen Beträge werden in die Umsatzsteuervoranmeldung "
                        "übernommen!\r\r"
                        "Hinweis: \rBitte besprechen Sie die Eintragungen mit Ihrem steuerlichen Berater!"})
{
    for (const auto& [edit, amount] : {std::pair(EditBemessungsgrundlage, values.bemessungsGrundlage),
                                       std::pair(EditUst, values.ustBetrag), std::pair(editVorst, values.vstBetrag)}) {
        edit->setValue(amount);
        // Compares with the amount the form opened with, to the cent: 100.00 changed to 120.00
        // ticks the box, and typing 100.00 again does not untick it. The captures are copies
        // because the list behind the loop is gone when the handler runs.
        onExit(edit, [this, edit = edit, amount = amount] {
            if (!sameCents(edit->Value(), amount))
                chbMauelle->setChecked(true);
        });
    }
    // A disabled field still holds the amount set above, so OK returns the caller's VAT, rounded
    // to cents, instead of losing it.
    EditUst->setEnabled(pShowUstBetrag);
    editUstIdNr->setLengthLimit(UstIdNrLength);
    editUstIdNr->setText(values.ustIdNr);
    chbMauelle->setChecked(values.manuell);

    addContent(labelsBeside({{"Umsatzsteuerbemessungsgrundlage (Euro)", digits(EditBemessungsgrundlage, 18)},
                             {"USt Betrag (Euro)", digits(EditUst, 18)},
                             {"abzugsfähige Vorsteuer (Euro)", digits(editVorst, 18)},
                             {"USt Id Nr.", digits(editUstIdNr, 18)}}));
    addContent(chbMauelle);
    addContent(stretch);
}

void TfrmAuslaendischBuchung::btnOKClick()
{
    // When this fails the form stays open and `entered` is not touched.
    if (!finishEntry())
        return;
    checkEntries();
    // The values follow the member order of VatReturnValues; two swapped amounts would still
    // compile.
    entered = {roundToCents(EditBemessungsgrundlage->Value()), roundToCents(EditUst->Value()),
               roundToCents(editVorst->Value()), chbMauelle->isChecked(), editUstIdNr->text()};
    done(mrOk);
}
