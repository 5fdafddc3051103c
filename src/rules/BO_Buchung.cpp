#include "rules/BO_Buchung.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Spend.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr std::pair<AccountRange, int> accountGroups[] = {
    {{0, 99}, 9},
    {Accounts::Financial, 1},
    {Accounts::SphereI, 2},
    {Accounts::SphereV, 3},
    {Accounts::SphereZ, 4},
    {Accounts::SphereW, 5},
    {Accounts::Allocatable, 6},
    {{Accounts::Inventory, Accounts::Inventory}, 7},
};

const QString CsvSeparator = ";;;";

const QString CsvHeader =
    "laufende nr.;;;Belegnummer;;;Datum;;;Gegenkonto;;;Finanzkonto;;;Betrag ideell;;;Verm. Ideell;;;"
    "wirt. Betrag;;;zweckbetrieb;;;% Ideell;;;% Vermögen;;;% Wirtschafts;;;% Zweck;;;Text;;;Ust Konto;;;"
    "UStSatz;;;Ust gesamt;;;Ust Ideell;;;Ust Verm;;;Ust Wirtsch;;;Ust Zweck;;;Betrag";

/// The export has W before Z.
const QString CsvQuery = R"(
    SELECT ID, BELEG_NR, DATUM, G_KONTO_NR, F_KONTO_NR, I_BETRAG, V_BETRAG, W_BETRAG, Z_BETRAG,
           I_ANTEIL, V_ANTEIL, W_ANTEIL, Z_ANTEIL, BEMERKUNG, S_KONTO_NR, S_PROZENT, S_BETRAG,
           I_STEUER, V_STEUER, W_STEUER, Z_STEUER, BETRAG
    FROM BUCHUNG WHERE VEREIN_ID = ? AND F_KONTO_NR IS DISTINCT FROM ? ORDER BY VEREIN_ID, ID)";

/// A spreadsheet runs a field that begins with one of these as a formula.
constexpr QStringView FormulaStarts = u"=+-@";
/// Marks a text as such in a spreadsheet.
constexpr QChar TextMark = u'\'';

/// A text that a spreadsheet would run as a formula gets the mark in front; so does one that begins with the mark, so
/// that a reader takes one mark away and has the text as it was. A text that holds a semicolon, a quote or a line break
/// is quoted, its quotes doubled, so that every booking stays one record with all its fields.
QString csvText(QString text)
{
    if (!text.isEmpty() && (FormulaStarts.contains(text.front()) || text.front() == TextMark))
        text.prepend(TextMark);
    static const QRegularExpression needsQuotes(R"([;"\r\n])");
    if (!text.contains(needsQuotes))
        return text;
    return '"' + text.replace('"', "\"\"") + '"';
}

QString csvField(const Value& value, Value::Kind kind)
{
    switch (kind) {
    case Value::Kind::Text: return csvText(value.toString());
    case Value::Kind::Date: return formatDate(value.isNull() ? ZeroDate : value.toDate());
    default: return formatGeneral(roundTo(value.toDouble(), 4, Tie::ToEven));
    }
}

QString csvLine(const sql::Cursor& row)
{
    QStringList fields;
    fields.reserve(std::ssize(row.columns()));
    for (const ColumnInfo& column : row.columns()) {
        const Value value = row.valueAt(static_cast<int>(fields.size()));
        // The export writes fifteen significant digits: a larger amount would come out as another figure.
        if (column.kind == Value::Kind::Number && !(std::abs(value.toDouble()) < AmountLimit))
            throw Error(QString("Die Buchung mit der laufenden Nummer %1 hat unter \"%2\" den Betrag %3. Die CSV-Datei "
                                "kann höchstens %4 aufnehmen; sie wurde nicht geschrieben.")
                            .arg(row.valueAt(0).toString(), CsvHeader.split(CsvSeparator).value(fields.size()),
                                 formatAmount(value.toDouble()), formatAmount(AmountLimit - 0.01)));
        fields << csvField(value, column.kind);
    }
    return fields.join(CsvSeparator);
}

} // namespace

int BuchungBO::getKontoGroupID(int pKontoNr)
{
    for (const auto& [range, group] : accountGroups) {
        if (range.contains(pKontoNr))
            return group;
    }
    return -1;
}

std::vector<int> BuchungBO::getEigenKontoplan(int pVereinID)
{
    std::vector<int> numbers;
    for (const auto& used : {getBenutztGKonto(pVereinID), getBenutztFKonto(pVereinID), getBenutztSKonto(pVereinID)})
        numbers.insert(numbers.end(), used.begin(), used.end());
    return numbers;
}

std::optional<BuchungDTO> BuchungBO::getEroeffenungsbuchung(int pVereinID, int pFKontoNR)
{
    const auto found = getBuchungListByFKonto_GKonto(pVereinID, pFKontoNR, Accounts::OpeningBalance);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

double BuchungBO::getFinanzKontoSaldo(int pKontoNummer, std::span<const BuchungDTO> pBuchungList)
{
    std::int64_t cents = 0;
    for (const BuchungDTO& booking : pBuchungList) {
        if (booking.FKontoNr == pKontoNummer && booking.IsInfo == 0
            && __builtin_add_overflow(cents, toCents(booking.Betrag), &cents))
            throw Error("Der Saldo ist zu groß.");
    }
    return fromScaled(cents, 2);
}

void BuchungBO::setOpeningBalance(const VereinDTO& club, int pFKontoNr, double balance)
{
    if (auto opening = getEroeffenungsbuchung(club.ID, pFKontoNr)) {
        opening->Betrag = balance;
        return updateBuchung(*opening);
    }
    insertBuchung({.ID = getNextBuchungID(club.ID),
                   .BelegNr = 1,
                   .Datum = club.firstDay(),
                   .Betrag = balance,
                   .GKontoNr = Accounts::OpeningBalance,
                   .FKontoNr = pFKontoNr,
                   .Bemerkung = "Konto Eröffnung",
                   .InventarZweck = NoLink,
                   .FBuchungID = NoLink,
                   .InventarID = NoLink,
                   .SpendenQuittungID = NoLink,
                   .VereinID = club.ID});
}

void BuchungBO::deleteBuchung(int pVereinID, int pBuchungID)
{
    // Receipts without a booking carry NoLink, and would all go.
    if (pBuchungID == NoLink)
        return;
    sql::Transaction transaction(database());
    BetriebWirtschaftBO::getInstance().deleteAbrechnungByBuchungID(pVereinID, pBuchungID);
    SpendBO::getInstance().deleteSpendQuittungByBuchungID(pVereinID, pBuchungID);
    bookings().deleteByID(pVereinID, pBuchungID);
    transaction.commit();
}

QStringList BuchungBO::getBuchungCSVList(int pVereinID)
{
    QStringList lines{CsvHeader};
    for (const sql::Cursor& row : database().query(CsvQuery, {pVereinID, Accounts::ManualFinancial}))
        lines << csvLine(row);
    return lines;
}
