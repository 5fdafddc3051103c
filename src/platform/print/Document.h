// The pages of a report. The same list feeds the preview, the printer and the PDF file; a page is drawn when needed.
#pragma once

#include "platform/print/Canvas.h"

#include <functional>
#include <vector>

class QPrinter;

namespace print {

constexpr QSizeF Portrait{mm(210), mm(297)};
constexpr QSizeF Landscape{mm(297), mm(210)};

/// Holds by value whatever it draws.
using Page = std::function<void(Canvas&)>;

struct Document {
    QSizeF paper = Portrait;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    /// `index` counts from 0; the painter's unit is the pixel of the page.
    void paint(QPainter& painter, int index) const;

    /// With real text and embedded fonts. The file is replaced atomically; a failure throws.
    void savePdf(const QString& path, const QString& title) const;
    /// Asks for the printer and the pages, and prints; a failure throws.
    void print(const QString& title) const;
};

} // namespace print
