// The form that the titles of the journals share.
#pragma once

#include "reports/U_CustomDruckForm.h"

/// "Journal Finanzkonten 100      -      monatlich      -      "
inline QString journalTitle(const QString& subject, ZeitType kind)
{
    const QString dash = "      -      ";
    return subject + dash + zeitName(kind) + dash;
}
