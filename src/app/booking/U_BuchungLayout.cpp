/*
 * Lays out the window in which the bookings of one finance account are entered and looked through.
 * The constructor fixes the account, sets up the buttons, stacks header, entry group and VAT
 * return group, and then defines the journal query and hooks up the fields. The controls share the
 * dataset cdsDaten, so the row selected in the journal is the row that the fields show and edit.
 * The build functions also create the buttons and sphere groups that the rest of the class uses,
 * so they have to run before anything touches those members.
 */
#include "app/booking/U_Buchung.h"

#include "app/accounts/U_Kontenplan.h"
#include "app/booking/U_Kostenverteilen.h"
#include "platform/GermanFormat.h"
#include "rules/booking/Proposals.h"

#include <QRegularExpressionValidator>

namespace {

// The label is handed over by the caller, so the balance can be updated later through the same
// pointer.
QWidget* inEuro(QLabel* amount)
{
    return digits(panel("", row({bold(amount), "EUR", stretch})), 24);
}

} // namespace

// A number without an account still gives a KontoDTO that carries this number, so the journal
// query has something to select by and simply finds no name.
TfrmBuchung::TfrmBuchung(int pFKontoNr) : TfrmCustomMainForm("frmBuchung", "Laufende Buchhaltung")
{
    iFKonto = account(pFKontoNr).value_or(KontoDTO{.Nummer = pFKontoNr});

    btnBuchung->hide();
    // Toolbar and bottom bar share the letters: those that the toolbar has first go to it.
    setFunction(btnFunction1, "Finanzkon&to\reröffnen", "bank", [this] { sbtFinanzkontoClick(); });
    // The chart of accounts opens on top of this window. Switching to the same number afterwards
    // takes the account up again instead of keeping the copy in iFKonto from before.
    setFunction(btnFunction2, "&Kontenplan\rverwalten", "accounts", [this] {
        TfrmKontenplan::DoIt();
        switchToAccount(iFKonto.Nummer);
    });
    // The dialog can change the shares of bookings that this journal is showing, so the rows are
    // read again.
    setFunction(btnFunction3, "&Verteilung\rändern", "share", [this] {
        TfrmKostenverteilen::DoIt();
        cdsDaten.refresh();
    });
    btnKopien = button(
        "btnKopien", "Ko&pien", [this] { btnKopienClick(); }, "copy");
    addButtons({btnKopien});
    // V already belongs to "&Verteilung" in the toolbar, so this button answers to f.
    btnVerwerfen->setText("Verwer&fen");

    middle->insertWidget(0, buildHeader());
    addEditArea(row({{buildEntryGroup(), 1}, keepRoomWhenHidden(buildVatReturnGroup())}));
    // Its room is kept, so that moving through the journal does not lay the window out anew.
    lblAlteWerte->hide();
    addEditArea(keepRoomWhenHidden(lblAlteWerte));
    addEditArea(keepRoomWhenHidden(grbAbrechnung));
    setStatus(SharesPanel, {});
    setUpJournal();
    // Has to stay last: chooser buttons and sphere groups exist only once the build functions
    // above have run.
    connectFields();
}

void TfrmBuchung::setUpJournal()
{
    // "+ 0" has the rows read along the primary key, which spares sorting them.
    cdsDaten.setQuery([this] {
        // Club and account are looked up when the query is run, not when it is set, so the same
        // query serves after a change of account. COALESCE keeps rows whose IS_INFO is NULL; a
        // plain "IS_INFO = 0" would drop them. As the club is fixed, the order is in effect that
        // of ID.
        return sql::Query{
            "SELECT * FROM BUCHUNG WHERE VEREIN_ID = ? AND F_KONTO_NR + 0 = ? AND COALESCE(IS_INFO, 0) = 0"
            " ORDER BY VEREIN_ID, ID",
            {QIRVerein->ID, iFKonto.Nummer}};
    });
    cdsDaten.readOnDemand({"BETRAG"});
    const auto accountNames = [] {
        return sql::Query{"SELECT NUMMER, BEZEICHNUNG FROM KONTO WHERE VEREIN_ID = ?", {QIRVerein->ID}};
    };
    // Both names come from the same list of accounts, once by the counter account and once by the
    // tax account. They are not columns of BUCHUNG.
    cdsDaten.addLookup("G_KONTO_BEZ", "G_KONTO_NR", accountNames);
    cdsDaten.addLookup("S_KONTO_BEZ", "S_KONTO_NR", accountNames);

    // Percentages, tax amounts and shares are shown without a leading plus. BETRAG is not in this
    // list and keeps its own format.
    QStringList withoutPlus{"S_PROZENT", "S_BETRAG"};
    for (const Sphere& sphere : Spheres)
        withoutPlus << sphere.column("ANTEIL") << sphere.column("STEUER");
    for (const QString& name : withoutPlus)
        cdsDaten.setFormat(name, [](double value) { return formatAmount(value); });

    fraGrid->setColumns({}, {{"BELEG_NR", "Beleg Nr.", 6},
                             {"DATUM", "Datum", 10},
                             {"F_KONTO_NR", "Finanzkonto", 4},
                             {"G_KONTO_NR", "Gegenkonto", 4},
                             {"BETRAG", "Betrag", 11},
                             {"G_KONTO_BEZ", "Text des Kontos"},
                             {"BEMERKUNG", "Bemerkung zum Buchungssatz"},
                             {"S_KONTO_NR", "USt./VSt.\nKonto", 4},
                             {"S_BETRAG", "USt./VSt.", 9},
                             {"S_PROZENT", "USt./VSt.\nProzentsatz", 6}});
}

