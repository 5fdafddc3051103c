// The menu "EÜR" of the report catalogue.
#pragma once

#include "reports/centre/Catalogue.h"

std::vector<CatalogueEntry> euerMenu();
