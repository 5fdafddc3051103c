// Every window is left by Escape, and Alt and a letter reach one control of it, never two: a shared one would only move
// the focus between them.

#include "app/Startup.h"
#include "app/U_HauptDialog.h"
#include "app/U_Info.h"
#include "app/accounts/U_Finanzkonten.h"
#include "app/accounts/U_Kontenauswaehlen.h"
#include "app/accounts/U_Kontenplan.h"
#include "app/accounts/U_Kontenverwalten.h"
#include "app/accounts/U_KontoEroeffnen.h"
#include "app/booking/U_AuslaendischBuchung.h"
#include "app/booking/U_Buchung.h"
#include "app/booking/U_Kostenverteilen.h"
#include "app/club/U_NeuerVerein.h"
#include "app/club/U_Stammdaten.h"
#include "app/club/U_VereinsdatenVerwalten.h"
#include "app/data/U_Daten.h"
#include "app/data/U_DatenExportieren.h"
#include "app/data/U_DatenImportieren.h"
#include "app/data/U_DatenSichern.h"
#include "app/data/U_DatenUebernehmen.h"
#include "app/data/U_Datenzuruecksichern.h"
#include "elster/dialogs/U_Elster.h"
#include "elster/dialogs/U_ElsterDauerfristverlaengerung.h"
#include "elster/dialogs/U_ElsterSondervorauszahlung.h"
#include "elster/dialogs/U_ElsterStammdaten.h"
#include "elster/dialogs/U_ElsterUStVoranmeldung.h"
#include "elster/dialogs/U_ZertifikatPasswort.h"
#include "forms/U_Suchen.h"
#include "modules/costs/U_Abrechnung.h"
#include "modules/costs/U_AbrechnungAusBuchhaltung.h"
#include "modules/costs/U_AbrechnungManuell.h"
#include "modules/costs/U_BKonten.h"
#include "modules/costs/U_BKontoAuswaehlen.h"
#include "modules/costs/U_Buchungliste.h"
#include "modules/costs/U_Kostenstellen.h"
#include "modules/costs/U_Planung.h"
#include "modules/costs/U_PlanungHinzufuegen.h"
#include "modules/donations/U_Spend.h"
#include "modules/donations/U_SpendenVerwalten.h"
#include "modules/donations/U_Spender.h"
#include "modules/donations/U_SpenderListe.h"
#include "modules/donations/U_SpenderSuchen.h"
#include "modules/euer/U_EUER.h"
#include "modules/euer/U_EUERInfo.h"
#include "modules/euer/U_EUERKontoZuordnung.h"
#include "modules/euer/U_EuerKonto.h"
#include "modules/inventory/U_Inventar.h"
#include "modules/inventory/U_Inventarliste.h"
#include "modules/inventory/U_Inventarplan.h"
#include "modules/inventory/U_Inventarverteilen.h"
#include "platform/GermanFormat.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/EntryField.h"
#include "reports/centre/U_Auswertung.h"
#include "reports/centre/U_Drucken.h"
#include "reports/charts/U_KontenplanPDF.h"
#include "reports/costs/U_HaushaltplanungAuswahl.h"
#include "reports/donations/U_Spendenliste.h"
#include "reports/donations/U_SpenderSelector.h"
#include "reports/euer/U_EUERJournalSelector.h"
#include "reports/journals/U_KontenZeitAuswahlen.h"
#include "reports/journals/U_SachkontenAuswaehlen.h"
#include "reports/statements/UD_Titel.h"
#include "reports/statements/U_GVZeitAuswaehlen.h"
#include "reports/vat/U_VormeldungZeitAuswaehlen.h"
#include "support/ClubTest.h"
#include "support/TypedDates.h"
#include "support/Ui.h"

#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// One row of the table below. The members from `prepare` on have defaults, so a row may stop after
// `open`. A row that sets `leave` must fill `prepare` too, if only with an empty lambda, because
// aggregate members are given in order.
struct Window {
    // Ends the name of the test and of its screenshot. GoogleTest accepts letters, digits and
    // underscores here and wants no name twice, so a window that stands in the table in two states
    // needs two names: `Buchung` and `BuchungEditing` are both `frmBuchung`.
    const char* test;
    // What `expectWindow` waits for. Unlike `test`, it may stand in several rows.
    const char* name;
    // Runs after the checks have been handed to `expectWindow`, as the last call of a test.
    std::function<void()> open;
    /// Brings the window into the state in which other controls show.
    std::function<void()> prepare = [] {};
    /// With Alt, where Escape does not leave the window: a module window is left for the main menu, and a notice by
    /// its OK.
    Qt::Key leave = Qt::Key_Escape;
};

