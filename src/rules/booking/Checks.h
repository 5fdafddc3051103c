// What can be wrong with a booking. The checks only find and word it; the window marks fields and asks the questions.
#pragma once

#include "rules/booking/Split.h"

/// Something about the counter account or the tax account.
struct Finding {
    /// What the question offers.
    enum Remedy {
        CreateCounterAccount,
        ChooseCounterAccount,
        OpenCounterAccount,
        /// No question, only a message.
        CorrectCounterAccount,
        ChooseTaxAccount,
        ChangeRate,
        /// No question, only a message.
        CorrectRate,
        /// "Nein" saves the booking as it is.
        ChangeRateOrKeep,
        EnterVatId,
        /// Warnings: "Ja", or "OK", saves the booking as it is.
        Confirm,
        Acknowledge
    };

    Remedy remedy;
    /// For the mark on the field.
    QString hint;
    /// Asked on saving.
    QString question;
};

/// In the order in which they are to be raised. `account` is what the chart holds under the booking's number. A counter
/// account 0 is one not entered.
std::vector<Finding> checkCounterAccount(const BuchungDTO& booking, const std::optional<KontoDTO>& account,
                                         bool isStoredOpening);
/// The two numbers for "no tax" need not be in the chart.
std::vector<Finding> checkTaxAccount(const BuchungDTO& booking, const std::optional<KontoDTO>& account);

/// In the chart, and not merely as a free number.
bool accountExists(const std::optional<KontoDTO>& account);

// Each of these gives its message, or an empty text when all is well.

/// What the user is told when a booking becomes money back for an expense.
QString refundNotice(const BuchungDTO& booking);
QString checkBelegNr(const BuchungDTO& booking);
/// Every booking lies in the club's year.
QString checkYear(const BuchungDTO& booking, int pRegisterJahr);
/// The purchase of an asset cannot become a sale, nor the other way round.
QString checkInventarBuchung(const BuchungDTO& booking, const std::optional<BuchungDTO>& stored);
QString checkAnteile(const BuchungDTO& booking);
/// Shares that a booking or an account is to get: none below 0, together 100.
QString checkShares(const Shares& shares);
/// A tax rate, on a booking or an account, lies from 0 to 100.
QString checkRate(double percent);

inline const QString SharesNot100 = "Die prozentuale Verteilung in die Bereiche I-V-Z-W ergibt keine 100 Prozent!";
