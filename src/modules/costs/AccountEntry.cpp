/*
 * Binds a number field, a picker button and a name label to one dataset field. Typed or picked,
 * the number ends up in that field, the name follows through a lookup, and the check passed in
 * judges the stored number together with the typed text.
 */
#include "modules/costs/AccountEntry.h"

#include "domain/ClubInWork.h"
#include "forms/Navigator.h"
#include "modules/costs/CostLists.h"

AccountEntry::AccountEntry(Dataset& dataset, const char* field, Check check)
    : number(named<DataEdit>("dbeGKontoNummer", dataset, field)), dataset(dataset), field(field), check(check)
{
    dataset.addLookup("KONTO_BEZEICHNUNG", field, [] {
        return sql::Query{"SELECT NUMMER, BEZEICHNUNG FROM KONTO WHERE VEREIN_ID = ?", {QIRVerein->ID}};
    });
    QWidget* chooser = chooserButton("sbtGKonto", number, [this] { choose(); });
    dataset.watch(this, [this, chooser](const Dataset::Change&) { chooser->setEnabled(this->dataset.isEditing()); });
    setLayout(accountRow(number, named<DataLabel>("dbtGKontoBez", dataset, "KONTO_BEZEICHNUNG"), chooser));
    layout()->setContentsMargins(0, 0, 0, 0);
}

QString AccountEntry::problem() const
{
    return check(QIRVerein->ID, dataset.integer(field), number->text());
}

void AccountEntry::mark()
{
    if (dataset.isEditing())
        MarkEditError(number, problem());
}

void AccountEntry::choose()
{
    int nummer = dataset.integer(field);
    // `nummer` goes in as the present account and brings back the choice, which is stored on mrOk
    // alone.
    const int result = navigator.chooseAccount(AccountKind::Nominal, nummer);
    // The picker leads to the editor of the chart.
    dataset.refreshLookups();
    if (result == mrOk) {
        dataset.set(field, nummer);
        mark();
    }
}
