// A pre-return as one line of text, so that a table of cases can say what it declares.
#pragma once

#include "elster/VatReturn.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

#include <QStringList>

/// "Kz81=100,00 Kz63=7,00 Kz83=12,00": the rows that declare anything, and what is owed.
inline QString declared(const VatReturn& figures)
{
    QStringList rows;
    for (const VatRow& row : figures.rows) {
        if (row.baseKz != NoKennzahl && !isZeroCents(row.base))
            rows << QString("Kz%1=%2").arg(row.baseKz).arg(formatAmount(row.base));
        if (row.taxKz != NoKennzahl && !isZeroCents(row.tax))
            rows << QString("Kz%1=%2").arg(row.taxKz).arg(formatAmount(row.tax));
    }
    return (rows << "Kz83=" + formatAmount(figures.total())).join(' ');
}