// Variables at namespace scope, so that the lambdas of the table can use them without a capture.
// All rows share them: a row that depends on a start value has to assign it as it opens its
// window, since an earlier row of the same run may have left another one.
int number = 0;
int other = 0;
bool flag = false;

// An assignment yields the variable itself, so `number = 100` sets the start value and passes the
// variable on in one step, also where a reference is wanted. A window whose controls change with
// its state has a second row, whose `prepare` clicks the button that starts editing and whose
// `leave` follows: `Buchung` goes by Alt+E, `BuchungEditing` by Alt+C.
const Window windows[] = {
    {"Info", "frmInfo", [] { TfrmInfo::DoIt(true); }},
    {"Finanzkonten", "frmFinanzkonten", [] { TfrmFinanzkonten::DoIt(number = 100); }},
    {"FinanzkontenNotOpened", "frmFinanzkonten", [] { TfrmFinanzkonten::DoIt(number = 100); },
     [] { selectRow(0, "130"); }},
    {"Kontenauswaehlen", "frmKontenauswaehlen", [] { TfrmKontenauswaehlen::DoIt(AccountKind::Counter, number = 610); }},
    {"Kontenplan", "frmKontenplan", [] { TfrmKontenplan::DoIt(); }},
    {"Kontenverwalten", "frmKontenverwalten", [] { TfrmKontenverwalten::DoIt(number = 1); }},
    {"KontoEroeffnen", "frmKontoEroeffnen", [] { TfrmKontoEroeffnen::DoIt(110); }},
    {"AuslaendischBuchung", "frmAuslaendischBuchung",
     [] {
         VatReturnValues values;
         TfrmAuslaendischBuchung::DoIt(values, true);
     }},
    {"Buchung", "frmBuchung", [] { TfrmBuchung::DoIt(number = 0, 100); }, [] {}, Qt::Key_E},
    {"BuchungEditing", "frmBuchung", [] { TfrmBuchung::DoIt(number = 0, 100); }, [] { click("btnNeu"); }, Qt::Key_C},
    {"Kostenverteilen", "frmKostenverteilen", [] { TfrmKostenverteilen::DoIt(); }},
    {"NeuerVerein", "frmNeuerVerein", [] { TfrmNeuerVerein::DoIt(number); }},
    {"Stammdaten", "frmStammdaten", [] { TfrmStammdaten::DoIt(number = 0); }, [] {}, Qt::Key_E},
    {"StammdatenEditing", "frmStammdaten", [] { TfrmStammdaten::DoIt(number = 0); }, [] { click("btnAendern"); },
     Qt::Key_C},
    {"Vereinsverwalten", "frmVereinsverwalten",
     [] {
         std::optional<VereinDTO> club;
         TfrmVereinsverwalten::DoIt(club);
     }},
    {"Daten", "frmDaten", [] { TfrmDaten::DoIt(); }},
    {"DatenExportieren", "frmDatenExportieren", [] { TfrmDatenExportieren::DoIt(); }},
    {"DatenImportieren", "frmDatenImportieren", [] { TfrmDatenImportieren::DoIt(); }},
    {"DatenSichern", "frmDatenSichern", [] { TfrmDatenSichern::DoIt(); }},
    {"DatenUebernehmen", "frmDatenUebernehmen", [] { TfrmDatenUebernehmen::DoIt(); }},
    {"Datenzuruecksichern", "frmDatenzuruecksichern", [] { TfrmDatenzuruecksichern::DoIt(); }},
    {"Elster", "frmElster", [] { TfrmElster::DoIt(); }},
    {"ElsterDauerfristverlaengerung", "frmElsterDauerfristverlaengerung",
     [] { TfrmElsterDauerfristverlaengerung::DoIt(); }},
    {"ElsterSondervorauszahlung", "frmElsterSondervorauszahlung", [] { TfrmElsterSondervorauszahlung::DoIt(); }},
    {"ElsterStammdaten", "frmElsterStammdaten", [] { TfrmElsterStammdaten::DoIt(); }},
    {"ElsterStammdatenEditing", "frmElsterStammdaten", [] { TfrmElsterStammdaten::DoIt(); },
     [] { click("btnAendern"); }, Qt::Key_A},
    {"ElsterUStVoranmeldung", "frmElsterUStVoranmeldung", [] { TfrmElsterUStVoranmeldung::DoIt(); }},
    {"ZertifkatPasswort", "frmZertifkatPasswort", [] { TfrmZertifkatPasswort::DoIt(); }},
    {"Suchen", "frmSuchen",
     [] {
         SearchRequest request;
         TfrmSuchen::DoIt("Konto", request);
     }},
    {"Abrechnung", "frmAbrechnung", [] { TfrmAbrechnung::DoIt(number = 0, other = 1); }, [] {}, Qt::Key_E},
    {"AbrechnungAusBuchhaltung", "frmAbrechnungAusBuchhaltung", [] { TfrmAbrechnungAusBuchhaltung::DoIt(-1, 1); }},
    {"AbrechnungManuell", "frmAbrechnungManuell", [] { TfrmAbrechnungManuell::DoIt(1, "Sommerfest", number = -1); }},
    {"BKonten", "frmBKonten", [] { TfrmBKonten::DoIt(number = 1); }},
    {"BKontoAuswaehlen", "frmBKontoAuswaehlen", [] { TfrmBKontoAuswaehlen::DoIt(1, number = 1); }},
    {"Buchungliste", "frmBuchungliste", [] { TfrmBuchungliste::DoIt(number = -1); }},
    {"Kostenstellen", "frmKostenstellen", [] { TfrmKostenstellen::DoIt(); }},
    {"Planung", "frmPlanung", [] { TfrmPlanung::DoIt(number = 0, other = 1); }, [] {}, Qt::Key_E},
    {"PlanungHinzufuegen", "frmPlanungHinzufuegen", [] { TfrmPlanungHinzufuegen::DoIt(1); }},
    {"Spend", "frmSpend", [] { TfrmSpend::DoID(-1); }, [] {}, Qt::Key_E},
    {"SpendEditing", "frmSpend", [] { TfrmSpend::DoID(-1); }, [] { click("btnNeu"); }, Qt::Key_C},
    {"SpendenVerwalten", "frmSpendenVerwalten", [] { TfrmSpendenVerwalten::DoIt(); }},
    {"Spender", "frmSpender", [] { TfrmSpender::DoIt(number = -1, TfrmSpender::Start::Browse); }},
    {"SpenderListe", "frmSpenderListe", [] { TfrmSpenderListe::DoIt(number = -1); }},
    {"SpenderSuchen", "frmSpenderSuchen", [] { TfrmSpenderSuchen::DoIt(number = -1); }},
    {"EUER", "frmEUER", [] { TfrmEUER::DoIt(); }},
    {"EUERInfo", "frmEUERInfo", [] { TfrmEUERInfo::DOIT(); }, [] {}, Qt::Key_O},
    {"EUERKontoZuordnung", "frmEUERKontoZuordnung", [] { TfrmEUERKontoZuordnung::DoIt("6001201"); }},
    {"EuerKonto", "frmEuerKonto", [] { TfrmEuerKonto::DoIt("6001201"); }},
    {"Inventar", "frmInventar", [] { TfrmInventar::DoIt(number = 0); }, [] {}, Qt::Key_E},
    {"InventarEditing", "frmInventar", [] { TfrmInventar::DoIt(number = 0); }, [] { click("btnNeu"); }, Qt::Key_C},
    {"Inventarliste", "frmInventarliste", [] { TfrmInventarliste::DoIt(number = -1, other = 1, 100); }},
    {"Inventarplan", "frmInventarplan", [] { TfrmInventarplan::DoIt(); }},
    {"Inventarverteilen", "frmInventarverteilen", [] { TfrmInventarverteilen::DoIt(); }},
    {"Drucken", "frmDrucken", [] { TfrmDrucken::DoIt(); }},
    {"Auswertung", "frmAuswertung", [] { TfrmAuswertung::DoIt(ModulCode::mcAuswertung, TfdTitel()); }},
    {"KontenplanPDF", "frmKontenplanPDF", [] { TfrmKontenplanPDF::DoIt(); }},
    {"HaushaltplanungAuswahl", "frmHaushaltplanungAuswahl",
     [] {
         std::vector<int> years;
         TfrmHaushaltplanungAuswahl::DoIt(number = 1, years);
     }},
    {"Spendenliste", "frmSpendenliste", [] { TfrmSpendenliste::DoIt(number = -1, flag); }},
    {"SpenderSelector", "frmSpenderSelector",
     [] {
         std::optional<int> donor;
         TfrmSpenderSelector::DoIt(donor);
     }},
    {"EuerJournalSelector", "frmEuerJournalSelector", [] { TfrmEuerJournalSelector::DoIt(number = 1); }},
    {"KontenZeitAuswahlen", "frmKontenZeitAuswahlen",
     [] {
         TfrmKontenZeitAuswahlen::DoIt(TfrmKontenZeitAuswahlen::KontoType::Financial, ZeitType::Month, number, other);
     }},
    {"SachkontoAuswaehlen", "frmSachkontoAuswaehlen",
     [] { TfrmSachkontoAuswaehlen::DoID(TfrmSachkontoAuswaehlen::FormType::NominalAccounts, number = 610); }},
    {"GVZeitAuswaehlen", "frmGVZeitAuswaehlen", [] { TfrmGVZeitAuswaehlen::DoIt(ZeitType::Month, number = 1); }},
    {"VormeldungZeitAuswaehlen", "frmVormeldungZeitAuswaehlen",
     [] { TfrmVormeldungZeitAuswaehlen::DoIt(ZeitType::Month, number = 1, flag); }},
};

