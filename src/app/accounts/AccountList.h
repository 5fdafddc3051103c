// What the lists of accounts share.
#pragma once

#include "domain/ClubInWork.h"
#include "domain/DTO_Konto.h"
#include "platform/sql/Connection.h"
#include "rules/BO_Buchung.h"

/// The accounts of the club in work whose NUMMER meets the condition, by number and without the free numbers.
inline sql::Query accountsWhere(const QString& condition)
{
    return {"SELECT * FROM KONTO WHERE VEREIN_ID = ? AND " + BuchungBO::isNoFreeNumberSql("KONTO") + " AND ("
                + condition + ") ORDER BY NUMMER",
            {QIRVerein->ID}};
}

/// How the question begins whether to open an account that was chosen.
inline QString notOpenedNotice(int nummer)
{
    return QString("Es können nur eröffnete Konten bebucht werden! \rDas Konto %1 ist bisher nicht eröffnet.\r\r")
        .arg(nummer);
}
