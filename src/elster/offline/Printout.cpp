#include "elster/offline/Printout.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace offline {
namespace {

// In points
constexpr int LineHeight = 14;
constexpr int HeadHeight = 52;
constexpr int ValueColumn = 170;
constexpr int PointsPerInch = 72;
constexpr int MarginMillimetres = 20;

/// A field, or without a value the heading of the fields that follow.
struct Line {
    QString name;
    QString value;
};

std::vector<Line> linesOf(const xml::Element& group)
{
    std::vector<Line> lines;
    for (const xml::Element& field : group.children) {
        if (field.name == "Feld")
            lines.push_back({"Feld " + field.attribute("nr"), field.attribute("wert")});
        else
            lines.push_back({field.name, field.text.trimmed()});
    }
    std::erase_if(lines, [](const Line& line) { return line.value.isEmpty(); });
    if (!lines.empty())
        lines.insert(lines.begin(), Line{group.name});
    for (const xml::Element& inner : group.children)
        std::ranges::move(linesOf(inner), std::back_inserter(lines));
    return lines;
}

class Pages {
public:
    Pages(QPdfWriter& pdf, const QString& footer) : pdf(pdf), painter(&pdf), footer(footer) { beginPage(); }

    void print(const Line& line)
    {
        const bool isHeading = line.value.isEmpty();
        setFont(isHeading ? 11 : 9, isHeading);
        const QRect valueArea(ValueColumn, 0, pdf.width() - ValueColumn, pdf.height());
        const int valueHeight = painter.boundingRect(valueArea, Qt::TextWordWrap, line.value).height();
        const int height = isHeading ? 2 * LineHeight : std::max(LineHeight, valueHeight);
        // A heading keeps its first field with it.
        if (y + height + (isHeading ? LineHeight : 0) > pdf.height() - 2 * LineHeight) {
            pdf.newPage();
            beginPage();
        }
        painter.drawText(QRect(0, y, pdf.width(), height), isHeading ? Qt::AlignVCenter : Qt::AlignTop, line.name);
        painter.drawText(valueArea.translated(0, y), Qt::TextWordWrap, line.value);
        y += height;
    }

private:
    void setFont(int size, bool bold)
    {
        painter.setFont({"Liberation Sans", size, bold ? QFont::Bold : QFont::Normal});
    }

    void beginPage()
    {
        painter.save();
        painter.setPen(Qt::darkRed);
        setFont(14, true);
        painter.drawText(0, LineHeight, "Vorschau – nicht übermittelt");
        setFont(9, false);
        painter.drawText(
            0, 2 * LineHeight + 2,
            "Diese Angaben wurden nicht an das Finanzamt gesendet. Der Ausdruck ist kein Nachweis einer Abgabe.");
        painter.drawLine(0, HeadHeight - LineHeight, pdf.width(), HeadHeight - LineHeight);
        painter.setPen(Qt::darkGray);
        const QRect page(0, 0, pdf.width(), pdf.height());
        painter.drawText(page, Qt::AlignBottom | Qt::AlignLeft, footer);
        painter.drawText(page, Qt::AlignBottom | Qt::AlignRight, QString("Seite %1").arg(++pageNumber));
        painter.restore();
        y = HeadHeight;
    }

    QPdfWriter& pdf;
    QPainter painter;
    QString footer;
    int pageNumber = 0;
    int y = 0;
};

void printLines(const std::vector<Line>& lines, const QString& footer, QIODevice& device)
{
    QPdfWriter pdf(&device);
    pdf.setTitle("Vorschau – nicht übermittelt");
    pdf.setResolution(PointsPerInch);
    pdf.setPageLayout(
        {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF() + MarginMillimetres, QPageLayout::Millimeter});
    Pages pages(pdf, footer);
    for (const Line& line : lines)
        pages.print(line);
}

} // namespace

void printDocument(const xml::Element& document, const QString& pdfPath, const QString& footer)
{
    const auto lines = linesOf(document.child("DatenTeil").child("Nutzdatenblock").child("Nutzdaten"));
    if (lines.empty())
        throw Error("Das Dokument enthält keine Nutzdaten.");

    // The PDF writer does not report failed writes, so the file is made in memory first.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    printLines(lines, footer, pdf);
    replaceFile(pdfPath, pdf.data());
}

} // namespace offline
