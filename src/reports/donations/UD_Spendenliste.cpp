/*
 * Prints a table of all donors, each as a block of a heading with name and address, a line of
 * contact data and one row per gift. The donors are loaded with the form, and gifts of every year
 * and kind are listed.
 */
#include "reports/donations/UD_Spendenliste.h"

#include "rules/Donations.h"

namespace {

// Must equal the number of columns declared in layout(), since the heading and contact rows span
// them all.
constexpr int ColumnCount = 6;

QString kindOf(const Donor::Gift& gift)
{
    return gift.SpendArt == MoneyDonation ? "Geldzuwendung" : gift.SpendArt == DonationInKind ? "Sachzuwendung" : "";
}

QString contactOf(const Donor& donor)
{
    const auto entry = [](const char* caption, const QString& value) {
        // An empty value stays empty without its caption, so that joinFilled() can drop it.
        return value.isEmpty() ? value : caption + value;
    };
    return joinFilled({entry("Tel. Nr. ", donor.phone), entry("Fax ", donor.fax), entry("E-Mail ", donor.email)},
                      "     ");
}

} // namespace

void TfdSpendenliste::layout(print::Listing& page) const
{
    page.table({{"Beleg Nr.", 58, Qt::AlignRight},
                {"Datum", 72, Qt::AlignHCenter},
                {"Art", 92},
                {"Bemerkung\rBezeichnung"},
                amountColumn("Betrag"),
                {"in Buchstaben"}});
    for (const Donor& donor : donors) {
        page.together([&] {
            page.row({{joinFilled({donor.name, donor.street, donor.town}, ", "), ColumnCount}}, RowStyle::Group);
            if (const QString contact = contactOf(donor); !contact.isEmpty())
                page.row({{contact, ColumnCount}});
            for (const Donor::Gift& gift : donor.gifts)
                page.row({gift.belegNr, formatDate(gift.Datum), kindOf(gift), gift.Bemerkung, formatAmount(gift.Betrag),
                          wordsOf(gift)});
            // A donor without gifts still gets one empty row under the heading.
            if (donor.gifts.empty())
                page.row({});
        });
    }
}
