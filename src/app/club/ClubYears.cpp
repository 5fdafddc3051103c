#include "app/club/ClubYears.h"

#include "domain/ClubInWork.h"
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

void switchClub(int pVereinID, const std::function<void(int)>& progress)
{
    if (QIRVerein)
        VereinBO::getInstance().saveToFile(QIRVerein->ID, progress);
    QIRVerein = VereinBO::getInstance().getVerein(pVereinID);
}

void reloadClubInWork()
{
    QIRVerein = VereinBO::getInstance().getVerein(QIRVerein->ID);
}
