// What the chart editor proposes for an account and accepts of it, and the writes that go with its actions.
#pragma once

#include "domain/DTO_Konto.h"
#include "domain/DTO_Verein.h"

/// Gives an account the group and tax accounts that go with its number; a new one also its rates and status.
/// False for a number that no account of the user's can have.
bool applyNumberDefaults(KontoDTO& konto, bool isNew);
bool isStorableNumber(int nummer);

/// The rate that a tax account dictates, if any, as a booking on it takes it.
std::optional<double> fixedRateOf(int taxAccount);

/// Stores a new account in the place of a free number, if there is one, and puts it on the EÜR's catch-all line.
void createAccount(const KontoDTO& konto);
/// Marks every account that a booking uses as one of the club's own chart.
void markOwnChart(int pVereinID);

void openFinancialAccount(const VereinDTO& club, int nummer, double balance);
/// False, and nothing changes, unless the balance is zero.
bool closeFinancialAccount(int pVereinID, int nummer);