// Each TEST_P of this fixture runs once for every row of `windows`, with the sample club as its
// data. A new row is therefore checked by all of them, and a new test has to hold for all windows
// or pass over those it does not concern.
class EveryWindow : public SampleClubTest, public testing::WithParamInterface<Window> {
protected:
    // Runs after the base class has set up its part and before the test body opens a window.
    EveryWindow() { connectLayers(); }
};

// The pattern of the tests below: the checks are registered first and the window is opened last,
// because they look at `currentWindow()` and so have to run while it is showing. Checks placed
// after `open()` would have no window to look at once it is left.
TEST_P(EveryWindow, SharesNoAccelerator)
{
    const Window& window = GetParam();
    // Some windows ask before they show, or open another one from their start.
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        // Comes before the checks, so that they and the screenshot see the controls of the
        // prepared state. The picture is named after the row, not the window: `keys-Spend` and
        // `keys-SpendEditing` do not overwrite each other.
        window.prepare();
        screenshot(QString("keys-") + window.test);
        EXPECT_THAT(sharedAccelerators(currentWindow()), IsEmpty());
    });
    window.open();
}

// Goes further than a comparison of captions: a letter that no other control has may still fail to
// arrive, as when the focused field takes the key or the keyboard has no such key.
TEST_P(EveryWindow, BringsEachUnderlinedCharacterToItsControlByAlt)
{
    const Window& window = GetParam();
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        window.prepare();
        // Checked once before the pages are turned, which also covers the windows without tabs,
        // where the loop has nothing to do.
        EXPECT_THAT(unreachableAccelerators(currentWindow()), IsEmpty());
        // Each page shows controls of its own.
        for (QTabBar* pages : currentWindow().findChildren<QTabBar*>()) {
            // The first page is visited again, though it may have been checked already: which page
            // is in front at the start is up to the window.
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                // Lets Qt work off the events of the page change, so that the check meets the
                // controls of the new page and not those of the one before. The tab's text in the
                // message tells which page failed.
                QApplication::processEvents();
                EXPECT_THAT(unreachableAccelerators(currentWindow()), IsEmpty()) << pages->tabText(page).toStdString();
            }
        }
    });
    window.open();
}

