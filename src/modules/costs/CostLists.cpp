/*
 * Builds the queries, calculated columns and field groups that the cost windows combine. The
 * booking queries share one SELECT, whose sum of settlement lines feeds both the allocated share
 * and the filter for open bookings. A share travels both ways: it is calculated from amounts for
 * display, and ShareEdit turns a typed one back into an amount. The queries take the club from
 * QIRVerein at the moment they are built.
 */
#include "modules/costs/CostLists.h"

#include "base/QIRUtils.h"
#include "domain/Accounts.h"
#include "domain/ClubInWork.h"
#include "forms/U_BasicForm.h"
#include "platform/GermanFormat.h"

namespace {

// Refers to the outer alias B, so it fits only into a statement that names the bookings so.
// Without settlement lines the sum is NULL, not 0.
const QString Allocated =
    "(SELECT SUM(A.BETRAG) FROM ABRECHNUNG A WHERE A.VEREIN_ID = B.VEREIN_ID AND A.BUCHUNG_ID = B.ID)";

// Ends in an open AND: the caller must add a condition, and the club's ID must be the first bound
// value. The inner joins leave out a booking if either of its accounts is not in KONTO.
const QString Bookings = R"(
    SELECT B.ID, B.BELEG_NR, B.DATUM, B.BETRAG, B.F_KONTO_NR, B.G_KONTO_NR, B.BEMERKUNG,
           GK.BEZEICHNUNG AS GKONTOBEZ, FK.BEZEICHNUNG AS FKONTOBEZ, )"
                         + Allocated + R"( AS ZUGETEILT
    FROM BUCHUNG B
    JOIN KONTO GK ON GK.VEREIN_ID = B.VEREIN_ID AND GK.NUMMER = B.G_KONTO_NR
    JOIN KONTO FK ON FK.VEREIN_ID = B.VEREIN_ID AND FK.NUMMER = B.F_KONTO_NR
    WHERE B.VEREIN_ID = ? AND )";

} // namespace

sql::Query costCentres()
{
    return {"SELECT * FROM KOSTENSTELLE WHERE VEREIN_ID = ? ORDER BY NUMMER", {QIRVerein->ID}};
}

sql::Query planLines(int costCentre, int year)
{
    return {R"(SELECT P.*, K.BEZEICHNUNG AS G_KONTO_BEZEICHNUNG
               FROM PLANUNG P
               LEFT JOIN KONTO K ON K.VEREIN_ID = P.VEREIN_ID AND K.NUMMER = P.KONTO_NUMMER
               WHERE P.VEREIN_ID = ? AND P.KOSTENSTELLE_NUMMER = ? AND P.JAHR = ?
               ORDER BY P.KONTO_NUMMER, P.ID)",
            {QIRVerein->ID, costCentre, year}};
}

sql::Query oneBooking(int id)
{
    return {Bookings + "B.ID = ?", {QIRVerein->ID, id}};
}

// How the filter for open bookings works: for -100 with -40 allocated, the sign times the rest is
// -1 * -60 = 60, so it is open. With -100 allocated it is 0, and with -120 it is -20, so neither
// is open. With no lines the NULL becomes 1, which is open. `order` becomes part of the
// statement's text, and B.ID settles ties.
sql::Query allocatableBookings(bool onlyOpen, const QString& order)
{
    // Open is what has no line at all, or a rest with the booking's sign.
    const QString open = " AND COALESCE(SIGN(B.BETRAG) * (B.BETRAG - " + Allocated + "), 1) > 0";
    // The information bookings that the program generates beside a booking (the input VAT of a purchase within the EU
    // or under § 13b UStG, the flat-rate input VAT) are no cost of their own: the booking they belong to carries it.
    // Amounts entered by hand in cost accounting are information bookings too, and are allocated.
    const QString ownBookings = " AND (COALESCE(B.IS_INFO, 0) = 0 OR B.F_KONTO_NR = ?)";
    // The bound values follow the order of the question marks: club, first and last nominal
    // account, manual account. A condition with a parameter of its own must keep both in step.
    return {Bookings + "B.G_KONTO_NR BETWEEN ? AND ?" + ownBookings + (onlyOpen ? open : QString()) + " ORDER BY "
                + order + ", B.ID",
            {QIRVerein->ID, Accounts::Nominal.first, Accounts::Nominal.last, Accounts::ManualFinancial}};
}

