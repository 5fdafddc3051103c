// What the windows share that list the club years or change the one in work.
#pragma once

#include "platform/widgets/DataGrid.h"

class Gauge;

/// Every club year with the name of its type as BEZEICHNUNG, by year and name.
sql::Query clubYearsQuery();
std::vector<GridColumn> clubYearColumns(const QString& yearTitle);

bool isClubInWork(int pVereinID);

/// Writes the automatic backup of the club in work, if there is one, and then makes this club the one in work. When the
/// backup fails, says why and asks whether to switch all the same; false when the club in work stays.
bool switchClub(int pVereinID, Gauge& gauge);

/// After the master data of the club in work were changed in the database.
void reloadClubInWork();
