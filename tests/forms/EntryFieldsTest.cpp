// What a user sees after typing or pasting into each kind of entry field: the value meant, or a mark with the reason.
#include "base/controls/FieldMarks.h"
#include "base/controls/QIREdit.h"
#include "domain/ClubInWork.h"
#include "platform/GermanFormat.h"
#include "platform/widgets/DataControls.h"
#include "support/ProgramFolder.h"
#include "support/TypedDates.h"
#include "support/Ui.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

/// How a text reaches the field.
enum class Way { Typed, Pasted };

/// The outcome: the text the field shows once it is left, or, where that is empty, a part of the reason it is marked
/// with, while it keeps the text as it was given.
struct Outcome {
    QString shown;
    // Compared only for accepted texts in number fields; dates and remarks are compared by their
    // displayed text.
    double value = 0;
    QString refusal = {};
};

// Holds one table row in edit mode and a dialog with a field for each tested column, plus an
// amount field that has no column behind it. Each bound field is named after its column, so one
// string finds both the widget and the dataset's value.
class EntryFields : public DatabaseTest {
protected:
    EntryFields()
    {
        // The column types make the difference between the cases: two amounts with scale 2 and 6,
        // a share that keeps its decimals, and a remark of at most 50 characters.
        database().execute("CREATE TABLE T (ID INTEGER, BETRAG NUMERIC(18,2), PLAN_BETRAG NUMERIC(18,6), "
                           "ANTEIL DOUBLE PRECISION, NUMMER INTEGER, DATUM DATE, BEMERKUNG VARCHAR(50))");
        database().execute("INSERT INTO T VALUES (1, 7, 7, 7, 7, '2013-05-01', 'alt')");
        rows.setQuery([] { return sql::Query{"SELECT * FROM T"}; });
        rows.setNumberFormat([](double number) { return formatAmount(number); });
        rows.open();
        rows.edit();
        for (const char* field : {"BETRAG", "PLAN_BETRAG", "ANTEIL", "NUMMER", "DATUM", "BEMERKUNG"})
            add(new DataEdit(rows, field), field);
        add(new TQIREdit, "amount");
        // A plain field after the last tested one, so that Tab out of "amount" lands where no data
        // is bound.
        add(new QLineEdit, "next");
        setYearOfShortDates([] { return 2013; });
        dialog.setObjectName("dialog");
    }
    // The source of the year is set outside the fixture and outlasts it, so the regular one is put
    // back.
    ~EntryFields() override { setYearOfShortDates(yearInWork); }

    void add(QLineEdit* edit, const char* name)
    {
        edit->setObjectName(name);
        // The layout belongs to the dialog, which thereby becomes the parent of the field and
        // deletes it.
        layout.addWidget(edit);
    }

    void run(std::function<void()> drive)
    {
        // The script has to be announced first, because exec blocks until the dialog is closed.
        expectWindow("dialog", std::move(drive));
        dialog.exec();
    }

    /// Gives the field the text, as the user would, and leaves it.
    static void give(const QString& field, Way way, const QString& text)
    {
        if (way == Way::Typed)
            return enter(field, text + '\t');
        // Pasting brings in characters that typing cannot: a typed tab would leave the field,
        // while one on the clipboard becomes part of the text.
        QGuiApplication::clipboard()->setText(text);
        enter(field, {});
        press(Qt::Key_V, Qt::ControlModifier);
        type("\t");
    }

    /// What the field holds for the program: the dataset's field, or the amount field's value.
    double valueOf(const QString& field)
    {
        if (field == "amount")
            return control<TQIREdit>(field).Value();
        return rows.number(field.toStdString());
    }