void addPercentage(Dataset& dataset, const QString& name, std::function<double(const Row&)> calculate)
{
    dataset.addCalculated(name, std::move(calculate), Value::Kind::Number);
    dataset.setFormat(name, [](double percent) { return formatAmount(percent); });
}

double allocatedShare(const Row& booking)
{
    return shareOf(booking.number("ZUGETEILT"), booking.number("BETRAG"));
}

double lineShare(const Row& line)
{
    return shareOf(line.number("BETRAG"), line.number("BUCHUNG_BETRAG"));
}

QLineEdit* displayField(const char* name, Qt::Alignment alignment)
{
    auto* field = named<QLineEdit>(name);
    field->setAlignment(alignment);
    setFieldWritable(field, false);
    return field;
}

QLayout* accountRow(QWidget* number, QLabel* name, QWidget* chooser)
{
    // A long name must not widen the window.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    name->setWordWrap(true);
    // A fixed two lines, so that the row keeps its height whether the name is short or wraps.
    name->setFixedHeight(2 * name->fontMetrics().lineSpacing());
    QHBoxLayout* fields = row({digits(number, 5), {name, 1}});
    // Position 1 puts the button between the number and the name.
    if (chooser)
        fields->insertWidget(1, chooser);
    return fields;
}

// The fields are bound to the dataset and follow its current row. `shareField` names a column the
// caller has to supply, for example with addPercentage().
QWidget* bookingInfo(Dataset& bookings, const QString& amountCaption, const QString& shareCaption,
                     const char* shareField)
{
    const auto field = [&](const char* name, const char* column) { return named<DataEdit>(name, bookings, column); };
    const auto account = [&](const char* name, const char* number, const char* text) {
        return accountRow(field(name, number), new DataLabel(bookings, text));
    };
    QWidget* info =
        panel("panBuchung", column({labelsAbove({{"Beleg Nr.", digits(field("editBelegNr", "BELEG_NR"), 6)},
                                                 {"Datum", digits(field("editDatum", "DATUM"), 10)},
                                                 {amountCaption, digits(field("editBuchungBetrag", "BETRAG"), 13)},
                                                 {shareCaption, digits(field("editBuchungAnteil", shareField), 7)}}),
                                    labelsBeside({{"Bemerkung", field("editBuchungBemerkung", "BEMERKUNG")},
                                                  {"Finanzkonto", account("editFKontoNr", "F_KONTO_NR", "FKONTOBEZ")},
                                                  {"Gegenkonto", account("editGKontoNr", "G_KONTO_NR", "GKONTOBEZ")}}),
                                    stretch}));
    TfrmBasicForm::disableEdit(info);
    return info;
}

DataEdit* remarkField(Dataset& lines)
{
    auto* edit = named<DataEdit>("editBemerkung", lines, "BEMERKUNG");
    edit->setLengthLimit(RemarkLength);
    return edit;
}

ShareEdit::ShareEdit(Dataset& lines) : lines(lines)
{
    // A change in the dataset replaces the text and discards a share that was typed but not
    // applied.
    lines.watch(this, [this](const Dataset::Change&) {
        typed = false;
        setText(this->lines.displayText("ANTEIL"));
    });
    // textEdited comes from the user's typing and not from setText(), so showing a share does not
    // count as typing one.
    connect(this, &QLineEdit::textEdited, this, [this] { typed = true; });
}

void ShareEdit::apply()
{
    // Example: 333.33 of 1000.00 shows as 33.33 %. Turning that back would make 333.30, so an
    // untouched share leaves the amount alone.
    if (typed && lines.isEditing())
        lines.set("BETRAG", amountOfShare(Value(), lines.number("BUCHUNG_BETRAG")));
}
