// Shows one page of a document at a time, with zoom.
#pragma once

#include "platform/print/Document.h"

#include <QAbstractScrollArea>

namespace print {

class Viewer : public QAbstractScrollArea {
public:
    enum class Fit { None, WholePage, PageWidth };

    Viewer();

    const Document& document() const { return shown; }
    /// Goes to its first page.
    void setDocument(Document document);

    /// Counted from 1; 0 without pages.
    int page() const { return number; }
    /// Goes to the nearest page there is.
    void setPage(int page);

    int zoom() const { return percent; }
    void setZoom(int percent);
    /// Keeps the page fitted while the window changes its size.
    void setFit(Fit fit);

    /// After every change of page or zoom.
    std::function<void()> OnPageChange;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void arrange();
    QSizeF pageSize() const { return shown.paper * percent / 100; }

    Document shown;
    int number = 0;
    int percent = 100;
    Fit fit = Fit::None;
};

} // namespace print
