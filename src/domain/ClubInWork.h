// The club and year that the user is working on.
#pragma once

#include "domain/DTO_Verein.h"

#include <QDate>

#include <optional>

/// None only until the main window has found or created a club.
inline std::optional<VereinDTO> QIRVerein;

/// The year of the club in work, or this year before there is one. A date typed without its year lies in it.
inline int yearInWork()
{
    return QIRVerein ? QIRVerein->RegisterJahr : QDate::currentDate().year();
}