/// The letters that a caption underlines.
QString underlined(QString caption)
{
    // In a Qt caption `&&` stands for a plain ampersand and underlines nothing. Left in, it would
    // be counted: "A && &B" would yield "&" as its first letter, whereas without the pair it
    // yields just "b".
    caption.remove("&&");
    QString letters;
    // The bound `at + 1 < caption.size()` passes over an ampersand at the end, which has no letter
    // behind it. For "&Neu" the loop finds 0, adds "n", searches on from 1 and ends with -1.
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf('&', at + 1))
        letters += caption.at(at + 1).toLower();
    return letters;
}

// A disabled button does not take its accelerator, so the key may go on to the field that has the
// focus. The field must not take it for text: someone who presses Alt+N for a greyed "&Neu" would
// otherwise find an "n" in the field.
TEST_P(EveryWindow, TypesNothingForTheLetterOfAGreyedButton)
{
    const Window& window = GetParam();
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        window.prepare();
        QWidget& shown = currentWindow();
        // Prefers the line edit that has the focus when the window opens, as this is where a
        // user's keys would go. Where the focus is elsewhere, the cast gives null and the first
        // visible, enabled and writable line edit is taken.
        auto* field = qobject_cast<QLineEdit*>(shown.focusWidget());
        if (!field || field->isReadOnly()) {
            for (QLineEdit* edit : shown.findChildren<QLineEdit*>()) {
                if (!field && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
                    field = edit;
            }
        }
        QString letters;
        for (const QAbstractButton* button : shown.findChildren<QAbstractButton*>()) {
            // `findChildren` also returns hidden controls and those of dialogs that belong to the
            // window, hence the tests for the window and for visibility. Enabled buttons are left
            // out because their letter would trigger them.
            if (button->window() == &shown && button->isVisible() && !button->isEnabled())
                letters += underlined(button->text());
        }
        // Without a line edit or a greyed letter there is nothing to try, and the row passes.
        if (!field || letters.isEmpty())
            return;
        // The text is kept before the first key and compared after each, so a failure names the
        // letter that changed it.
        field->setFocus();
        const QString before = field->text();
        for (const QChar letter : letters) {
            if (letter.unicode() > 127) // no key of its own; the accelerator test names it
                continue;
            // Qt's codes for the letter keys are those of the capitals: "n" becomes "N", 0x4E,
            // which is `Qt::Key_N`. The lower-case code would name no such key.
            press(Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
            // The key must not close the window either. ASSERT leaves the lambda at once, so no
            // further key goes to a window that is no longer there.
            ASSERT_TRUE(shown.isVisible()) << letter.toLatin1();
            EXPECT_EQ(field->text(), before) << "Alt+" << letter.toLatin1() << " in " << field->objectName();
        }
    });
    window.open();
}

