/*
 * Gathers donors with their printable address and the gifts recorded for them. Names, streets and
 * phone numbers go through joinFilled, so missing parts leave no stray separators.
 */
#include "reports/donations/DonorGifts.h"

#include "db/DAOFactory_DBX.h"
#include "domain/ClubInWork.h"
#include "domain/DTOA_Spender.h"
#include "rules/Donations.h"

// Parts are trimmed before the empty ones are removed, so a part of blanks vanishes too: "07123"
// and " " joined with "-" give "07123". That is why Donor keeps hasFullPhone separately.
QString joinFilled(QStringList parts, const char* separator)
{
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(separator);
}

Donor::Donor(const Row& row)
    : id(row.integer("ID")), title(row.text("NAME_VORSATZ")), name(joinFilled({row.text("VORNAME"), row.text("NAME")})),
      street(joinFilled({row.text("STRASSE"), row.text("HAUSENUMMER"), row.text("HAUSENUMMER_ZUSATZ")})),
      town(joinFilled({row.text("PLZ"), row.text("ORT")})),
      phone(joinFilled({row.text("TELEFON_VORWAHL"), row.text("TELEFON_NUMMER")}, "-")),
      hasFullPhone(!row.text("TELEFON_VORWAHL").trimmed().isEmpty() && !row.text("TELEFON_NUMMER").trimmed().isEmpty()),
      fax(joinFilled({row.text("FAX_VORWAHL"), row.text("FAX_NUMMER")}, "-")), email(row.text("EMAIL"))
{
}

std::vector<Donor> donorsWithGifts(std::optional<int> pSpenderID)
{
    // Gifts are collected by donor in the order of the query. The left join keeps receipts that
    // have no booking. All of the club's receipts are read even if one donor is asked for; those
    // of donors not listed below are dropped.
    std::map<int, std::vector<Donor::Gift>> gifts;
    for (const Row& row : database().query("SELECT Q.*, B.BELEG_NR FROM SPEND_QUITTUNG Q "
                                           "LEFT JOIN BUCHUNG B ON B.VEREIN_ID = Q.VEREIN_ID AND B.ID = Q.BUCHUNG_ID "
                                           "WHERE Q.VEREIN_ID = ? ORDER BY B.BELEG_NR, B.DATUM, Q.DATUM, Q.ID",
                                           {QIRVerein->ID}))
        gifts[row.integer("SPENDER_ID")].push_back(
            {asBooked(SpendQuittungDTOA::toSpendQuittungDTO(row)), row.text("BELEG_NR")});

    // Each donor's gifts are moved out of the map, so an ID that came twice would get them only
    // the first time. A donor without receipts gets an empty list.
    std::vector<Donor> donors;
    // A donor whose address record is lost still gave what the books show.
    for (const Row& row : database().query(donorQuery(QIRVerein->ID, pSpenderID, MissingAddress::Listed)))
        donors.emplace_back(row).gifts = std::move(gifts[row.integer("ID")]);
    return donors;
}
