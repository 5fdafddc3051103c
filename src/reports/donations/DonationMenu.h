// The catalogue's menu of the reports on donations.
#pragma once

#include "reports/centre/Catalogue.h"

std::vector<CatalogueEntry> donationMenu();
