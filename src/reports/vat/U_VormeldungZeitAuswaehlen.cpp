/*
 * Runs a modal dialog for the period of a VAT pre-return and hands back the button's result, the
 * period number and the correction flag. DoIt reads the fields once the dialog has closed, while
 * the form object still exists.
 */
#include "reports/vat/U_VormeldungZeitAuswaehlen.h"

int TfrmVormeldungZeitAuswaehlen::DoIt(ZeitType aZeitType, int& aZeitNr, bool& aBerichtigt)
{
    TfrmVormeldungZeitAuswaehlen form(aZeitType);
    const int result = form.ShowModal();
    // The index is -1 when nothing is selected, which gives period 1; the third entry, index 2,
    // gives 3. Both outputs are also written after a cancel, so the caller has to look at the
    // result first.
    aZeitNr = std::max(form.listZeit->currentIndex(), 0) + 1;
    aBerichtigt = form.chkBerichtigt->isChecked();
    return result;
}

TfrmVormeldungZeitAuswaehlen::TfrmVormeldungZeitAuswaehlen(ZeitType aZeitType)
    : TfrmCustomDialog(
        "frmVormeldungZeitAuswaehlen",
        {.caption = "Voranmeldungszeitraum",
         .title = "Umsatzsteuervoranmeldung",
         .explanation =
             "Das Finanzamt nimmt einen Ausdruck nur an, wenn er genau dem amtlichen, beidseitig bedruckten "
             "Vordruck entspricht. Dieser Ausdruck ist kein amtlicher Vordruck: Drucken Sie die zweite Seite für "
             "Ihre Unterlagen auf die Rückseite der ersten, und übertragen Sie die Werte von Hand.\r\r"
             "Prüfen Sie jede Eintragung, bevor sie an das Finanzamt geht. Ihr Steuerberater hilft Ihnen dabei."})
{
    const char* caption = aZeitType == ZeitType::Month     ? "Monate:"
                          : aZeitType == ZeitType::Quarter ? "Quartal:"
                                                           : "jährliche Voranmeldung";
    QLabel* lblzeit = label(caption, "lblzeit");
    lblzeit->setBuddy(listZeit);
    addContent(group("grbZeitraum", "Voranmeldungszeitraum",
                     column({row({lblzeit, digits(listZeit, 20), stretch}), chkBerichtigt})));
    addContent(stretch);
    // Closes the dialog with its own code, which ShowModal returns and DoIt passes on.
    addButtons({button(
        "btnElster", "&Elster", [this] { done(ModulCode::mcVoranmeldungElster); }, "send")});

    listZeit->addItems(periodNames(aZeitType));
    // A year leaves nothing to choose, so the caption stands alone.
    listZeit->setVisible(aZeitType != ZeitType::Year);
    btnOK->Default = true;
}
