// The balances of one journal, kept in memory: summing a long journal in the database takes longer than a key press.
// As there, the balance follows the IDs, not the dates.
#pragma once

#include <cstdint>
#include <vector>

class RunningBalance {
public:
    /// Adds or changes a booking; quickest in the order of the IDs. A booking that is gone has the amount 0.
    void set(int pID, double amount);

    /// Up to and including this booking.
    double upTo(int pID) const;
    double total() const;

private:
    struct Line {
        int id;
        std::int64_t cents;
    };

    std::vector<Line> lines;
};