// Looks at two captions, "Abbrechen" and "Zurücksetzen". Other buttons may do without an
// accelerator here, so the list of `withoutAccelerator` is filtered and not expected to be empty.
TEST_P(EveryWindow, GivesEachButtonThatLeavesOrUndoesAnAccelerator)
{
    const Window& window = GetParam();
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        window.prepare();
        const QStringList without = withoutAccelerator(currentWindow());
        QStringList missing;
        for (const QAbstractButton* button : currentWindow().findChildren<QAbstractButton*>()) {
            // Compared without ampersands, so that "&Abbrechen" and "Abbrechen" count as the same
            // button and one that lacks the underline is still recognised.
            const QString caption = QString(button->text()).remove('&');
            // The button is looked up by its object name and by its caption, so it is found
            // whichever of the two the list has for it.
            if ((caption == "Abbrechen" || caption == "Zurücksetzen")
                && (without.contains(button->objectName()) || without.contains(button->text())))
                missing << caption;
        }
        EXPECT_THAT(missing, IsEmpty());
    });
    window.open();
}

// Types every entry of `typedDates` into every date field that can be edited, so that no window
// reads a date in a way of its own. A date field of a new kind has to be added to the condition in
// the loop, or it is passed over.
TEST_P(EveryWindow, ReadsEveryDateFieldAsTheOthersDo)
{
    const Window& window = GetParam();
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        window.prepare();
        QWidget& shown = currentWindow();
        // The table reads two-digit years as of 2013.
        setYearOfShortDates([] { return 2013; });
        // The source of the year is shared by the whole program. The guard puts it back even when
        // an ASSERT leaves the lambda early; otherwise the tests that follow would go on reading
        // dates as of 2013.
        const QScopeGuard restore([] { setYearOfShortDates(yearInWork); });
        for (QLineEdit* edit : shown.findChildren<QLineEdit*>()) {
            auto* bound = dynamic_cast<DataEdit*>(edit);
            // A `DataEdit` can hold other things than dates and is asked; an `OptionalDateField`
            // counts by its type alone. A line edit that is neither gives null for both casts and
            // is skipped.
            if (!(bound && bound->holdsDate()) && !dynamic_cast<OptionalDateField*>(edit))
                continue;
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly())
                continue;
            const QString name = edit->objectName();
            // The complaint about a wrong date names the field by this caption, so an empty one
            // would leave the user without a hint as to which field is meant.
            const QString caption = fieldCaption(*edit);
            EXPECT_FALSE(caption.isEmpty()) << name;
            for (const auto& [typed, date] : typedDates) {
                enter(name, typed);
                // The Tab leaves the field, and only then is the typed text judged: the checks
                // below look for the rewritten date or the mark.
                type("\t");
                // A date typed and left must not close the window, or the fields after it would go unchecked.
                ASSERT_TRUE(shown.isVisible()) << name << ": " << typed;
                // The table holds an invalid date beside each text that must be refused. A valid
                // one is expected back in the program's own format, whatever way it was typed.
                if (date.isValid()) {
                    EXPECT_EQ(edit->text(), formatDate(date)) << name << ": " << typed;
                } else {
                    // The mark has to quote the text as it was typed, together with the caption,
                    // and not a corrected form of it.
                    EXPECT_THAT(markOf(edit),
                                HasText("\"" + QString(typed) + "\" im Feld \"" + caption + "\" ist kein"))
                        << name << ": " << typed;
                }
            }
            // Left as it was found: a date of the year.
            enter(name, "1.7.13\t");
        }
    });
    window.open();
}

