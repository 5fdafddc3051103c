/*
 * Edits which spheres one EÜR line counts and shows the sum that results. iEuerKonto holds the
 * line as last stored, the switches hold the choice on the screen, and enteredLine joins the two.
 * Each click recomputes the sum as a preview; saving copies the choice into iEuerKonto, discarding
 * copies it back. The accounts of the line are changed in a dialog of their own, which stores them
 * independently of this choice.
 */
#include "modules/euer/U_EuerKonto.h"

#include "modules/euer/U_EUERKontoZuordnung.h"
#include "platform/widgets/DataGrid.h"
#include "rules/BO_EUER.h"

int TfrmEuerKonto::DoIt(const QString& pKennzahl)
{
    return TfrmEuerKonto(EuerBO::getInstance().getEuerKonto(pKennzahl).value()).ShowModal();
}

TfrmEuerKonto::TfrmEuerKonto(EUERKontoDTO line)
    : TfrmCustomDialog("frmEuerKonto", {.caption = "EUER Konto",
                                        .title = "EUER Konto",
                                        .explanation = "Diese Zeile der EÜR summiert die Buchungen der zugeordneten "
                                                       "Konten, soweit sie in die angehakten Vereinsbereiche fallen."}),
      iEuerKonto(std::move(line))
{
    setFieldWritable(editSumme, false);
    addContent(group("grbKonto", {}, row({{euerLineHeader(iEuerKonto), 1}, "Summe:", editSumme})));
    addContent(group("grbZuordnung", "Zuordnung", sphereSwitches()));
    addContent({group("grbKonten", "Zugeordnete Konten", accountList()), 1});
    // The assignment above has the Ä.
    btnAendern->setText("Ä&ndern");
    addButtons({btnAendern, btnSpeichern, btnVerwerfen});
}

QLayout* TfrmEuerKonto::sphereSwitches()
{
    constexpr PerSphere<const char*> Captions{"I Breich Zuordnung", "V Bereich Zuordnung", "Z Bereich Zuordnung",
                                              "W Bereich Zuordnung"};
    QHBoxLayout* boxes = row({});
    for (const Sphere& sphere : Spheres) {
        auto* box = named<QCheckBox>(QByteArray("chb") + sphere.letter + "Zuordnung", Captions[sphere.index()]);
        // clicked comes only from the user, not from setChecked. Discarding can thus set all
        // switches and compute the sum once at the end.
        onAction(box, &QCheckBox::clicked, [this] { showSum(); });
        boxes->addWidget(switches[sphere.index()] = box);
    }
    return boxes;
}

QLayout* TfrmEuerKonto::accountList()
{
    // Account numbers are unique only together with the club, so the join compares both columns.
    // The values follow the order of the question marks: club first, then Kennzahl.
    cdsDaten.setQuery([this] {
        return sql::Query{R"(
            SELECT K.NUMMER, K.BEZEICHNUNG FROM KONTO K
            JOIN MAP_EUER_KONTEN M ON K.VEREIN_ID = M.VEREIN_ID AND K.NUMMER = M.KONTO_NUMMER
            WHERE K.VEREIN_ID = ? AND M.KENNZAHL = ? ORDER BY K.NUMMER)",
                          {iEuerKonto.VereinId, iEuerKonto.Kennzahl}};
    });
    auto* grid = named<DataGrid>("dbgDaten", cdsDaten);
    grid->setColumns({{"NUMMER", "Nummer", 8}, {"BEZEICHNUNG", "Bezeichnung"}});
    grid->setMinimumSize(580, 240);
    return column({{grid, 1},
                   row({button(
                            "btnZuordnungen", "Zuordnungen &Ändern", [this] { btnZuordnungenClick(); }, "accounts"),
                        stretch})});
}

EUERKontoDTO TfrmEuerKonto::enteredLine() const
{
    // Works on a copy, so a preview leaves the stored line untouched and discarding can still
    // return to it.
    EUERKontoDTO line = iEuerKonto;
    for (const Sphere& sphere : Spheres)
        line.*sphere.inEuerLine = switches[sphere.index()]->isChecked();
    return line;
}

void TfrmEuerKonto::showSum()
{
    editSumme->setValue(EuerBO::getInstance().previewEuerSumme(enteredLine()));
}

void TfrmEuerKonto::setEditing(bool on)
{
    editing = on;
    for (QCheckBox* box : switches)
        box->setEnabled(on);
    btnAendern->setEnabled(!on);
    btnSpeichern->setEnabled(on);
    btnVerwerfen->setEnabled(on);
    // The focus moves last, because a disabled switch or button could not take it.
    focus(on ? static_cast<QWidget*>(switches.front()) : btnAendern);
}

void TfrmEuerKonto::FormShow()
{
    TfrmCustomDialog::FormShow();
    // Discarding also serves as the first filling: it sets the switches from the line, shows the
    // sum and locks the switches.
    btnVerwerfenClick();
    cdsDaten.open();
}

void TfrmEuerKonto::btnSpeichernClick()
{
    const EUERKontoDTO line = enteredLine();
    // Stored first and taken over afterwards: if storing throws, iEuerKonto still holds the old
    // line and discarding returns to it.
    EuerBO::getInstance().updateEuerKonto(line);
    iEuerKonto = line;
    setEditing(false);
}

void TfrmEuerKonto::btnVerwerfenClick()
{
    for (const Sphere& sphere : Spheres)
        switches[sphere.index()]->setChecked(iEuerKonto.*sphere.inEuerLine == 1);
    // showSum reads the switches, so all of them must be set before.
    showSum();
    setEditing(false);
}

void TfrmEuerKonto::btnZuordnungenClick()
{
    // Changed assignments are stored by that dialog's own OK, and discarding here does not take
    // them back. List and sum are read again, the sum with switches that may not be saved yet.
    TfrmEUERKontoZuordnung::DoIt(iEuerKonto.Kennzahl);
    cdsDaten.refresh();
    showSum();
}

void TfrmEuerKonto::btnOKClick()
{
    // OK stores the choice even if Speichern was not pressed. Outside editing the switches equal
    // the stored line, which is then written again unchanged.
    btnSpeichernClick();
    done(mrOk);
}
