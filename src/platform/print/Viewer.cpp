/*
 * Draws the current page of a document on a coloured desk, scaled and scrolled. A change of
 * document, page, zoom, fit or window size ends in arrange(), which settles the zoom, derives the
 * scroll ranges from it, asks for a repaint and calls OnPageChange. Painting then works from that
 * stored state, and draws the bare desk while the page number is 0.
 */
#include "platform/print/Viewer.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace print {
namespace {

constexpr int Margin = 12;
constexpr int ScrollStep = 20;
constexpr int LeastZoom = 10, MostZoom = 400;
constexpr QColor Desk{118, 128, 142};

} // namespace

Viewer::Viewer()
{
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(ScrollStep);
    horizontalScrollBar()->setSingleStep(ScrollStep);
}

void Viewer::setDocument(Document document)
{
    shown = std::move(document);
    // Page 0 differs from every real page, so setPage() scrolls to the top even when the old
    // document also stood at page 1.
    number = 0;
    setPage(1);
}

void Viewer::setPage(int page)
{
    // The upper bound is applied last, so without pages the result is 0, not 1.
    page = std::min(std::max(page, 1), shown.pageCount());
    if (std::exchange(number, page) != page)
        verticalScrollBar()->setValue(0);
    arrange();
}

void Viewer::setZoom(int wanted)
{
    percent = wanted;
    setFit(Fit::None);
}

void Viewer::setFit(Fit wanted)
{
    fit = wanted;
    arrange();
}

void Viewer::arrange()
{
    const QSize room = viewport()->size() - QSize(2 * Margin, 2 * Margin);
    const double toWidth = room.width() / shown.paper.width();
    // Rounded down, so that the fitted page does not exceed the room: 600 pixels for a paper width
    // of 595 give 100 percent, not 101.
    if (fit != Fit::None)
        percent =
            qFloor(100 * (fit == Fit::PageWidth ? toWidth : std::min(toWidth, room.height() / shown.paper.height())));
    percent = std::clamp(percent, LeastZoom, MostZoom);

    horizontalScrollBar()->setRange(0, std::max(0, qCeil(pageSize().width()) - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, qCeil(pageSize().height()) - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    viewport()->update();
    if (OnPageChange)
        OnPageChange();
}

void Viewer::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Desk);
    if (number == 0)
        return;
    // Centres a page that is narrower than the viewport: 1000 pixels against 600 leave 200 on the
    // left.
    const int left = std::max(Margin, qRound(viewport()->width() - pageSize().width()) / 2);
    painter.translate(left - horizontalScrollBar()->value(), Margin - verticalScrollBar()->value());
    painter.fillRect(QRectF({3, 3}, pageSize()), Desk.darker(130));
    painter.fillRect(QRectF({}, pageSize()), Qt::white);
    painter.scale(percent / 100.0, percent / 100.0);
    try {
        shown.paint(painter, number - 1);
    } catch (const std::exception& error) {
        Log::error(errorText(error)); // no message box can open while painting
    }
}

void Viewer::resizeEvent(QResizeEvent*)
{
    arrange();
}

void Viewer::wheelEvent(QWheelEvent* event)
{
    if (const int turned = event->angleDelta().y(); turned != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + (turned > 0 ? -ScrollStep : ScrollStep));
}

void Viewer::keyPressEvent(QKeyEvent* event)
{
    const QScrollBar& bar = *verticalScrollBar();
    // A page that fits entirely has the range 0 to 0, so both keys turn it at once; a taller one
    // scrolls to its edge first.
    if (event->key() == Qt::Key_PageDown && bar.value() == bar.maximum())
        setPage(number + 1);
    else if (event->key() == Qt::Key_PageUp && bar.value() == 0)
        setPage(number - 1);
    else if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        setPage(event->key() == Qt::Key_Home ? 1 : shown.pageCount());
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace print
