// What the settlement and the planning window have in common: both show one cost centre with its total, and can switch
// to another.
#pragma once

#include "forms/U_CustomMainForm.h"
#include "modules/costs/CostLists.h"

class CostCentreForm : public TfrmCustomMainForm {
protected:
    CostCentreForm(const char* name, const char* numberFieldName);

    /// Shows the window of module `own`. `pKommvon` becomes `own` when the user goes on to `sibling`, which then opens
    /// with the same cost centre.
    int run(int own, int sibling, int& pKommvon, int& pKostenstelleNummer);

    /// The number, the picker and the name; the total; and the box that holds them, which the window fills.
    QLayout* centreRow();
    void setTopBox(const QString& title, QLayout* content);
    void showTotal();

    void FormShow() override;
    /// Derived windows then read their lists.
    void Aktualisieren() override;
    void EnableEdit() override;
    void DisableEdit() override;
    /// Both first take over a cost centre or year that has been typed but not left, as an accelerator leaves it.
    void btnNeuClick() override;
    void btnAendernClick() override;
    void dscDatenDataChange() override;
    void verwerfen() override { cdsDaten.cancel(); }

    /// What "Planabweichung" shows.
    static QString deviation(std::optional<double> settled, double planned);

    int iKostenstelleNummer = 0;
    /// None once it has been deleted in the editor.
    std::optional<KostenstelleDTO> iKostenstelle;
    QLineEdit* editGesamtSaldo = digits(displayField("editGesamtSaldo"), 14);

private:
    void switchTo(std::optional<int> nummer);
    void enableButtons();

    QLineEdit* editNummer;
    QLabel* lblKostenstelle = bold(label({}, "lblKostenstelle"));
};
