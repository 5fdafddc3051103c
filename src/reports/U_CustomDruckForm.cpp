#include "reports/U_CustomDruckForm.h"

#include "platform/Files.h"

#include <QRegularExpression>

Period clubYear()
{
    return {QIRVerein.value().firstDay(), QIRVerein->lastDay()};
}

QString zeitName(ZeitType kind)
{
    return kind == ZeitType::Month ? "monatlich" : kind == ZeitType::Quarter ? "vierteljährlich" : "jährlich";
}

QString TfrmCustomDruckForm::documentName() const
{
    // A dash that stands alone parts the title; a hyphen within a word does not.
    static const QRegularExpression dash(R"((?:^|\s)-(?=\s|$))");
    QStringList parts = safeFileNamePart(FTitel).simplified().split(dash);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(" - ");
}
