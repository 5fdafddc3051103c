/*
 * Turns the update server's XML into a DTO, with the date parsed and checked first and the other
 * four texts taken over trimmed but unchecked.
 */
#include "domain/DTOA_UpdateInfo.h"

#include "platform/Error.h"
#include "platform/GermanFormat.h"

UpdateInfoDTO UpdateInfoDTOA::toUpdateInfoDTO(const xml::Element& pUpdateInfoXMLDoc)
{
    const auto text = [&](const char* name) { return pUpdateInfoXMLDoc.child(name).text.trimmed(); };
    const QDate date = parseDate(text("Date"));
    if (!date.isValid())
        throw Error(QString("\"%1\" ist kein gültiges Datum.").arg(text("Date")));
    return {date, text("Version"), text("Message"), text("Caption"), text("url")};
}
