// The year's gain or loss of each sphere, and the pieces of the two statements that print it.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

struct SphereResult {
    double EINNAHME = 0;
    /// Negative. Purchases of assets count only through their depreciation and their deductible input VAT.
    double AUSGABE = 0;
    double ABSCHREIBUNG = 0;

    double result() const { return roundToCents(EINNAHME + AUSGABE - ABSCHREIBUNG); }
    double GEWINN() const { return std::max(result(), 0.0); }
    double VERLUST() const { return std::min(result(), 0.0); }
};

PerSphere<SphereResult> sphereResults(Period period);

/// The names of the account groups by their IDs; those of the spheres are their numbers.
std::map<int, QString> accountGroupNames();

/// The club's logo where it has one, and the subtitle.
void layoutHead(print::Listing& page, const QString& subtitle);
void beginResultTable(print::Listing& page, const QString& firstTitle);
/// A row with the sums of these spheres.
void resultRow(print::Listing& page, const QString& caption, std::span<const SphereResult> spheres,
               print::RowStyle style = print::RowStyle::Detail);
/// `ofClub` leads up to the club's name.
void layoutSignatures(print::Listing& page, const QString& ofClub);
