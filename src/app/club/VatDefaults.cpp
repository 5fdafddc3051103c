/*
 * Shows the VAT flags of the master-data row as radio buttons and a check box and writes a change
 * back only after the user has confirmed a warning. User input runs through `confirm`, which
 * compares it with the dataset, asks, and then sets the flag or restores the display. In the other
 * direction the dataset is watched, and `showFlags` brings the widgets in line with it. Since
 * `showFlags` itself toggles the radio buttons, `confirm` must stay silent when the value already
 * matches.
 */
#include "app/club/VatDefaults.h"

#include "forms/Widgets.h"

#include <QRadioButton>

namespace {

// Used both for the fixed button of the fourth sphere and for choice 1 of the other three.
const QString Liable = "umsafzsteuerpflichtig";
const QString FlatRate = "Pauschalierung nach §§ 23 und 23a UStG";

const QString Notice =
    "Die hier eingestellten Berechnungen zur Umsatz- und Vorsteuer gelten ab sofort und werden, sofern diese nicht mehr "
    "geändert werden, ins neue Jahr übernommen. Bitte alle Klicks und alle Buchungen und deren Berechnungen auf "
    "Richtigkeit überprüfen!  Im laufenden Jahr schon gebuchte Umsätze noch einmal überprüfen, wenn nötig, noch einmal "
    "ändern und neu speichern.";

/// Two of the warnings have a comma after "Finanzkonto".
QString consequences(const QString& comma = {})
{
    // Uses nothing but literals and its argument, so the warnings below can call it while the
    // constants of this file are still being initialised.
    return "Müssen schon gebuchte Buchungen wieder geändert werden,\r"
           "sind diese Buchungen \"einzeln\" auf dem jeweiligen Finanzkonto"
           + comma
           + "\rzu ändern.\r\r"
             "Die an die Finanzverwaltung abgegebenen Umsatzsteuervoranmeldungen\r"
             "und abgegebene Auswertungen sind zu berichtigen.\r"
             "Schon erstellte Abrufe sind durch neue Auswertungen zu ersetzen.";
}

// The only warning with a second part, split off by a line of 79 dashes: it tells the user which
// accounts to change in the chart.
const QString IdeellerWarning = "Achtung: Mit dieser Änderung wird zukünftig im ideellen Vereinsbereich\r"
                                "Ideeller der Vorsteuerabzug und die Umsatzsteuerzahllast geändert.\r"
                                + consequences() + "\r\r" + QString(79, '-')
                                + "\r\rSie haben Umsatzsteuerpflicht im ideellen Vereinsbereich ausgewählt.\r"
                                  "Damit die Umsatzsteuer aus den Buchungen im ideellen Bereich richtig\r"
                                  "berechnet und in der Umsatzsteuervoranmeldung richtig eingetragen wird, \r"
                                  "müssen von Ihnen im Kontenplan die richtigen Umsatzsteuer- und Vorsteuerkonten\r"
                                  "hinterlegt werden.\r\r"
                                  "Bitte ändern Sie im Kontenplan zwischen den Konten 200 und 259 folgende\r"
                                  "Umsatzsteuer- und Vorsteuerkonten.\r\r"
                                  "Bei Buchungen mit Umsatzsteuerzahllast auf den Konten zwischen 200 und 259\r"
                                  "muss das UStKonto 925 herausgenommen und ein Umsatzsteuerkonto 910 oder 911\r"
                                  "usw. (siehe Kontenplan ab Konten 900) eingetragen werden.\r\r"
                                  "Bei Buchungen mit Vorsteuerabzug auf den Konten zwischen 200 und 259\r"
                                  "muss das VStKonto 939 herausgenommen und ein Vorsteuerkonto ab 930 usw.\r"
                                  "(siehe Kontenplan ab Konten 930) eingetragen werden.\r\r"
                                  "Diese Umsatzsteuer- und Vorsteuerkonten können auch direkt beim Buchen, bei\r"
                                  "jeder Buchung geändert werden.\r\r"
                                  "Bitte überprüfen Sie jede Buchung und alle Einträge auf deren Richtigkeit.";

const QString VermoegenWarning = "Achtung: Mit dieser Änderung werden zukünftig im Bereich Vermögensverwaltung\r"
                                 "Vermögensverwaltung der Vorsteuerabzug und die Umsatzsteuerzahllast geändert.\r"
                                 + consequences(",");

const QString ZweckbetriebWarning = "Achtung: Mit dieser Änderung werden zukünftig im Zweckbetriebsbereich\r"
                                    "Zweckbetrieb der Vorsteuerabzug und die Umsatzsteuerzahllast geändert.\r"
                                    + consequences(",");

const QString FlatRateWarning = "Achtung: Mit dieser Änderung werden \"zukünftig\" Buchungen nach den Regeln \r"
                                "der Umsatzsteuerpauschalierung der §§ 23 und 23a UStG vorgeschlagen. \r"
                                "Bitte alle Buchungen überprüfen.\r"
                                + consequences();

} // namespace

