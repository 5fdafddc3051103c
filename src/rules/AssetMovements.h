// What a booking on the inventory account does to its asset. Booking a movement, changing it and deleting it leaves
// the asset as it was.
#pragma once

#include "domain/DTO_Buchung.h"
#include "domain/DTO_Inventar.h"
#include "domain/DTO_Verein.h"

enum class AssetBookingMode {
    /// A new movement, by the booking's net amount of either sign.
    Book,
    /// An earlier movement changes by the difference of the absolute amounts. Minus its absolute amount takes it back;
    /// a sale is taken back whatever the amount.
    Change
};

struct AssetBooking {
    AssetBookingMode mode;
    /// An AssetMovement.
    int movement;
    double amount;
    QDate date;
};

/// The year's values are to be calculated afterwards.
void applyMovement(InventarDTO& asset, const AssetBooking& booking, int year);

/// The part of the asset's values that belongs to the movement.
double movedAmount(const InventarDTO& asset, const InventarDTO& before, int movement);

/// Once a movement's booking has been changed or deleted: dates the stored asset's addition or special disposal by the
/// last remaining booking of that kind, leaves it sold while a sale remains, and recalculates it.
void updateMovementDate(const VereinDTO& club, int pInventarID, int movement);
