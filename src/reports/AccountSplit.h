// The year's amounts of the nominal accounts, split over the spheres.
#pragma once

#include "db/BookingSums.h"
#include "reports/U_CustomDruckForm.h"

/// Expenses and their input VAT are negative.
struct AccountSplit {
    PerSphere<double> einnahme{}, ausgabe{}, uSteuer{}, vSteuer{};
};

/// The spheres as the tables of a split name them.
inline constexpr PerSphere<const char*> SplitCaptions{"Ideeller Bereich", "Vermögensverwaltung", "Zweckbetriebsbereich",
                                                      "wirtschaftlicher Bereich"};

inline double totalOf(const PerSphere<double>& parts)
{
    return sumOf(parts, std::identity());
}

/// The accounts whose bookings make up the club's result: those of the spheres, the shared ones and the inventory.
bool isResultAccount(const KontoDTO& account);

/// A purchase on the inventory account is no expense; only its deductible input VAT is. Money paid back there on a
/// sale is one, as on any income account. The tax owed on it that is part of its cost is written off with the asset:
/// it takes back as much of the VAT paid to the tax office.
BookingSums::Purchases inventoryPurchases(Period period);
/// What is spent of `ausgabe`, money paid out that holds that on the inventory account: the price of its purchases
/// leaves, their input VAT stays.
PerSphere<double> inventoryExpenses(const PerSphere<double>& ausgabe, const BookingSums::Purchases& purchases);
double inventoryExpenses(double ausgabe, const BookingSums::Purchases& purchases);

enum class InformationBookings { LeftOut, InInputVat };
/// By account number. Information bookings never count in the amounts.
std::map<int, AccountSplit> splitByAccount(InformationBookings information);
AccountSplit totalOf(const std::map<int, AccountSplit>& accounts);
