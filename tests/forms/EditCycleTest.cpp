/*
 * Drives two small windows over one four-row table, a dialog and a module window, through scripted
 * keys and clicks, and checks what ends up on screen and in the database. Each test hands its
 * script to expectWindow first, because ShowModal returns after the window has closed. In the same
 * way expectMessage precedes the action that raises the message. The fixture builds the table and
 * sets the club that the window title shows.
 */
#include "forms/U_CustomGridEditDialog.h"
#include "forms/U_CustomMainForm.h"
#include "support/ProgramFolder.h"
#include "support/Ui.h"

namespace {

/// The fields that both kinds of window edit.
QLayout* fieldsOf(Dataset& rows, TfraGrid& grid)
{
    // The order by NUMMER fixes the row indexes the tests count on: a new 200 lands at index 2,
    // after 100 and 120.
    rows.setQuery([] { return sql::Query{"SELECT * FROM T ORDER BY NUMMER"}; });
    grid.setColumns("Liste", {{"NUMMER", "Nummer", 6}, {"BEZEICHNUNG", "Bezeichnung"}, {"BETRAG", "Betrag", 12}});
    return labelsAbove({{"Nummer", digits(named<DataEdit>("editNummer", rows, "NUMMER"), 6)},
                        {"Bezeichnung", named<DataEdit>("editName", rows, "BEZEICHNUNG")},
                        {"Betrag", digits(named<DataEdit>("editBetrag", rows, "BETRAG"), 12)},
                        {"Datum", digits(named<DataEdit>("editDatum", rows, "DATUM"), 10)},
                        {"", named<DataCheckBox>("chbFlag", rows, "FLAG", "Markiert")}});
}

// Fills two columns that have no entry field. NUMMER stays empty, which the test of missing values
// needs, since T declares that column NOT NULL.
void appendRow(Dataset& rows)
{
    rows.append();
    rows.set("VEREIN_ID", 1);
    rows.set("ID", rows.count());
}

class EditDialog : public TfrmCustomGridEditDialog {
public:
    EditDialog() : TfrmCustomGridEditDialog("dialog", {"Liste", "Liste pflegen", "Hier steht, wozu der Dialog dient."})
    {
        tableName = "T";
        setEditArea("Inhalt", fieldsOf(cdsDaten, *fraGrid));
        // findChild searches the dialog's children by object name, so the fields must be in place
        // first. The cast holds because fieldsOf gives this name to a DataEdit.
        auto* editNummer = static_cast<DataEdit*>(findChild<QLineEdit*>("editNummer"));
        onExit(editNummer, [this, editNummer] {
            // Compares the dataset's value, not the field's text. Outside editing nothing is
            // asked; an answer of No brings back the former number.
            if (editing && cdsDaten.integer("NUMMER") == 13 && !askYesNo("Wirklich 13?"))
                editNummer->undoEntry();
        });
    }

    void erzeugen() override { appendRow(cdsDaten); }
    bool requitedField() override
    {
        // The result below is a plain true, so a missing value can stop the saving only by an
        // exception from this call.
        checkRequiredFields(cdsDaten);
        return true;
    }
};

class ModuleWindow : public TfrmCustomMainForm {
public:
    ModuleWindow() : TfrmCustomMainForm("module", "Modul")
    {
        addEditArea(group("grbInhalt", "Inhalt", fieldsOf(cdsDaten, *fraGrid)));
        setFunction(btnFunction1, "&Kontenplan\rverwalten", "accounts", [] {});
        setStatus(0, "Daten anzeigen");
    }

    void FormShow() override
    {
        TfrmCustomMainForm::FormShow();
        cdsDaten.open();
        DisableEdit();
    }
    void erzeugen() override { appendRow(cdsDaten); }
    void aenderen() override { cdsDaten.edit(); }
    void verwerfen() override
    {
        ++discarded;
        cdsDaten.cancel();
    }
    bool requitedField() override { return cdsDaten.integer("NUMMER") > 0; }
    bool speichern() override
    {
        cdsDaten.applyUpdates("T");
        return true;
    }

    int discarded = 0;
};

class Forms : public DatabaseTest {
protected:
    Forms()
    {
        database().execute(
            "CREATE TABLE T (VEREIN_ID INTEGER, ID INTEGER, NUMMER INTEGER NOT NULL, BEZEICHNUNG VARCHAR(8), "
            "BETRAG NUMERIC(18,2), DATUM DATE, FLAG INTEGER)");
        int id = 0;
        for (const auto& [nummer, name] : {std::pair{100, "Kasse"}, {120, "Bank"}, {400, "Karten"}, {410, "Essen"}})
            database().execute("INSERT INTO T VALUES (1, ?, ?, ?, 0, NULL, 0)", {++id, nummer, name});
        // The %1 is part of the name and must reach the title unchanged; chained QString::arg
        // calls would fill it in.
        QIRVerein = VereinDTO{.ID = 1, .Name = "TSV %1", .RegisterJahr = 2013};
    }
    // QIRVerein lives outside the fixture, so the club would otherwise still be set after the
    // test.
    ~Forms() override { QIRVerein.reset(); }