// A drive letter in a label would show a Windows path on a system that has no drives.
TEST_P(EveryWindow, ShowsNoPathOfAnotherPlatform)
{
    static const QRegularExpression drive(R"(\b[A-Za-z]:[/\\])");
    const Window& window = GetParam();
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        window.prepare();
        // Hidden labels are checked as well, since `findChildren` does not ask whether a control
        // is visible.
        for (const QLabel* text : currentWindow().findChildren<QLabel*>())
            EXPECT_FALSE(text->text().contains(drive)) << text->text();
    });
    window.open();
}

TEST_P(EveryWindow, IsLeftByKeyboard)
{
    const Window& window = GetParam();
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        window.prepare();
        // Closing may destroy the window. A QPointer turns null when that happens, where a plain
        // reference would dangle in the check after the key.
        const QPointer<QWidget> shown = &currentWindow();
        // Escape is pressed alone, any other key of the table together with Alt, as it is the
        // accelerator of a button.
        press(window.leave, window.leave == Qt::Key_Escape ? Qt::NoModifier : Qt::AltModifier);
        // Either outcome counts as left: the window is gone, or it still exists but is hidden.
        EXPECT_TRUE(!shown || !shown->isVisible());
    });
    window.open();
}

TEST_P(EveryWindow, ReadsEveryNumberFieldAsAnEntryField)
{
    const Window& window = GetParam();
    AnyWindow others([] {});
    expectWindow(window.name, [&] {
        window.prepare();
        // Numbers stand on the right; such a field of another kind would read them in a way of its own.
        QStringList others;
        for (const QLineEdit* edit : currentWindow().findChildren<QLineEdit*>()) {
            // `&` binds tighter than `&&`, so the alignment bit is tested first. Read-only fields
            // are exempt because nothing is typed into them. The fields are collected and compared
            // at the end, so that one run names all of a window.
            if (edit->alignment() & Qt::AlignRight && !edit->isReadOnly() && !dynamic_cast<const EntryField*>(edit))
                others << edit->objectName();
        }
        EXPECT_THAT(others, IsEmpty());
    });
    window.open();
}

// Takes the third part of each name from the row, which gives
// `Windows/EveryWindow.IsLeftByKeyboard/Buchung` instead of a running number. One window can thus
// be picked by a filter, and new rows do not rename the others.
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, testing::ValuesIn(windows),
                         [](const auto& window) { return std::string(window.param.test); });

/// Takes Alt+D for itself, as an editor may.
class GreedyField : public QLineEdit {
    // Qt asks the focused control by a ShortcutOverride whether it wants a key before it looks for
    // a shortcut. Once accepted, the key arrives as an ordinary key press and no accelerator
    // fires.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_D) {
            event->accept();
            return true;
        }
        // Everything else, other keys' overrides included, is left to the line edit, so that just
        // this one letter is lost to the buttons.
        return QLineEdit::event(event);
    }
};

