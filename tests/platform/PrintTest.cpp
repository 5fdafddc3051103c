/*
 * Lays out listings on small pages, turns them into a PDF and checks the text read back from each
 * page. That way the tests see what a reader would see, including heads and titles repeated after
 * a page break. pagesOf() does the shared work.
 */
#include "platform/print/Listing.h"
#include "support/Pdf.h"
#include "support/Testing.h"

namespace {

using print::RowStyle;

// Builds a listing 300 wide, lets the callback add its rows and returns one text per page. The
// area is only 200 high, so a few rows are enough to fill it.
QStringList pagesOf(const std::function<void(print::Listing&)>& content)
{
    print::Listing listing(300);
    listing.table({{"Text"}, {"Betrag", 60, Qt::AlignRight}});
    content(listing);
    const QRectF area(50, 50, 300, 200);
    const auto frame = [](print::Canvas& canvas, int number, int count) {
        canvas.text({50, 400, 100, 12}, QString("%1 von %2").arg(number).arg(count));
    };
    return pdfPages({.pages = std::move(listing).paginate(area, area, frame)});
}

TEST(Listing, NoRowIsLostAndNoHeadOrTotalStandsAlone)
{
    // The different lengths move the page breaks to different rows, so that some fall near a title
    // or a total.
    for (int rows = 8; rows <= 14; ++rows) {
        const QStringList pages = pagesOf([&](print::Listing& listing) {
            for (const char* group : {"Erste", "Zweite"}) {
                listing.row({group}, RowStyle::Group);
                for (int i = 0; i < rows; ++i)
                    listing.row({"Zeile", i});
                listing.row({"Summe"}, RowStyle::Total);
            }
            listing.row({"Gesamt"}, RowStyle::GrandTotal);
        });
        EXPECT_EQ(pages.join("").count("Zeile"), 2 * rows);
        for (int i = 0; i < pages.size(); ++i) {
            // Every page must open with the column head and a group title, and each title needs at
            // least one row below it. A total may follow only rows on its own page.
            const QString whole = QString("Text Betrag ((Erste|Zweite) (Zeile [0-9]+ )+(Summe )?)+(Gesamt )?%1 von %2")
                                      .arg(i + 1)
                                      .arg(pages.size());
            EXPECT_THAT(pages[i].simplified().toStdString(), testing::MatchesRegex(whole.toStdString()));
        }
    }
}

TEST(Listing, LongTextsWrapAndLongFiguresStayWhole)
{
    const QString word(70, 'x');
    const QString page = pagesOf([&](print::Listing& listing) {
                             listing.row({"Größe 5 € " + word, "-123.456.789.012,34"});
                         }).join("");
    EXPECT_THAT(page, testing::AllOf(HasText("Größe 5 €"), HasText("-123.456.789.012,34")));
    // Finds every letter of the long word again, so wrapping has dropped none.
    EXPECT_EQ(page.count('x'), word.size() + 1); // and one in the head
    for (const QString& line : print::wrap("eins zwei-drei\r\r" + word, 50, {}))
        EXPECT_LE(print::widthOf(line, {}), 50);
}

} // namespace
