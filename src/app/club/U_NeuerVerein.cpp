#include "app/club/U_NeuerVerein.h"

#include "app/StatusLine.h"
#include "app/data/PreviousYear.h"
#include "rules/BO_Verein.h"

int TfrmNeuerVerein::DoIt(int& pVereinID)
{
    TfrmNeuerVerein form;
    const int result = form.ShowModal();
    if (result == mrOk)
        pVereinID = form.createdID;
    // The last question and this dialog close together, and a window manager may then give the keys to neither's owner.
    if (QWidget* owner = form.parentWidget())
        owner->activateWindow();
    return result;
}

TfrmNeuerVerein::TfrmNeuerVerein()
    : TfrmCustomDialog("frmNeuerVerein",
                       {.caption = "Neuer Verein",
                        .title = "Neuen Verein anlegen",
                        .explanation =
                            "Die Vereinsart bestimmt, mit welchem Kontenplan Sie beginnen.\r\r"
                            "Die Nummer wählen Sie frei, etwa die aus dem Vereinsregister. An Vereinsart und "
                            "Nummer erkennt das Programm die Jahre desselben Vereins.\r\r"
                            "Die Angaben lassen sich später nicht ändern."})
{
    addContent(group("grbVerein", "Verein",
                     labelsBeside({{"Kalenderjahr:", digits(editRegisterJahr, 5)},
                                   {"Vereinsar&t:", cmbVereinsart},
                                   {"Vereins&name:", digits(editName, 50)},
                                   {"N&ummer:", digits(editNummer, 20)}})));
    addContent(stretch);
    setFieldWritable(editRegisterJahr, false);
    cmbVereinsart->setPlaceholderText("Bitte wählen");
    cmbVereinsart->setMaxVisibleItems(20);
    cdsVerein.setQuery([] { return sql::Query{"SELECT * FROM VEREIN WHERE 1 = 0"}; });
}

void TfrmNeuerVerein::FormShow()
{
    TfrmCustomDialog::FormShow();
    cdsVerein.open();
    cdsVerein.append();
    cdsVerein.set("REGISTER_JAHR", ProgramYear);
    std::vector<std::pair<Value, QString>> types;
    for (const VereinTypeDTO& type : VereinBO::getInstance().getVereinTypeList())
        types.emplace_back(type.ID, type.Bezeichnung);
    cmbVereinsart->setChoices(types);
    // The type comes first, wherever the dialog is opened from: it decides the chart of accounts.
    focus(cmbVereinsart);
}

bool TfrmNeuerVerein::checkEntry(const VereinDTO& club)
{
    if (cmbVereinsart->currentIndex() < 0)
        return refuse(cmbVereinsart, "Bitte wählen Sie die Vereinsart aus!");
    if (club.Name.isEmpty())
        return refuse(editName, "Bitte geben Sie den Namen des Vereins ein!");
    if (club.Nummer.isEmpty())
        return refuse(editNummer, "Bitte geben Sie die Nummer des Vereins ein!");
    // Every change of club writes the automatic backup, and each ELSTER document is saved, under a name made of the
    // number; they must not fail then.
    if (!VereinBO::fileNamesFit({club.Nummer, club.VereinType.ID, club.RegisterJahr}))
        return refuse(editNummer, "Die Nummer ist zu lang für die Namen der Dateien des Vereins (Datensicherung, "
                                  "ELSTER-Dokumente).\r\rBitte geben Sie eine kürzere Nummer ein!");
    if (VereinBO::getInstance().getVerein(club.Nummer, club.VereinType.ID, club.RegisterJahr))
        return refuse(editNummer, "Dieser Verein existiert bereits!");
    return true;
}

void TfrmNeuerVerein::btnOKClick()
{
    checkEntries();
    VereinDTO club{.Name = cdsVerein.text("NAME").trimmed(),
                   .Nummer = cdsVerein.text("NUMMER").trimmed(),
                   .VereinType = {cdsVerein.integer("VEREIN_TYPE_ID"), cmbVereinsart->currentText()}};
    if (!checkEntry(club))
        return;
    club.ID = VereinBO::getInstance().getID();
    VereinBO::getInstance().insertVerein(club);
    createdID = club.ID;

    // The club is there now, whatever becomes of the take-over. The question is asked only where the previous year's
    // backup lies where the program looks for it and holds balances or assets to take.
    if (const QString file = findPreviousYear(club, previousYearFolders(club));
        !file.isEmpty() && VereinBO::getInstance().holdsBalancesOrAssets(file)
        && askYesNo("Wollen Sie die Saldenstände der Finanzkonten und die Inventarliste \r"
                    "aus dem alten Programm übernehmen?"))
        runAction([&] {
            Gauge unseen;
            takeOver(club.ID, file, "Datenübernahme wird erfolgreich durchgeführt", unseen);
        });
    done(mrOk);
}
