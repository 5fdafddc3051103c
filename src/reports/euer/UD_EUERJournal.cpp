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

Entry entryOf(const BuchungDTO& booking, const EUERKontoDTO& line)
{
    Entry entry{booking};
    for (const Sphere& sphere : Spheres) {
        if (line.*sphere.inEuerLine != 1)
            continue;
        entry.anteil += booking.*sphere.share;
        entry.betrag += booking.*sphere.amount;
        entry.abzSteuer += sphere.isDeductible(booking) ? booking.*sphere.tax : 0;
    }
    return entry;
}

QString withSign(double amount)
{
    return isZeroCents(amount) ? formatAmount(0) : formatSignedAmount(amount);
}

QRectF tickAt(double left, const QRectF& line)
{
    return {left, line.center().y() - TickSize / 2, TickSize, TickSize};
}

Band countedSpheres(const EUERKontoDTO& line)
{
    const auto draw = [line](Canvas& canvas, const QRectF& band) {
        for (const Sphere& sphere : Spheres) {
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
    enum TableRow { Caption, Share, Amount, Tax, Deductible, RowCount };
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
        const int last = Spheres.size() + 1;
        fill(0, {"", "Anteil", "Betrag", "USt./VSt.", "Abzugfähig"}, Qt::AlignLeft);
        for (const Sphere& sphere : Spheres) {
            const int column = sphere.index() + 1;
            fill(column, {QString("% ") + sphere.letter + " - Bereich", formatAmount(booking.*sphere.share),
                          withSign(booking.*sphere.amount), withSign(booking.*sphere.tax)});
            const QRectF box = cell(column, Deductible);
            canvas.tickBox(tickAt(box.right() - TickSize, box), sphere.isDeductible(booking));
        }
        fill(last, {"% EÜR Anteil", formatAmount(entry.anteil), withSign(entry.betrag), withSign(entry.abzSteuer)});
        canvas.line(cell(0, Caption).bottomLeft(), cell(last, Caption).bottomRight(), 0.4, Grey);
    };
    return {.height = (int{RowCount} + 0.8) * SmallFont.lineHeight(), .draw = draw, .keepWithPrevious = true};
}

} // namespace

TfdEuerJournal::TfdEuerJournal(int pEuerJournal)
    : TfrmCustomDruckHeadFootForm(pEuerJournal == NetReceipts ? "EÜR Einnahme Netto Journal"
                                                              : "EÜR Ausgabe Netto Journal")
{
    const int club = QIRVerein->ID;
    const int sign = pEuerJournal == NetReceipts ? 1 : -1;
    std::map<int, std::vector<BuchungDTO>> byAccount;
    for (BuchungDTO& booking : BuchungBO::getInstance().getBuchungList(club)) {
        if (booking.IsInfo == 0 && compareCents(booking.Betrag, 0) == sign)
            byAccount[booking.GKontoNr].push_back(std::move(booking));
    }

    EuerBO& euer = EuerBO::getInstance();
    euer.refresh();
    std::vector<EUERKontoMapDTO> assignments = euer.getEuerKontoMapListe(club);
    std::ranges::sort(assignments, {}, &EUERKontoMapDTO::KontoNummer);
    for (const EUERKontoDTO& line : euer.getEuerKontoListe(club)) {
        Group group{line};
        for (const EUERKontoMapDTO& assignment : assignments) {
            if (assignment.Kennzahl != line.Kennzahl)
                continue;
            for (const BuchungDTO& booking : byAccount[assignment.KontoNummer])
                group.entries.push_back(entryOf(booking, line));
        }
        if (!group.entries.empty())
            groups.push_back(std::move(group));
    }
    std::ranges::sort(groups, {}, [](const Group& group) { return std::tie(group.line.Zeile, group.line.Kennzahl); });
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
        page.together([&] {
            page.row({{name + "   " + group.line.Bezeichnung, 9}}, RowStyle::Group);
            page.add(countedSpheres(group.line));
            for (const Entry& entry : group.entries) {
                const BuchungDTO& b = entry.booking;
                page.row({b.BelegNr, shortDate(b.Datum), b.Bemerkung, b.FKontoNr, b.GKontoNr, b.SKontoNR,
                          formatAmount(std::abs(b.SProzent)), withSign(b.Betrag), formatAmount(entry.netto())});
                page.add(splitOf(entry));
            }
            page.row({{name, 8}, withSign(group.netto())}, RowStyle::Total);
        });
    }
}
