/*
 * Shows the months or quarters as radio buttons and returns the number of the chosen one. The
 * button IDs, given in the constructor, are that number, so DoIt needs no conversion.
 */
#include "reports/statements/U_GVZeitAuswaehlen.h"

#include <QGroupBox>
#include <QRadioButton>

int TfrmGVZeitAuswaehlen::DoIt(ZeitType aZeitType, int& aZeitNr)
{
    TfrmGVZeitAuswaehlen form(aZeitType);
    const int result = form.ShowModal();
    // Set on cancel too, so the caller must check the result before using it.
    aZeitNr = form.choices.checkedId();
    return result;
}

TfrmGVZeitAuswaehlen::TfrmGVZeitAuswaehlen(ZeitType aZeitType)
    : TfrmCustomDialog(
        "frmGVZeitAuswaehlen",
        {.caption = "Zeiraum auswählen",
         .title = "Zeiraum auswählen",
         .explanation = "Bitte wählen Sie den Zeitraum und das entsprechende Konto oder alle Konten aus."})
{
    const bool isMonth = aZeitType == ZeitType::Month;
    auto* group = named<QGroupBox>(isMonth ? "rgpMonat" : "rgpQuartal");
    group->setTitle(isMonth ? "Monat" : "Quartal");
    auto* list = new QVBoxLayout(group);
    for (const QString& name : periodNames(aZeitType)) {
        auto* choice = new QRadioButton(name);
        list->addWidget(choice);
        // The count already includes the new button, so IDs run from 1 and the third month gets 3.
        choices.addButton(choice, list->count());
    }
    // Relies on periodNames giving at least one name. With a button checked from the start, there
    // is always an ID to return.
    choices.button(1)->setChecked(true);
    addContent(group);
    choices.button(1)->setFocus();
}
