#include "app/club/ClubYears.h"

#include "app/StatusLine.h"
#include "base/controls/MessageDialog.h"
#include "domain/ClubInWork.h"
#include "platform/widgets/ActionBoundary.h"
#include "rules/BO_Verein.h"

sql::Query clubYearsQuery()
{
    return {"SELECT V.*, VT.BEZEICHNUNG FROM VEREIN V LEFT JOIN VEREIN_TYPE VT ON VT.ID = V.VEREIN_TYPE_ID "
            "ORDER BY V.REGISTER_JAHR, V.NAME, V.ID"};
}

std::vector<GridColumn> clubYearColumns(const QString& yearTitle)
{
    return {
        {"REGISTER_JAHR", yearTitle, 6}, {"BEZEICHNUNG", "Vereinsart", 20}, {"NAME", "Name"}, {"NUMMER", "Nummer", 14}};
}

bool isClubInWork(int pVereinID)
{
    return QIRVerein && QIRVerein->ID == pVereinID;
}

bool switchClub(int pVereinID, Gauge& gauge)
{
    // The books are in the database whether or not the backup is written: a full disk or a number too long for a
    // file name must not hold the user in this club.
    const auto backUp = [&] {
        gauge.follow([](const Progress& progress) { VereinBO::getInstance().saveToFile(QIRVerein->ID, progress); });
    };
    if (QIRVerein && !runAction(backUp)
        && !askYesNo("Die automatische Sicherung konnte nicht erstellt werden.\r\r"
                     "Wollen Sie trotzdem den Verein oder das Jahr wechseln?",
                     mtWarning))
        return false;
    QIRVerein = VereinBO::getInstance().getVerein(pVereinID);
    return true;
}

void reloadClubInWork()
{
    QIRVerein = VereinBO::getInstance().getVerein(QIRVerein->ID);
}