// Tests the helper that the window tests rely on, with one control for each way in which an
// underline can fail and some that must not be reported.
TEST(Accelerators, TheCheckFindsEachUnderlineThatAltDoesNotBringToItsControl)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    // Returns the control it was given, so that a call can be nested, as for the label and its
    // buddy. The object names matter: the findings expected at the end quote them.
    const auto add = [&](QWidget* control, const char* name) {
        control->setObjectName(name);
        layout->addWidget(control);
        return control;
    };
    // S is shared by two buttons and N by a button and a label; the euro sign has no key that Alt
    // could be pressed with here, and D is taken by the greedy field. "&OK" is the plain case that
    // works.
    for (const auto& [name, caption] : {std::pair("btnSeitenansicht", "&Seitenansicht"),
                                        {"btnSenden", "&Senden"},
                                        {"btnNeu", "&Neu"},
                                        {"btnEuro", "&€"},
                                        {"btnDrucken", "&Drucken"},
                                        {"btnOK", "&OK"},
                                        {"btnHidden", "&Hilfe"},
                                        {"btnGreyed", "&Zurück"}})
        add(new QPushButton(caption), name);
    // Hidden and greyed buttons do not answer to Alt even when all is well, so neither may turn up
    // among the findings. The expected list is complete and would fail on any extra entry.
    window.findChild<QWidget*>("btnHidden")->hide();
    window.findChild<QWidget*>("btnGreyed")->setEnabled(false);
    auto* name = static_cast<QLabel*>(add(new QLabel("&Name"), "lblName"));
    // A label cannot take the focus; its accelerator goes to its buddy. Without one, Alt+N would
    // have a single target and there would be no clash with `btnNeu`.
    name->setBuddy(add(new QLineEdit, "editName"));
    QWidget* greedy = add(new GreedyField, "editGreedy");
    window.show();
    // The override goes to the focused control, so the field has to have the focus for Alt+D to be
    // lost.
    greedy->setFocus();

    // Each clash is found from both sides; which one Qt hands the shared key to first is its own affair.
    EXPECT_THAT(unreachableAccelerators(window),
                testing::UnorderedElementsAre(HasText("Alt+S: btnSeitenansicht reaches btn"),
                                              HasText("Alt+S: btnSenden reaches btn"),
                                              HasText("Alt+N: btnNeu reaches "), HasText("Alt+N: lblName reaches "),
                                              QString("Alt+€: btnEuro is no key of the German keyboard"),
                                              QString("Alt+D: btnDrucken reaches nothing")));
}

// The main window is not in the table: it is created and shown directly, and stays up while the
// checks run after `Show()`. It is held to more than the others, as no control may lack an
// accelerator.
TEST_F(SampleClubTest, TheMainWindowSharesNoAcceleratorAndGivesEachModuleOne)
{
    connectLayers();
    TfrmHauptDialog window;
    window.Show();
    screenshot("keys-HauptDialog");
    EXPECT_THAT(sharedAccelerators(window), IsEmpty());
    EXPECT_THAT(withoutAccelerator(window), IsEmpty());
    EXPECT_THAT(unreachableAccelerators(window), IsEmpty());
}

TEST_F(SampleClubTest, EveryEntryOfAMenuHasAnAccelerator)
{
    // The signature `int()` fits three of the functions as they are; the last needs arguments and
    // is wrapped in a lambda.
    const std::pair<const char*, std::function<int()>> menus[] = {
        {"frmElster", TfrmElster::DoIt},
        {"frmDaten", TfrmDaten::DoIt},
        {"frmSpendenVerwalten", TfrmSpendenVerwalten::DoIt},
        {"frmAuswertung", [] { return TfrmAuswertung::DoIt(ModulCode::mcAuswertung, TfdTitel()); }}};
    for (const auto& [name, open] : menus) {
        // Registered anew for each menu just before it opens. The name is captured by value and
        // also added to the message, since all menus share this one test.
        expectWindow(name, [name] { EXPECT_THAT(withoutAccelerator(currentWindow()), IsEmpty()) << name; });
        open();
    }
}

} // namespace
