/*
 * Builds the journal in the constructor and prints it in layout. The constructor takes the lines
 * of one kind from EuerBO, asks it which spheres and which bookings each line counts, and joins
 * the booking ids to the club's bookings. Each line with a match becomes a group, whose entries
 * carry the figures of the counted spheres. Layout then prints a group as a heading, a band of
 * ticks, its bookings with a small table below each, and a total.
 */
#include "reports/euer/UD_EUERJournal.h"

#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"

using namespace print;

namespace {

using Entry = TfdEuerJournal::Entry;

const Font SmallFont{6.5};
constexpr double TickSize = 7;
constexpr double Indent = 104;
constexpr double CellWidth = 78;

// Adds up share, amount and tax over the spheres with weight 1. With shares of 60 and 40 percent
// and only the first sphere counted, anteil is 60. The net figure is not worked out from these
// sums: `counted` comes from EuerBO and is stored as it is, so that the journal agrees with the
// form.
Entry entryOf(const BuchungDTO& booking, const PerSphere<int>& weights, double counted)
{
    Entry entry{booking};
    const BookingFigures figures = figuresOf(booking);
    for (const Sphere& sphere : Spheres) {
        if (weights[sphere.index()] != 1)
            continue;
        const SphereFigures& part = figures.spheres[sphere.index()];
        entry.anteil += booking.*sphere.share;
        entry.betrag += part.amount;
        entry.abzSteuer += part.vatCharged + part.inputVatDeducted;
    }
    entry.counted = counted;
    return entry;
}

/// The receipts that the form states booking by booking; the others go by the accounts of the line.
constexpr int ReceiptsByRule[] = {6000101, 6000201, 6000401, 6000501, 6000601};

// A line qualifies by its way of reckoning or by its number in ReceiptsByRule. A Kennzahl that is
// not a number turns into 0, which is not in that list.
bool isReceiptsLine(const EUERKontoDTO& line)
{
    return line.RechnungsWeise == GrossReceipts || line.RechnungsWeise == NetReceipts
           || std::ranges::count(ReceiptsByRule, line.Kennzahl.toInt()) > 0;
}

// There is no list of numbers here as there is for receipts, so a line that follows neither way of
// reckoning expenses stays out of the expenses journal.
bool isExpensesLine(const EUERKontoDTO& line)
{
    return line.RechnungsWeise == GrossExpenses || line.RechnungsWeise == NetExpenses;
}

// Zero is formatted apart so that it carries no sign.
QString withSign(double amount)
{
    return isZeroCents(amount) ? formatAmount(0) : formatSignedAmount(amount);
}

// A square of TickSize, centred on the height of the given line.
QRectF tickAt(double left, const QRectF& line)
{
    return {left, line.center().y() - TickSize / 2, TickSize, TickSize};
}

Band countedSpheres(const EUERKontoDTO& line)
{
    // The closure goes into the returned band and can run after this call has ended, so it holds
    // its own copy of the line.
    const auto draw = [line](Canvas& canvas, const QRectF& band) {
        for (const Sphere& sphere : Spheres) {
            // Steps are a quarter wider than a cell to make room for tick and label: 1.25 * 78 =
            // 97.5, so the sphere with index 2 starts 104 + 195 = 299 from the left edge of the
            // band.
            const double left = band.left() + Indent + sphere.index() * 1.25 * CellWidth;
            canvas.tickBox(tickAt(left, band), line.*sphere.inEuerLine == 1);
            canvas.text({left + 1.5 * TickSize, band.top(), CellWidth, band.height()},
                        QChar(sphere.letter) + QString(" Zuordnung"), {7});
        }
    };
    return {.height = 2 * SmallFont.lineHeight(), .draw = draw, .keepWithNext = true};
}

/// The small table below a booking: a column for each sphere, and one for the line's part.
Band splitOf(const Entry& entry)
{
    // The rows of the table from top to bottom. The text lists given to fill must keep this order,
    // and RowCount sets the height of the band.
    enum TableRow { Caption, Share, Amount, Tax, Deductible, RowCount };
    // The entry is copied for the same reason as the line in countedSpheres. The inner lambdas may
    // capture by reference, since they are used only while this one runs.
    const auto draw = [entry](Canvas& canvas, const QRectF& band) {
        const auto cell = [&](int column, int row) {
            return QRectF(band.left() + Indent + column * CellWidth, band.top() + row * SmallFont.lineHeight(),
                          CellWidth, SmallFont.lineHeight());
        };
        const auto fill = [&](int column, const QStringList& texts, Qt::AlignmentFlag align = Qt::AlignRight) {
            for (int row = 0; row < texts.size(); ++row)
                canvas.text(cell(column, row), texts[row], SmallFont, align);
        };
        const BuchungDTO& booking = entry.booking;
        // Column 0 holds the row captions and each sphere stands at its index plus 1, so the
        // line's part comes in the column after the last sphere.
        const int last = Spheres.size() + 1;
        fill(0, {"", "Anteil", "Betrag", "USt./VSt.", "Abzugfähig"}, Qt::AlignLeft);
        for (const Sphere& sphere : Spheres) {
            const int column = sphere.index() + 1;
            // These columns show every sphere of the booking, whether the line counts it or not;
            // only the last column is limited to the counted ones.
            fill(column, {QString("% ") + sphere.letter + " - Bereich", formatAmount(booking.*sphere.share),
                          withSign(booking.*sphere.amount), withSign(booking.*sphere.tax)});
            // The fifth row has no text in the sphere columns. It gets a tick box at the right
            // edge, under the right-aligned amounts.
            const QRectF box = cell(column, Deductible);
            canvas.tickBox(tickAt(box.right() - TickSize, box), statesVatApart(booking, sphere));
        }
        fill(last, {"% EÜR Anteil", formatAmount(entry.anteil), withSign(entry.betrag), withSign(entry.abzSteuer)});
        canvas.line(cell(0, Caption).bottomLeft(), cell(last, Caption).bottomRight(), 0.4, Grey);
    };
    // Five rows and 0.8 of a row as a gap make 5.8 line heights. The band stays with the booking
    // printed before it.
    return {.height = (int{RowCount} + 0.8) * SmallFont.lineHeight(), .draw = draw, .keepWithPrevious = true};
}

} // namespace

