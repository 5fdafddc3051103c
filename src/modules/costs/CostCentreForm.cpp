/*
 * Keeps one cost centre number as the state that the window's header, total and lists are read
 * from. Typing a number, picking one or returning from the editor changes or confirms that number,
 * and Aktualisieren() then reads everything again. run() carries the number in from the caller and
 * back out when the window closes.
 */
#include "modules/costs/CostCentreForm.h"

#include "modules/costs/U_BKontoAuswaehlen.h"
#include "modules/costs/U_Kostenstellen.h"
#include "platform/GermanFormat.h"

CostCentreForm::CostCentreForm(const char* name, const char* numberFieldName)
    : TfrmCustomMainForm(name, "Betr. wirtschftl. Abrechnung & Erstellung eines Haushaltsplanes"),
      editNummer(named<QLineEdit>(numberFieldName))
{
    btnAbrechnung->hide();
    setFunction(btnFunction3, "&Kostenstellen\rverwalten", "accounts", [this] {
        TfrmKostenstellen::DoIt();
        Aktualisieren();
    });
    onExit(editNummer, [this] { switchTo(parseInteger(editNummer->text())); });
}

// The modal result doubles as the module code of the next window. If it equals `sibling`,
// `pKommvon` tells that window where the user came from; otherwise it becomes mrCancel. The centre
// number is handed back in both cases, as the user may have switched.
int CostCentreForm::run(int own, int sibling, int& pKommvon, int& pKostenstelleNummer)
{
    kommvon = pKommvon;
    iKostenstelleNummer = pKostenstelleNummer;
    const int result = ShowModal();
    pKommvon = result == sibling ? own : mrCancel;
    pKostenstelleNummer = iKostenstelleNummer;
    return result;
}

QLayout* CostCentreForm::centreRow()
{
    return accountRow(editNummer, lblKostenstelle, chooserButton("sbtKostenstelle", editNummer, [this] {
                          TfrmBKontoAuswaehlen::DoIt(TfrmBKontoAuswaehlen::WithEditor, iKostenstelleNummer);
                          Aktualisieren();
                      }));
}

void CostCentreForm::setTopBox(const QString& title, QLayout* content)
{
    middle->insertWidget(0, group("grbKostenstelle", title, content));
}

void CostCentreForm::switchTo(std::optional<int> nummer)
{
    if (nummer && nummer != iKostenstelleNummer && costs().getKostenstelleByNummer(QIRVerein->ID, *nummer)) {
        iKostenstelleNummer = *nummer;
        Aktualisieren();
    }
    // Also puts the number in force back over an empty, unreadable or unknown entry, so the field
    // does not name a centre that is not shown.
    editNummer->setText(QString::number(iKostenstelleNummer));
}

void CostCentreForm::showTotal()
{
    editGesamtSaldo->setText(formatAmount(costs().getKostenstelleGesamtSaldo(QIRVerein->ID, iKostenstelleNummer)));
}

void CostCentreForm::FormShow()
{
    TfrmCustomMainForm::FormShow();
    Aktualisieren();
    DisableEdit();
}

void CostCentreForm::Aktualisieren()
{
    TfrmCustomMainForm::Aktualisieren();
    // The number can outlive its centre. The DTO is then empty, the label asks for a choice, and
    // enableButtons() blocks new entries.
    iKostenstelle = costs().getKostenstelleByNummer(QIRVerein->ID, iKostenstelleNummer);
    editNummer->setText(QString::number(iKostenstelleNummer));
    lblKostenstelle->setText(iKostenstelle ? iKostenstelle->Bezeichnung : "Bitte wählen Sie eine Kostenstelle aus.");
    showTotal();
}

void CostCentreForm::EnableEdit()
{
    TfrmCustomMainForm::EnableEdit();
    const FocusFreeze freeze(*this);
    panMittel->setEnabled(false);
}

void CostCentreForm::DisableEdit()
{
    panMittel->setEnabled(true);
    TfrmCustomMainForm::DisableEdit();
    // Comes last so that the centre and the list have the final say on these buttons, after the
    // base class.
    enableButtons();
}

void CostCentreForm::btnNeuClick()
{
    if (editing || finishEntry())
        TfrmCustomMainForm::btnNeuClick();
}

void CostCentreForm::btnAendernClick()
{
    if (finishEntry())
        TfrmCustomMainForm::btnAendernClick();
}

void CostCentreForm::dscDatenDataChange()
{
    enableButtons();
}

void CostCentreForm::enableButtons()
{
    btnNeu->setEnabled(iKostenstelle.has_value());
    btnFunction2->setEnabled(iKostenstelle.has_value());
    btnAendern->setEnabled(!editing && !cdsDaten.isEmpty());
    btnLoeschen->setEnabled(!editing && !cdsDaten.isEmpty());
}

// Positive when more was settled than planned: 1200 settled against 1000 planned gives 200.
// Without a settled amount there is a text instead of a number.
QString CostCentreForm::deviation(std::optional<double> settled, double planned)
{
    return settled ? formatAmount(*settled - planned) : "Vergleich nicht möglich";
}
