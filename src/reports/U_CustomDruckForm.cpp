#include "reports/U_CustomDruckForm.h"

Period clubYear()
{
    return {QIRVerein.value().firstDay(), QIRVerein->lastDay()};
}

QString zeitName(ZeitType kind)
{
    return kind == ZeitType::Month ? "monatlich" : kind == ZeitType::Quarter ? "vierteljährlich" : "jährlich";
}