DataEdit* TfrmBuchung::field(const char* name, const char* column)
{
    return named<DataEdit>(name, cdsDaten, column);
}

QWidget* TfrmBuchung::buildHeader()
{
    // Accepts at most three digits, and also none, so that the field can be emptied: "12" passes,
    // "1234" and "-1" do not.
    mseFinanzkontoNr->setValidator(new QRegularExpressionValidator(QRegularExpression(R"(\d{0,3})"), this));
    sbtFinanzkonto = chooserButton("sbtFinanzkonto", mseFinanzkontoNr, [this] { sbtFinanzkontoClick(); });
    // With the Ignored policy a long account name does not widen the window; the label takes just
    // the room that the row leaves it.
    lblFkontoBez->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    return group(
        "grbFinanzkonto", {},
        labelsAbove({{"Aktuelles Buchungsjahr:", bold(label(QString::number(QIRVerein->RegisterJahr), "lblJahr"))},
                     {"Aufgerufenes Finanzkonto:",
                      {row({digits(mseFinanzkontoNr, 4), sbtFinanzkonto, {bold(lblFkontoBez), 1}}), 1}},
                     {"Saldo bis zur aktuellen Zeile:", inEuro(sttZeilesaldo)},
                     {"Gesamtsaldo:", inEuro(sttGesamtsaldo)}}));
}

QWidget* TfrmBuchung::buildEntryGroup()
{
    sbtGKonto = chooserButton("sbtGKonto", EditGKONTONR, [this] { sbtGKontoClick(); });
    sbtSKonto = chooserButton("sbtSKonto", EditSKONTONR, [this] { sbtSKontoClick(); });
    sbtSpend = speedButton("sbtSpend", "Quittung\rerstellen", [this] { sbtSpendClick(); });
    sbtSpend->setGlyph(glyph("donation"));
    // finishEntry comes first so that a value still being typed counts. That value can change
    // whether the distribution applies, which is why the button's state is asked again afterwards.
    sbtAbrechnung = speedButton("sbtAbrechnung", "Betriebwirtschaftl. verteilen", [this] {
        if (finishEntry() && sbtAbrechnung->isEnabled())
            sbtAbrechnungClick();
    });
    // Stores the shares of the current booking with its counter account. Unlike the call in
    // TfrmKostenverteilen, this one names no bookings. The button is checked again after
    // finishEntry, as above.
    sbtVerteilunghinterlegen = speedButton("sbtVerteilunghinterlegen", "I-V-Z-W Verteilung hinterlegen", [this] {
        if (finishEntry() && sbtVerteilunghinterlegen->isEnabled())
            redistribute(QIRVerein->ID, booking().GKontoNr, sharesOf(booking()));
    });
    sbtSplitten = speedButton("sbtSplitten", "Betrag splitten", [this] { sbtSplittenClick(); });
    panSplitten = panel("panSplitten", row({label("gesamter Betrag: ", "lblSpllit"), editSplittenBetrag}));

    QLayout* what = labelsAbove(
        {{"Beleg Nr.", digits(EditBELEGNR, 8)},
         {"Datum", digits(EditDATUM, 10)},
         {"Betrag", digits(bold(EditBETRAG), 14)},
         {"Gegenkonto",
          {row({digits(EditGKONTONR, 4), sbtGKonto, {nameLabel("dbtGKontoBez", cdsDaten, "G_KONTO_BEZ"), 1}}), 1}}});
    QLayout* tax = labelsAbove(
        {{"USt./VSt.Konto",
          {row({digits(EditSKONTONR, 4), sbtSKonto, {nameLabel("dbtSKontoBez", cdsDaten, "S_KONTO_BEZ"), 1}}), 1}},
         {"USt./VSt. %", digits(EditSPOZENT, 7)},
         {"USt./VSt.Betrag", digits(EditSBETRAG, 11)},
         {"Bemerkung", EditBEMERKUNG}});
    QHBoxLayout* spheres = row({});
    // The groups are kept by sphere.index(), so other methods can reach the group of a sphere
    // directly. Equal stretch gives them equal width.
    for (const Sphere& sphere : Spheres)
        spheres->addWidget(sphereGroups[sphere.index()] = new SphereGroup(sphere, cdsDaten), 1);

    return group("grbBuchung", "Buchung:",
                 column({row({{what, 1}, chbIsPauschal, keepRoomWhenHidden(sbtSpend)}), tax, spheres,
                         row({sbtAbrechnung, sbtVerteilunghinterlegen, sbtSplitten, stretch,
                              keepRoomWhenHidden(panSplitten)})}));
}

QWidget* TfrmBuchung::buildVatReturnGroup()
{
    btnAuslaendischBuchung = speedButton("btnAuslaendischBuchung", "Ände&rn", [this] {
        if (finishEntry())
            btnAuslaendischBuchungClick();
    });
    QVBoxLayout* values =
        column({"Umsatzsteuer-\rbemessungsgrundlage (Euro)", field("EditBemessungsGrundlage", "BEMESSUNGS_GRUNDLAGE"),
                "USt Betrag (Euro)", field("editUSTBetrag", "UST_BETRAG"), "abzugsfähige Vorsteuer (Euro)",
                field("editVSTBetrag", "VST_BETRAG"), "USt Id Nr.", editUstIdNr});
    values->setSpacing(2);
    grbAuslaendischBuchung = group(
        "grbAuslaendischBuchung", "Umsatzsteuervoranmeldung",
        column({values, named<DataCheckBox>("DBCheckBox1", cdsDaten, "IS_MANUELL", "Daten vom Benutzer geändert!"),
                stretch, keepRoomWhenHidden(btnAuslaendischBuchung)}));
    return grbAuslaendischBuchung;
}
