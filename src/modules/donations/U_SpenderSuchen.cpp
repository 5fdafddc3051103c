/*
 * Asks for a name or a number and finds the first donor that fits. DoIt runs through the donors in
 * list order and leaves the comparison to matches; locateIn puts the result to use in a list that
 * is already open.
 */
#include "modules/donations/U_SpenderSuchen.h"

#include "platform/GermanFormat.h"
#include "rules/Donations.h"

namespace {

constexpr const char* Explanation =
    "Hier können Sie ein Spender entweder nach der Name, Vorname oder der Spend Lfd. Nr. suchen.\r\r"
    "Wenn Sie nach der Name, Vorname suchen wollen,  setzen Sie den Haken bei \"Spender Name und Vorname\" und tragen "
    "Sie  die gewünschte Name und Vorname ein, danach mit OK bestaetigen.\r\r"
    "Wenn  Sie den Spender nach der Spend Lfd. Nr. suchen wollen, setzen Sie den Haken bei \"Spend Lfd. Nr.\" und "
    "tragen Sie die gewünschte Lfd. Nr. ein, danach mit OK bestaetigen.";

} // namespace

int TfrmSpenderSuchen::DoIt(int& pSpenderId)
{
    TfrmSpenderSuchen form;
    // Set first, so that both cancelling and a search without a hit leave NoLink. The latter still
    // returns mrOk.
    pSpenderId = NoLink;
    if (form.ShowModal() != mrOk)
        return mrCancel;
    for (const Row& donor : database().query(donorQuery(QIRVerein->ID))) {
        if (form.matches(donor)) {
            pSpenderId = donor.integer("ID");
            break;
        }
    }
    return mrOk;
}

void TfrmSpenderSuchen::locateIn(Dataset& donors)
{
    if (int found; DoIt(found) == mrOk)
        donors.locate("ID", found);
}

TfrmSpenderSuchen::TfrmSpenderSuchen()
    : TfrmCustomDialog("frmSpenderSuchen", {"Spender Suchen", "Spender Suchen", Explanation})
{
    addContent(group("grbSuchen", "Suchen nach",
                     column({rbtName, labelsAbove({{"Name", editName}, {"Vorname", editVorname}}), rbtNummer,
                             row({digits(editNummer, 10), stretch})})));
    addContent(stretch);
    // Must be connected before setChecked below: that call fires toggled and so locks the number
    // field at the start.
    connect(rbtName, &QRadioButton::toggled, this, [this](bool byName) {
        setFieldWritable(editName, byName);
        setFieldWritable(editVorname, byName);
        setFieldWritable(editNummer, !byName);
    });
    rbtName->setChecked(true);
    editName->setFocus();
    resize(700, 380);
}

bool TfrmSpenderSuchen::matches(const Row& donor) const
{
    if (rbtNummer->isChecked())
        return parseInteger(editNummer->text().trimmed()) == donor.integer("NUMMER");
    // A field left empty does not narrow the search: "mei" with no first name fits Meier and
    // Meinhard alike, and the earlier in the list wins.
    return donor.text("NAME").startsWith(editName->text().trimmed(), Qt::CaseInsensitive)
           && donor.text("VORNAME").startsWith(editVorname->text().trimmed(), Qt::CaseInsensitive);
}
