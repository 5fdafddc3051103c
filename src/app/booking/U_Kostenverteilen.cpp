/*
 * Changes the percentages by which an account, and bookings marked by the user, are split over the
 * four spheres. The upper list holds the accounts and the lower one the bookings of the selected
 * account. The share fields are bound to the account row, but that row is only a scratch area:
 * save() passes the shares to redistribute, cancels the edit and reads both lists again.
 * setEditing switches between browsing and editing, and checkShare keeps marks and balance buttons
 * in step with the sum.
 */
#include "app/booking/U_Kostenverteilen.h"

#include "app/booking/SphereGroup.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Buchung.h"
#include "rules/booking/Checks.h"
#include "rules/booking/Posting.h"

namespace {

// Looked up by sphere.index(), so the titles must stand in the order of that index: I, V, Z, W.
constexpr PerSphere<const char*> ShareTitles{"Ideller B.", "Vermög B.", "Zweck B.", "Wirtschftl. B."};

const char* const Explanation =
    "Die Funktion Kostenverteilung ändern wird angewandt, wenn bei bereits gebuchten Geschäftsvorfällen festgestellt "
    "wird, dass die ursprüngliche Verteilung in die vier Vereinsbereiche geändert werden muss.\r\r"
    "Diese Funktion bietet auch die Möglichkeit, die Ausgabenverteilung den Gegebenheiten des laufenden Kalenderjahres "
    "bei der Abschlusserstellung anzupassen.\r\r"
    "Wählen Sie in der oberen Bildschirmhälfte mit Mausklick das Konto aus, bei dem die Verteilung abgeändert werden "
    "soll.";
constexpr std::pair<const char*, const char*> Notes[] = {
    {"Eine Zeile ändern", "Durch markieren einer Zeile in der unteren Bildschirmhälfte können die dazu gehörenden "
                          "Verteilungsprozentsätze geändert werden."},
    {"Mehrere Zeile ändern", "Mit festhalten der Strg - Taste und durch markieren mehrerer Zeilen mit der Maus können "
                             "die Verteilungsprozentsätze der markierten Zeilen geändert werden."},
    {"Achtung:", "Bei einer Änderung der bestehenden Verteilung werden wichtige steuerliche Berechnungsgrundlagen "
                 "geändert."}};

// Gives the name of the share column of a sphere, such as I_ANTEIL. KONTO and BUCHUNG use the same
// names, so it serves both lists.
std::string shareColumn(const Sphere& sphere)
{
    return sphere.column("ANTEIL").toStdString();
}

} // namespace

int TfrmKostenverteilen::DoIt()
{
    return TfrmKostenverteilen().ShowModal();
}

TfrmKostenverteilen::TfrmKostenverteilen()
    : TfrmCustomGridDialog("frmKostenverteilen", {"Kostenverteilung ändern",
                                                  "Kostenverteilung in die vier Vereinsbereiche ändern", Explanation})
{
    // The cast is unchecked: panLeft must have a box layout, or the insertLayout below works on
    // the wrong type.
    auto* explanations = static_cast<QBoxLayout*>(panLeft->layout());
    for (const auto& [heading, text] : Notes) {
        QVBoxLayout* note = column({bold(label(heading)), paragraph(text)});
        note->setSpacing(0);
        // Inserts before the last item, which therefore stays at the end. With three items the
        // first note goes to index 2 and the next to index 3, so the notes keep their order.
        explanations->insertLayout(explanations->count() - 1, note);
    }
    setUpLists();
    addContent(buildShareEditor());
    addContent({grpBuchungen, 1});
    addButtons({btnAendern, btnSpeichern, btnVerwerfen});
    // Enter is needed to move on through the share fields and must not close the dialog from
    // there.
    enterLeadsToOK = false;
    fraGrid->OnDblClick = [this] { btnAendernClick(); };
    fraGrid->dbgDaten->setMinimumHeight(120);
    resize(1010, 690);
}

