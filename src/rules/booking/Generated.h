// The booking that the program writes beside one that was entered: the other side of a transfer, or an information
// booking that carries input VAT. The two name each other in `FBuchungID`.
#pragma once

#include "domain/DTO_Buchung.h"

#include <optional>

/// The booking to generate, still without an ID of its own; none where the booking needs none.
std::optional<BuchungDTO> generatedBooking(const BuchungDTO& booking, bool isNew);

/// The other side of a transfer after a change: amount, date and accounts follow, receipt number and text stay.
BuchungDTO mirrored(const BuchungDTO& transfer, BuchungDTO otherSide);