// Keeps a reference to the dataset, which therefore has to outlive this widget.
VatDefaults::VatDefaults(Dataset& source) : stammdaten(source), chkPauschal(named<QCheckBox>("chkPauschal"))
{
    // This button stands for no flag: it is connected to nothing and is not entered in `spheres`,
    // so it does not reach the dataset.
    auto* always = new QRadioButton(Liable);
    always->setChecked(true);
    always->setFocusPolicy(Qt::NoFocus);
    // Each call of `sphereChoice` also adds its flag to `spheres`, so the list is complete before
    // the watcher below can call `showFlags`.
    QLayout* choices =
        row({sphereChoice("rgpIdeeller", "Ideeller", "IS_I_ABZUGFAEHIG", IdeellerWarning),
             sphereChoice("rgpVermoegensverwaltung", "Vermögensverwaltung", "IS_V_ABZUGFAEHIG", VermoegenWarning),
             sphereChoice("rgpZweckbetrieb", "Zweckbetrieb", "IS_Z_ABZUGFAEHIG", ZweckbetriebWarning),
             group("rgpWirtschaftlich", "W. Geschäftsbetrieb", column({always, stretch}))});
    setLayout(row({{group("grbSteuer", "Voreinstellungen in der Umsatzsteuer und Vorsteuerberechnung!",
                          column({paragraph(Notice), choices})),
                    1},
                   group("grbPauschal", FlatRate, column({chkPauschal, stretch}))}));
    layout()->setContentsMargins(0, 0, 0, 0);

    // `clicked` comes only from the user, so `showFlags` can set the tick without raising the
    // question. The caption is renewed here because the watcher skips changes of single fields;
    // after a refusal `showFlags` has already put tick and caption back.
    onAction(chkPauschal, &QCheckBox::clicked, [this] {
        if (confirm("IS_PAUSCHAL", chkPauschal->isChecked(), FlatRateWarning))
            chkPauschal->setText((chkPauschal->isChecked() ? "Aktive " : "Inaktive ") + FlatRate);
    });
    // A change of a single field is skipped, as `confirm` makes such changes itself and the
    // widgets already show them. For the other kinds of change the flags are read afresh.
    stammdaten.watch(this, [this](const Dataset::Change& change) {
        if (change.kind != Dataset::Change::Field)
            showFlags();
    });
}

// Makes a pair of buttons whose ids, 0 and 1, are also the values for the flag. The object names
// are derived from the group, such as "rgpIdeeller0" and "rgpIdeeller1". `flag` is stored as a
// pointer, so it must be a literal or live as long.
QGroupBox* VatDefaults::sphereChoice(const char* name, const QString& title, const char* flag, const QString& warning)
{
    auto* items = new QButtonGroup(this);
    items->addButton(named<QRadioButton>(QByteArray(name) + "0", "umsatzsteuerfrei"), 0);
    items->addButton(named<QRadioButton>(QByteArray(name) + "1", Liable), 1);
    // Not "clicked": the cursor keys choose without a click.
    connect(items, &QButtonGroup::idToggled, this, [this, flag, warning](int value, bool chosen) {
        // A switch raises the signal twice, once for the button that goes off and once for the one
        // that comes on. Going from 0 to 1 gives (0, false) and (1, true), and only the second may
        // ask, or the user would be questioned about the old value too.
        if (chosen)
            runAction([&] { confirm(flag, value, warning); });
    });
    spheres.emplace_back(flag, items);
    return group(name, title, column({items->button(0), items->button(1)}));
}

bool VatDefaults::confirm(const char* flag, int value, const QString& warning)
{
    // Both sides are reduced to "is it 1", so any other stored number counts as not set. With the
    // flag at 0 and a value of 1 the sides differ and the question follows; with 1 and 1 it ends
    // here. That also ends the round trip when `showFlags` moves a button and its signal comes
    // back.
    if (!stammdaten.isEditing() || (stammdaten.integer(flag) == 1) == (value == 1))
        return false;
    if (StyledMessageDialog(warning, mtConfirmation, {mbOK, mbCancel}) != mrOk) {
        // The button has already moved when the question appears, so a refusal must bring the
        // display back to the stored value.
        showFlags();
        return false;
    }
    // Changes only the row being edited; this widget does not save it.
    stammdaten.set(flag, value);
    return true;
}

void VatDefaults::showFlags()
{
    // The comparison serves as the button id: true picks button 1, false picks button 0. Checking
    // one releases the other, as the group is exclusive.
    for (const auto& [flag, items] : spheres)
        items->button(stammdaten.integer(flag) == 1)->setChecked(true);
    chkPauschal->setChecked(stammdaten.integer("IS_PAUSCHAL") == 1);
    // Setting the tick from code emits no `clicked`, so the caption has to be renewed here as
    // well.
    chkPauschal->setText((chkPauschal->isChecked() ? "aktive " : "inaktive ") + FlatRate);
}
