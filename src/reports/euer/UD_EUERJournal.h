// The EÜR journal: for every line, the income or the expenses on its accounts, and what the line counts of each.
#pragma once

#include "domain/Sphere.h"
#include "reports/U_CustomDruckHeadFootForm.h"

class TfdEuerJournal : public TfrmCustomDruckHeadFootForm {
public:
    /// `pEuerJournal` is NetReceipts or NetExpenses.
    explicit TfdEuerJournal(int pEuerJournal);

    struct Entry {
        BuchungDTO booking;
        /// Over the spheres that the line counts: share in percent, amount, and the tax that counts.
        double anteil = 0;
        double betrag = 0;
        double abzSteuer = 0;
        /// What the line counts of the booking, with the booking's sign.
        double counted = 0;

        double netto() const { return counted; }
    };
    struct Group {
        EUERKontoDTO line;
        std::vector<Entry> entries;

        double netto() const { return sumOf(entries, &Entry::netto); }
    };
    /// The lines of receipts, or those of expenses, that count bookings; in the order of the form.
    std::vector<Group> groups;

private:
    void layout(print::Listing& page) const override;
};
