// What the report centre's entries for the VAT forms do.
#pragma once

#include "reports/centre/Catalogue.h"

/// Asks for the period. None when the user cancels, or files with ELSTER instead.
Report chooseVatReturn(ZeitType kind);
Report savedPrepayment();
