#include "reports/U_CustomDruckForm.h"

Period ComputeZeitraum(int year, ZeitType kind, int number)
{
    const int months = kind == ZeitType::Month ? 1 : kind == ZeitType::Quarter ? 3 : 12;
    const QDate begin(year, kind == ZeitType::Year ? 1 : (number - 1) * months + 1, 1);
    if (!begin.isValid())
        throw Error("Der Zeitraum ist ungültig.");
    return {begin, begin.addMonths(months).addDays(-1)};
}

Period clubYear()
{
    return {QIRVerein.value().firstDay(), QIRVerein->lastDay()};
}

QString zeitName(ZeitType kind)
{
    return kind == ZeitType::Month ? "monatlich" : kind == ZeitType::Quarter ? "vierteljährlich" : "jährlich";
}
