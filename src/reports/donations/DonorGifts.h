// The donors of the club in work with their receipts, as the reports on donations print them.
#pragma once

#include "domain/DTO_Spender.h"
#include "platform/Value.h"

#include <optional>

/// The parts that are not blank, so that a missing one leaves neither a gap nor a separator.
QString joinFilled(QStringList parts, const char* separator = " ");

struct Donor {
    /// From a row of donorQuery(); without gifts.
    explicit Donor(const Row& row);

    int id;
    QString title;
    QString name;
    QString street;
    QString town;
    /// "0711-12345"
    QString phone;
    bool hasFullPhone;
    QString fax;
    QString email;

    struct Gift : SpendQuittungDTO {
        /// Of its booking; empty without one.
        QString belegNr;
    };
    std::vector<Gift> gifts;
};

/// All donors by name, or the one given, each with the gifts in the order of their bookings; a donor whose address
/// record is missing too, with the address blank.
std::vector<Donor> donorsWithGifts(std::optional<int> pSpenderID = {});
