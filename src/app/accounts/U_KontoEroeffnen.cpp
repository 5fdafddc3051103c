/*
 * Asks for the opening balance of one financial account and passes it to the rules. The dataset
 * looks for an opening booking already stored, and its row then serves as the buffer for the two
 * fields. What OK stores goes through openFinancialAccount.
 */
#include "app/accounts/U_KontoEroeffnen.h"

#include "rules/BO_Buchung.h"
#include "rules/ChartRules.h"

TfrmKontoEroeffnen::TfrmKontoEroeffnen(int aFKontoNr)
    : TfrmCustomDialog("frmKontoEroeffnen",
                       {.caption = "Eröffnungssaldo",
                        .title = "Finanzkonto Eröffnung",
                        .explanation =
                            "Hier wird das Konto mit seinem Eröffnungssaldo und dem Eröffnungsdatum eingetragen.\r\r"
                            "Bei Bankkonten geben Sie den Kontostand zum Eröffnungsdatum ein.\r\r"
                            "Ein Guthaben schreiben Sie ohne Vorzeichen, einen Minusbetrag mit \"-\"."}),
      fKontoNr(aFKontoNr)
{
    // An account that is not found gives an empty name instead of an error.
    const QString name =
        BuchungBO::getInstance().getKontoByNummer(QIRVerein->ID, fKontoNr).value_or(KontoDTO{}).Bezeichnung;
    addContent(bold(label(QString("%1  %2").arg(fKontoNr).arg(name), "lblKonto")));
    addContent(group("grbSaldo", {}, labelsAbove({{"Saldo", digits(dbeBetrag, 18)}, {"Datum", digits(dbeDatum, 11)}})));
    addContent(stretch);
    // The date is only shown: btnOKClick passes on the balance alone.
    setFieldWritable(dbeDatum, false);

    cdsBuchung.setQuery([this] {
        // The opening booking is recognised by its counter account, Accounts::OpeningBalance.
        return sql::Query{
            "SELECT BETRAG, DATUM FROM BUCHUNG WHERE VEREIN_ID = ? AND F_KONTO_NR = ? AND G_KONTO_NR = ? ORDER BY ID",
            {QIRVerein->ID, fKontoNr, Accounts::OpeningBalance}};
    });
}

void TfrmKontoEroeffnen::FormShow()
{
    TfrmCustomDialog::FormShow();
    cdsBuchung.open();
    // An account opened before shows its stored balance and date, so that OK without a change keeps them.
    if (cdsBuchung.isEmpty()) {
        // A first opening starts with a balance of zero on the first day that the club in work
        // gives.
        cdsBuchung.append();
        cdsBuchung.set("DATUM", QIRVerein->firstDay());
        cdsBuchung.set("BETRAG", 0);
    }
    cdsBuchung.edit();
    focus(dbeBetrag);
}

void TfrmKontoEroeffnen::btnOKClick()
{
    // An entry that cannot be completed leaves the dialog open and nothing stored.
    if (!finishEntry())
        return;
    checkEntries();
    openFinancialAccount(*QIRVerein, fKontoNr, cdsBuchung.number("BETRAG"));
    done(mrOk);
}