void TfrmKostenverteilen::setUpLists()
{
    cdsDaten.setQuery([] {
        // The four values fill the four placeholders in this order. The condition joined in from
        // isNoFreeNumberSql must not bring a placeholder of its own, or the values would shift.
        return sql::Query{
            "SELECT * FROM KONTO WHERE VEREIN_ID = ? AND (NUMMER BETWEEN ? AND ? OR NUMMER = ?) AND "
                + BuchungBO::isNoFreeNumberSql("KONTO") + " ORDER BY NUMMER",
            {QIRVerein->ID, Accounts::Allocatable.first, Accounts::Allocatable.last, Accounts::Inventory}};
    });
    // Reads the number of the selected account when it is opened, so it has to be opened again
    // after a change of account; dscDatenDataChange sees to that. ID is needed by save() and
    // G_KONTO_NR by the comparison there, even if the columns were no longer shown.
    cdsBuchung.setQuery([this] {
        return sql::Query{"SELECT ID, BELEG_NR, DATUM, BETRAG, G_KONTO_NR, F_KONTO_NR, I_ANTEIL, V_ANTEIL, Z_ANTEIL,"
                          " W_ANTEIL, BEMERKUNG FROM BUCHUNG WHERE VEREIN_ID = ? AND G_KONTO_NR = ? ORDER BY ID",
                          {QIRVerein->ID, cdsDaten.value("NUMMER")}};
    });

    std::vector<GridColumn> accounts{{"NUMMER", "Konto Nr.", 5}, {"BEZEICHNUNG", "Bezeichnung"}};
    std::vector<GridColumn> bookings{{"BELEG_NR", "Beleg\nNr.", 5},
                                     {"DATUM", "Datum", 9},
                                     {"BETRAG", "Betrag", 10},
                                     {"G_KONTO_NR", "Gegen-\nkonto", 4},
                                     {"F_KONTO_NR", "Finanz-\nkonto", 4}};
    for (const Sphere& sphere : Spheres) {
        const QString title = ShareTitles[sphere.index()];
        accounts.push_back({shareColumn(sphere), title, 10});
        // The lower list has narrower columns, so the title is broken at the blank: "Wirtschftl.
        // B." becomes "Wirtschaftl." above "B.". The copy is needed because replace changes the
        // string it is called on.
        bookings.push_back({shareColumn(sphere), QString(title).replace("schftl", "schaftl").replace(' ', '\n'), 6});
        for (Dataset* list : {&cdsDaten, &cdsBuchung})
            list->setFormat(sphere.column("ANTEIL"), [](double share) { return formatAmount(share); });
    }
    bookings.push_back({"BEMERKUNG", "Bemerkung"});
    fraGrid->setColumns("Kontenliste", accounts);
    grpBuchungen->setColumns("Betroffene Buchungen", bookings);
    grpBuchungen->dbgDaten->setObjectName("dbgBuchung");
    // save() takes the bookings to change from these marks.
    grpBuchungen->dbgDaten->allowMarking();
    grpBuchungen->btnSuchen->hide();
}

QWidget* TfrmKostenverteilen::buildShareEditor()
{
    auto* editKontoNr = named<DataEdit>("editKontoNr", cdsDaten, "NUMMER");
    // The number identifies the account that save() changes, so it is shown but cannot be typed
    // over.
    setFieldWritable(editKontoNr, false);
    std::vector<LabelledItem> fields{
        {"Konto Nr. ", {row({digits(editKontoNr, 4), {nameLabel("dbtKontoBez", cdsDaten, "BEZEICHNUNG"), 1}}), 1}}};

    for (const Sphere& sphere : Spheres) {
        auto* edit = named<DataEdit>(controlName("edit%1Ant", sphere), cdsDaten, shareColumn(sphere));
        // The callbacks run long after this loop. They refer to the element of Spheres itself; if
        // the loop variable became a copy, they would be left with a dangling reference.
        auto* balance = speedButton(controlName("sbt%1Anteil", sphere), "+", [this, &sphere] { balanceWith(sphere); });
        onExit(edit, [this, &sphere] { checkShare(sphere); });
        shareEdits[sphere.index()] = edit;
        balanceButtons[sphere.index()] = balance;
        fields.push_back({ShareTitles[sphere.index()], row({digits(edit, 6), keepRoomWhenHidden(digits(balance, 2))})});
    }
    return group("grbKonto", "Neue Verteilungsprozente  hier eingeben", labelsAbove(fields));
}

void TfrmKostenverteilen::FormShow()
{
    TfrmCustomGridDialog::FormShow();
    setEditing(false);
    // Enter leads from the last share to saving, not into the list of bookings.
    setTabSequence({shareEdits.back(), btnSpeichern, btnVerwerfen});
}