    // Starts each case from a known value, 7 or 1 May 2013, gives the text and compares the
    // result. No accepted case expects that starting value, so an entry that was silently ignored
    // would show.
    void check(const QString& field, Way way, const QString& text, const Outcome& expected)
    {
        SCOPED_TRACE((way == Way::Typed ? "typed into " : "pasted into ") + field + ": " + text);
        auto& edit = control<QLineEdit>(field);
        if (field == "amount")
            control<TQIREdit>(field).setValue(7);
        else
            rows.set(field.toStdString(), field == "DATUM" ? Value(QDate(2013, 5, 1)) : Value(7));
        // Read after the reset above, so that a refused text can be shown to have left the dataset
        // untouched.
        const Value before = field == "amount" ? Value() : rows.value(field.toStdString());
        give(field, way, text);
        if (expected.refusal.isEmpty()) {
            EXPECT_EQ(edit.text(), expected.shown);
            EXPECT_FALSE(isMarkedAsError(&edit));
            if (field == "DATUM" || field == "BEMERKUNG")
                EXPECT_EQ(rows.displayText(field.toStdString()), expected.shown);
            else
                EXPECT_EQ(valueOf(field), expected.value);
            return;
        }
        // A refused text stays whole, for example all 100 characters pasted into the remark, so
        // that the user can correct it.
        EXPECT_EQ(edit.text(), QString(text).replace('\n', ' '));
        EXPECT_TRUE(isMarkedAsError(&edit));
        EXPECT_THAT(markOf(&edit), HasText(expected.refusal));
        // The field keeps no other value than the one it had.
        if (field == "amount")
            EXPECT_THAT(failureOf([&] { valueOf(field); }), HasText(expected.refusal));
        else
            EXPECT_EQ(rows.value(field.toStdString()), before);
    }

    // Members are destroyed in reverse order, so the dialog deletes its fields while the dataset
    // they are bound to still exists. Keep rows declared before dialog.
    Dataset rows{database()};
    QDialog dialog;
    QVBoxLayout layout{&dialog};
};

const QString NoNumber = "keine Zahl";
const QString Limit = "höchstens 999.999.999.999,99";

const std::tuple<Way, QString, Outcome> amounts[] = {
    {Way::Typed, "1234,5", {"1.234,50", 1234.5}},
    {Way::Typed, "1.250", {"1.250,00", 1250}},
    {Way::Typed, "1.000.000", {"1.000.000,00", 1e6}},
    {Way::Typed, "12.5", {"12,50", 12.5}},
    {Way::Typed, "12.50", {"12,50", 12.5}},
    {Way::Typed, "3.99", {"3,99", 3.99}},
    {Way::Typed, ".5", {"0,50", 0.5}},
    {Way::Typed, "12,50-", {"-12,50", -12.5}},
    {Way::Typed, "+12,50-", {"-12,50", -12.5}},
    {Way::Typed, "12,345", {"12,35", 12.35}},
    {Way::Typed, "-12,345", {"-12,35", -12.35}},
    {Way::Typed, "12,3449", {"12,34", 12.34}},
    {Way::Typed, "999.999.999.999,994", {"999.999.999.999,99", 999999999999.99}},
    {Way::Typed, "999.999.999.999,995", {{}, 0, Limit}},
    {Way::Typed, "1234567890123", {{}, 0, Limit}},
    {Way::Typed, "1.2.3", {{}, 0, NoNumber}},
    {Way::Typed, "12.", {{}, 0, NoNumber}},
    {Way::Typed, "1234.567", {{}, 0, NoNumber}},
    {Way::Typed, "1e3", {{}, 0, NoNumber}},
    {Way::Typed, "1a2,5", {{}, 0, NoNumber}},
    {Way::Typed, "1,2,3", {{}, 0, NoNumber}},
    {Way::Typed, ",", {{}, 0, NoNumber}},
    {Way::Typed, "-", {{}, 0, NoNumber}},
    {Way::Pasted, "12,50 €", {"12,50", 12.5}},
    {Way::Pasted, "1 250,00", {"1.250,00", 1250}},
    {Way::Pasted, QString("1") + QChar(0x00a0) + "250,00", {"1.250,00", 1250}},
    {Way::Pasted, " -3.99 ", {"-3,99", -3.99}},
    {Way::Pasted, "1e3", {{}, 0, NoNumber}},
    {Way::Pasted, "1e-2", {{}, 0, NoNumber}},
    {Way::Pasted, "12 50", {{}, 0, NoNumber}},
};

