// Draws the pages of a tax form from tables of their lines, so that they read like the official form. Every page says
// that it is not that form.
#pragma once

#include "platform/print/Document.h"

#include <optional>

/// A box for a value, with its Kennzahl in front where it has one.
struct FormBox {
    QString kennzahl;
    QString text;
};

struct FormLine {
    enum Style { Normal, Heading, Total };

    QString number;
    QString wording;
    /// By column; a line may end before the last one.
    std::vector<std::optional<FormBox>> boxes;
    Style style = Normal;
};

/// A captioned box in the head of a page. Its text may have several lines.
struct FormField {
    QString caption;
    QString text;
    /// Its part of the row's width.
    double share = 1;
    Qt::AlignmentFlag align = Qt::AlignLeft;
};

struct TaxFormPage {
    QString title;
    QString subtitle;
    /// Rows of fields above the table.
    std::vector<std::vector<FormField>> head;
    /// The captions of the columns of boxes.
    QStringList columns;
    std::vector<FormLine> lines;
};

/// A table that is too long for its page is set smaller, never broken.
print::Document taxForm(const std::vector<TaxFormPage>& pages, QSizeF paper = print::Portrait);
