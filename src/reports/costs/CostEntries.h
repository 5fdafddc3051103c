// The catalogue's entries for the reports of cost accounting.
#pragma once

#include "reports/centre/Catalogue.h"

std::vector<CatalogueEntry> settlementMenu();
Report chooseBudgetPlans();
