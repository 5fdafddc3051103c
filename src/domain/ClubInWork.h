// The club and year that the user is working on.
#pragma once

#include "domain/DTO_Verein.h"

#include <optional>

/// None only until the main window has found or created a club.
inline std::optional<VereinDTO> QIRVerein;