TfdEuerJournal::TfdEuerJournal(int pEuerJournal)
    : TfrmCustomDruckHeadFootForm(pEuerJournal == NetReceipts ? "EÜR Einnahme Netto Journal"
                                                              : "EÜR Ausgabe Netto Journal")
{
    const int club = QIRVerein->ID;
    // Keyed by ID, because EuerBO names the bookings of a line by id only.
    std::map<int, BuchungDTO> bookings;
    for (BuchungDTO& booking : BuchungBO::getInstance().getBuchungList(club))
        bookings.emplace(booking.ID, std::move(booking));

    // Each booking stands where the form counts it, so that a line's total is the amount on the form.
    EuerBO& euer = EuerBO::getInstance();
    for (const EUERKontoDTO& line : euer.getEuerKontoListe(club)) {
        // A value other than NetReceipts selects expenses, here as in the title.
        if (!(pEuerJournal == NetReceipts ? isReceiptsLine(line) : isExpensesLine(line)))
            continue;
        Group group{line};
        const PerSphere<int> weights = euer.getEuerGewichte(line);
        // The ticks show the spheres that count, which for a line of a fixed rule are those of the master data.
        for (const Sphere& sphere : Spheres)
            group.line.*sphere.inEuerLine = weights[sphere.index()];
        // An id that is not among the club's bookings is passed over.
        for (const auto& [id, counted] : euer.getEuerBuchungen(line.Kennzahl)) {
            if (const auto booking = bookings.find(id); booking != bookings.end())
                group.entries.push_back(entryOf(booking->second, weights, counted));
        }
        // The sort is stable, so bookings on the same account keep the order in which EuerBO gave
        // them.
        std::ranges::stable_sort(group.entries, {}, [](const Entry& entry) { return entry.booking.GKontoNr; });
        if (!group.entries.empty())
            groups.push_back(std::move(group));
    }
    // Groups were collected in the order of getEuerKontoListe; this puts them in the order of tax
    // type, line and column.
    std::ranges::stable_sort(groups, {}, [](const Group& group) {
        return std::tuple(group.line.SteuerType, group.line.Zeile, group.line.Spalte);
    });
}

void TfdEuerJournal::layout(Listing& page) const
{
    page.table({{"Beleg", 42, Qt::AlignRight},
                {"Datum", 58, Qt::AlignHCenter},
                {"Buchungstext"},
                amountColumn("F", "F/G Konto", 36),
                amountColumn("G", "F/G Konto", 36),
                amountColumn("Konto", "USt./VSt.", 40),
                amountColumn("%", "USt./VSt.", 42),
                amountColumn("Betrag", {}, 84),
                amountColumn("EÜR Netto", {}, 84)});
    for (const Group& group : groups) {
        const QString name = QString("Kennzahl %1   Zeile %2").arg(group.line.Kennzahl).arg(group.line.Zeile);
        // The callback groups heading, ticks, bookings and total into one block for the page
        // layout.
        page.together([&] {
            page.row({{name + "   " + group.line.Bezeichnung, 9}}, RowStyle::Group);
            page.add(countedSpheres(group.line));
            for (const Entry& entry : group.entries) {
                const BuchungDTO& b = entry.booking;
                // The tax rate is printed without its sign, while the amount keeps it.
                page.row({b.BelegNr, shortDate(b.Datum), b.Bemerkung, b.FKontoNr, b.GKontoNr, b.SKontoNR,
                          formatAmount(std::abs(b.SProzent)), withSign(b.Betrag), formatAmount(entry.netto())});
                page.add(splitOf(entry));
            }
            page.row({{name, 8}, withSign(group.netto())}, RowStyle::Total);
        });
    }
}
