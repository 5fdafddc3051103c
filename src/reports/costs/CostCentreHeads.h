// How the reports of cost accounting name their cost centres.
#pragma once

#include "domain/ClubInWork.h"
#include "rules/BO_BetriebWirtschaft.h"

/// In place of a cost centre's number.
constexpr int AllCostCentres = -1;

/// "07 Gartenfest"
inline QString costCentreText(int nummer, const QString& name)
{
    return QString::number(nummer).rightJustified(2, '0') + ' ' + name;
}

inline QString costCentreText(int nummer)
{
    const auto centre = BetriebWirtschaftBO::getInstance().getKostenstelleByNummer(QIRVerein->ID, nummer);
    return costCentreText(nummer, centre ? centre->Bezeichnung : QString());
}

inline QString settlementTitle(int nummer)
{
    return "Betriebswirtschaftliche Abrechnung "
           + (nummer == AllCostCentres ? "aller Kostenstellen" : "Kostenstelle " + costCentreText(nummer));
}

/// The condition that selects one cost centre K, or all, and its two values.
inline const QString OfCostCentre = "? IN (K.NUMMER, -1) AND K.VEREIN_ID = ?";
