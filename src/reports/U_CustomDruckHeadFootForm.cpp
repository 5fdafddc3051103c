/*
 * Wraps a report's flowing content in a head and a foot on each page. GetDruckReport packs the
 * report's title, period, club and paper into a PageFrame and passes layout() to it as the
 * content. PageFrame::around fills a Listing first and paginates it afterwards, so the drawing
 * callback gets the page count along with the page number.
 */
#include "reports/U_CustomDruckHeadFootForm.h"

#include <QDateTime>

namespace {

using print::mm;

constexpr QMarginsF Margins{mm(14.552), mm(6.35), mm(7.938), mm(6.35)};
constexpr double TitleHeight = 58, HeaderHeight = 36, FooterHeight = 34, Gap = 10;

void doubleRule(print::Canvas& canvas, const QRectF& page, double y)
{
    canvas.line({page.left(), y}, {page.right(), y}, 0.9);
    canvas.line({page.left(), y + 2}, {page.right(), y + 2}, 0.4);
}

void drawHead(print::Canvas& canvas, const QRectF& page, const PageFrame& frame, bool isFirst)
{
    const QRectF box(page.topLeft(), QSizeF(page.width(), isFirst ? TitleHeight : HeaderHeight));
    const QRectF lower(box.left() + 6, box.bottom() - 18, box.width() - 12, 16);
    canvas.fill(box);
    // Some titles end in a dash that once led up to the period.
    QString title = frame.title.trimmed();
    // Just a dash followed by two or more blanks goes: "Journal -  " becomes "Journal", while
    // "Journal -" stays as it is.
    if (frame.title.endsWith("  ") && title.endsWith('-'))
        title = title.chopped(1).trimmed();
    canvas.text({lower.left(), box.top() + 3, lower.width(), lower.top() - box.top() - 3}, title,
                {isFirst ? 13.0 : 9.0, true}, isFirst ? Qt::AlignHCenter : Qt::AlignLeft);
    canvas.text(lower, QString("Kalenderjahr %1").arg(frame.period.begin.year()));
    canvas.text(lower, frame.period.text(), {}, Qt::AlignRight);
    doubleRule(canvas, page, box.bottom());
}

void drawFoot(print::Canvas& canvas, const QRectF& page, const QString& clubName, const QString& time,
              const QString& pageText)
{
    const double top = page.bottom() - FooterHeight;
    doubleRule(canvas, page, top);
    const QRectF first(page.left() + 3, top + 6, page.width() - 6, 13);
    const QRectF second = first.translated(0, 13);
    const print::Font small{7};
    canvas.text(first, clubName, {8, true});
    canvas.text(first, pageText, {}, Qt::AlignRight);
    canvas.text(second, time, small);
    canvas.text(second, "Vereins-Vorta  /  Gewinnermittlung nach § 4 Abs. 3 EStG", small, Qt::AlignRight);
}

} // namespace

print::Document PageFrame::around(const std::function<void(print::Listing&)>& content) const
{
    const QRectF page = QRectF({}, paper).marginsRemoved(Margins);
    print::Listing listing(page.width(), points);
    content(listing);

    const QString time = QDateTime::currentDateTime().toString("dd.MM.yyyy hh:mm:ss");
    // The callback holds copies of the frame, the page and the time. GetDruckReport's PageFrame is
    // a temporary, and one time stamp serves all pages.
    const auto drawFrame = [frame = *this, page, time](print::Canvas& canvas, int number, int count) {
        drawHead(canvas, page, frame, number == 1);
        drawFoot(canvas, page, frame.clubName, time, QString("%1 von %2").arg(number).arg(count));
    };
    // The first page gives up 58 + 10 at the top, later ones 36 + 10, and both 34 + 5 at the
    // bottom. A change to a height constant therefore moves the content along with the rules.
    const auto below = [&](double head) { return page.adjusted(0, head + Gap, 0, -FooterHeight - Gap / 2); };
    return {paper, std::move(listing).paginate(below(TitleHeight), below(HeaderHeight), drawFrame)};
}

print::Document TfrmCustomDruckHeadFootForm::GetDruckReport() const
{
    return PageFrame{FTitel, period, QIRVerein.value().Name, paper, points}.around(
        [this](print::Listing& page) { layout(page); });
}