TEST_F(EntryFields, EveryAmountFieldReadsATextAsMeantOrSaysWhyNot)
{
    run([&] {
        // PLAN_BETRAG could store six decimals, yet the same outcomes are expected: the rounding
        // to cents does not depend on the column's scale.
        for (const char* field : {"BETRAG", "PLAN_BETRAG", "amount"}) {
            for (const auto& [way, text, outcome] : amounts)
                check(field, way, text, outcome);
        }
        give("BETRAG", Way::Typed, "1.2.3");
        screenshot("entry-field-refused");
    });
}

TEST_F(EntryFields, SharesWholeNumbersDatesAndTextsAreTakenAsGivenOrRefused)
{
    // Display and value may differ: 33,3333 shows as 33,33 but is stored in full. Whole numbers
    // are judged by value and not by length, so 70 zeros before 42 still give 42, while ten digits
    // exceed the limit. In a remark a line break or tab turns into one space, and 100 characters
    // are refused rather than cut to 50.
    const std::tuple<const char*, Way, QString, Outcome> cases[] = {
        // A percentage keeps its decimals; the point rule holds as in amounts.
        {"ANTEIL", Way::Typed, "7.5", {"7,50", 7.5}},
        {"ANTEIL", Way::Typed, "33,3333", {"33,33", 33.3333}},
        {"ANTEIL", Way::Typed, "7.5.0", {{}, 0, NoNumber}},
        {"ANTEIL", Way::Pasted, "7,5" + QString(70, '0'), {"7,50", 7.5}},
        {"NUMMER", Way::Typed, "123456789", {"123456789", 123456789}},
        {"NUMMER", Way::Typed, "1234567890", {{}, 0, "höchstens 999999999"}},
        {"NUMMER", Way::Pasted, "12345678901234", {{}, 0, "höchstens 999999999"}},
        {"NUMMER", Way::Pasted, QString(70, '0') + "42", {"42", 42}},
        {"NUMMER", Way::Typed, "-", {{}, 0, "keine ganze Zahl"}},
        {"NUMMER", Way::Typed, "2x00", {{}, 0, "keine ganze Zahl"}},
        {"BEMERKUNG", Way::Pasted, "Zeile eins\r\nZeile zwei\tEnde", {"Zeile eins Zeile zwei Ende"}},
        {"BEMERKUNG", Way::Pasted, QString(50, 'x'), {QString(50, 'x')}},
        {"BEMERKUNG", Way::Pasted, QString(100, 'x'), {{}, 0, "100 Zeichen lang: das Feld fasst höchstens 50"}},
    };
    run([&] {
        for (const auto& [field, way, text, outcome] : cases)
            check(field, way, text, outcome);
        // The club's year is 2013.
        for (const auto& [typed, date] : typedDates)
            check("DATUM", Way::Typed, typed,
                  date.isValid() ? Outcome{formatDate(date)} : Outcome{{}, 0, "kein gültiges Datum"});
    });
}

TEST_F(EntryFields, AClickIntoAZeroSelectsItAsTabDoes)
{
    run([&] {
        for (const char* field : {"BETRAG", "amount"}) {
            SCOPED_TRACE(field);
            auto& edit = control<QLineEdit>(field);
            enter(field, "0\t");
            EXPECT_EQ(edit.text(), "0,00");
            // Right of the last zero, where the click would leave the cursor.
            QTest::mouseClick(&edit, Qt::LeftButton, {}, {edit.width() - 3, edit.height() / 2});
            // Replaces the whole "0,00" if the click selected it. With a mere cursor at the end,
            // the digits would be added to the zero and the text would not become 12,50.
            type("12,5\t");
            EXPECT_EQ(edit.text(), "12,50");
            EXPECT_EQ(valueOf(field), 12.5);
        }
    });
}

} // namespace