    static QString stored(int nummer)
    {
        return database().scalar("SELECT BEZEICHNUNG || ' ' || BETRAG FROM T WHERE NUMMER = ?", {nummer}).toString();
    }
};

TEST_F(Forms, ARecordIsEnteredByKeyboardAlone)
{
    expectWindow("dialog", [] {
        EXPECT_EQ(currentWindow().windowTitle(), "QIR Vereins-Vorta 2013 - TSV %1 - Liste");
        press(Qt::Key_N, Qt::AltModifier);
        // "Viel zu " has exactly the eight characters that BEZEICHNUNG holds. Its last one is a
        // space, hence the two spaces in the stored text below. The minus typed last moves to the
        // front at once, while the decimals stay as typed until the field is left.
        type("200\nViel zu \n1.234,5-");
        EXPECT_EQ(textOf("editBetrag"), "-1.234,5");
        type("\n1.2.13\n ");
        EXPECT_EQ(textOf("editDatum"), "01.02.2013");
        screenshot("edit-dialog");
        type("\n\n");
        EXPECT_EQ(focusedName(), "dbgDaten");
        EXPECT_EQ(gridRow(), 2);
    });
    // The result is mrCancel although the record is stored: it was saved earlier, while the script
    // ran.
    EXPECT_EQ(EditDialog().ShowModal(), mrCancel);
    EXPECT_EQ(stored(200), "Viel zu  -1234.50");
    EXPECT_EQ(database().scalar("SELECT FLAG FROM T WHERE NUMMER = 200"), 1);
}

TEST_F(Forms, WhatIsMissingOrInvalidKeepsTheDialogEditing)
{
    expectWindow("dialog", [] {
        click("btnNeu");
        expectMessage("Feld NUMMER darf nicht leer sein ");
        click("btnOK");
        enter("editNummer", "7");
        enter("editDatum", "31.02.2013");
        expectMessage("\"31.02.2013\" im Feld \"Datum\" ist kein gültiges Datum");
        click("btnOK");
        EXPECT_EQ(focusedName(), "editDatum");
        press(Qt::Key_Escape);
        click("btnVerwerfen");
        EXPECT_EQ(gridColumn(0).size(), 4);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(EditDialog().ShowModal(), mrCancel);
}

TEST_F(Forms, LeavingAFieldRunsItsHandlerOnceAlsoBeforeAnAcceleratorSaves)
{
    expectWindow("dialog", [] {
        click("btnAendern");
        expectMessage("Wirklich 13?", mrNo);
        type("13\n");
        EXPECT_EQ(textOf("editNummer"), "100");
        EXPECT_EQ(focusedName(), "editName");

        enter("editNummer", "13");
        expectMessage("Wirklich 13?", mrYes);
        // The cursor is still in the number field here, so the handler has to run before the save,
        // or 13 would be stored unasked.
        press(Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(EditDialog().ShowModal(), mrOk);
    EXPECT_EQ(stored(13), "Kasse 0.00");
}

TEST_F(Forms, TheListJumpsSortsAndSearches)
{
    expectWindow("dialog", [] {
        // No number begins with 49, and the selection rests on 400, the first that begins with 4.
        type("49");
        EXPECT_EQ(textOf("editNummer"), "400");

        QHeaderView& titles = *control<QTableView>("dbgDaten").horizontalHeader();
        // The list is ascending already, so the first click turns it round. The selection follows
        // the record 400, not the row index.
        for (const char* first : {"410", "100", "410"}) {
            QTest::mouseClick(titles.viewport(), Qt::LeftButton, {}, {10, 5});
            EXPECT_EQ(gridColumn(0).first(), first);
            EXPECT_EQ(gridColumn(0).value(gridRow()), "400");
        }

        expectWindow("frmSuchen", [] { type("4711\n"); });
        expectMessage("nicht gefunden", mrYes);
        expectWindow("frmSuchen", [] {
            screenshot("search");
            enter("editKontoBez", " Kas\n");
        });
        press(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(textOf("editNummer"), "100");
        doubleClickRow(1);
    });
    EXPECT_EQ(EditDialog().ShowModal(), mrOk);
}

TEST_F(Forms, AModuleWindowSavesAndGoesOnToTheNextRecord)
{
    ModuleWindow window;
    expectWindow("module", [] {
        screenshot("module-window");
        type("\n\n500\nEins\n1");
        press(Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(stored(500), "Eins 1.00");
        EXPECT_EQ(focusedName(), "editNummer");
        EXPECT_FALSE(control("btnInventar").isEnabled());

        selectRow(0, "100");
        // Index 5 is the new, still empty row after the five stored ones; selecting 100 does not
        // leave it. btnOK then fails on requitedField, and btnAbbrechen discards the row.
        EXPECT_EQ(gridRow(), 5);
        click("btnOK");
        click("btnAbbrechen");
    });
    EXPECT_EQ(window.ShowModal(), mrCancel);
    EXPECT_EQ(window.discarded, 1);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM T"), 5);
}

TEST_F(Forms, TheToolbarEndsAModuleWindowWithAModuleCode)
{
    expectWindow("module", [] {
        // A double click starts editing here, whereas in the dialog it ends the window with mrOk.
        doubleClickRow(1);
        enter("editName", "Giro");
        click("btnSpeichern");
        click("btnInventar");
    });
    EXPECT_EQ(ModuleWindow().ShowModal(), ModulCode::mcInventar);
    EXPECT_EQ(stored(120), "Giro 0.00");
}

} // namespace