// Reopens the bookings only when they belong to another account than the selected one; a change of
// a share leaves the number alone and so keeps the marks. An empty list has no account to compare
// and no marks to lose, so it is opened each time.
void TfrmKostenverteilen::dscDatenDataChange()
{
    // The marks in the list must outlast the editing of the shares.
    if (cdsBuchung.isEmpty() || cdsBuchung.integer("G_KONTO_NR") != cdsDaten.integer("NUMMER"))
        cdsBuchung.open();
}

// Leaving the editing state cancels the edit and drops the typed shares, so whatever is to be kept
// must be written before this is called with false.
void TfrmKostenverteilen::setEditing(bool value)
{
    const FocusFreeze freeze(*this);
    editing = value;
    editing ? cdsDaten.edit() : cdsDaten.cancel();
    for (const Sphere& sphere : Spheres) {
        setFieldWritable(shareEdits[sphere.index()], editing);
        // Hidden in both directions; checkShare brings them up once a field is left and the sum is
        // not 100.
        balanceButtons[sphere.index()]->hide();
    }
    // The account must not change under a half-finished entry. The list of bookings stays usable,
    // so rows can still be marked while editing.
    fraGrid->setEnabled(!editing);
    btnAendern->setEnabled(!editing);
    btnSpeichern->setEnabled(editing);
    btnVerwerfen->setEnabled(editing);
    focus(editing ? static_cast<QWidget*>(shareEdits.front()) : fraGrid->dbgDaten);
}

Shares TfrmKostenverteilen::shares() const
{
    Shares entered;
    for (const Sphere& sphere : Spheres)
        entered[sphere.index()] = cdsDaten.number(shareColumn(sphere));
    return entered;
}

// Runs when a share field is left and after balancing. With 50, 20, 20 and 0, ten are missing and
// the buttons show "+"; with a sum of 110 they show "-".
void TfrmKostenverteilen::checkShare(const Sphere& left)
{
    // Fields are also left while browsing, when there is nothing to check.
    if (!editing)
        return;
    const double fDef = undistributed(shares());
    for (const Sphere& sphere : Spheres) {
        balanceButtons[sphere.index()]->setText(fDef > 0 ? "+" : "-");
        // Compared in cents because sums of doubles such as 33.33 rarely hit 100 exactly.
        balanceButtons[sphere.index()]->setVisible(!isZeroCents(fDef));
        MarkEditError(shareEdits[sphere.index()], isZeroCents(fDef) ? QString() : SharesNot100);
    }
    // Must follow the loop, which sets or clears the mark of each field and would wipe this
    // message. Shares of 150 and -50 add up to 100 and pass the test of the sum, but are caught
    // here.
    if (const double share = shares()[left.index()]; share < 0 || share > 100)
        MarkEditError(shareEdits[left.index()],
                      "Die prozentuale Verteilung in die Bereiche I-V-Z-W muss zwischen 0 und 100 liegen!");
}

// What is missing may be negative. With 30, 30, 30 and 0, the first button makes 40 of its 30.
// With 5, 50, 55 and 0, it makes -5 of the 5, which the following check marks as out of range.
void TfrmKostenverteilen::balanceWith(const Sphere& sphere)
{
    cdsDaten.set(shareColumn(sphere), shares()[sphere.index()] + undistributed(shares()));
    checkShare(sphere);
}

void TfrmKostenverteilen::btnAendernClick()
{
    if (!cdsDaten.isEmpty())
        setEditing(true);
}

bool TfrmKostenverteilen::save()
{
    checkEntries();
    // On a refusal the editing state stays on, so the entered shares can be corrected.
    if (const QString refusal = checkShares(shares()); !refusal.isEmpty()) {
        showMessage(refusal);
        return false;
    }
    // Marks are positions in the list, so they are turned into IDs before the refresh below can
    // move the rows. Without marks the list of IDs stays empty.
    std::vector<int> bookingIDs;
    for (const int position : grpBuchungen->dbgDaten->markedRows())
        bookingIDs.push_back(cdsBuchung.valueAt(position, "ID").toInt());
    redistribute(QIRVerein->ID, cdsDaten.integer("NUMMER"), shares(), bookingIDs);

    // The shares have been handed to redistribute by now, so cancelling the edit loses nothing.
    // The refreshes come afterwards and fetch the stored values.
    setEditing(false);
    cdsDaten.refresh();
    cdsBuchung.refresh();
    return true;
}

// While browsing there is nothing to store and the dialog just closes. During editing it closes
// only if save() succeeds.
void TfrmKostenverteilen::btnOKClick()
{
    if (!editing || save())
        done(mrOk);
}
