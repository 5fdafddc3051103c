// A club's assets and asset classes. How they are depreciated is in Depreciation.h.
#pragma once

#include "db/DAOFactory_DBX.h"
#include "domain/Accounts.h"
#include "rules/Depreciation.h"

class InventarBO {
public:
    static InventarBO& getInstance()
    {
        static InventarBO gInventarBO;
        return gInventarBO;
    }

    // Assets

    int getInventarID(int pVereinID) { return assets().getID(pVereinID); }
    int getInventarTeilNr(int pVereinID, int pInventarNr) { return assets().getInventarTeilNr(pVereinID, pInventarNr); }
    std::optional<InventarDTO> getInventar(int pVereinID, int pInventarID)
    {
        return assets().get(pVereinID, pInventarID);
    }
    std::optional<InventarDTO> getInventarByAltID(int pVereinID, int pAltInventarID)
    {
        return assets().getInventarByAltID(pVereinID, pAltInventarID);
    }
    std::vector<InventarDTO> getInventarList(int pVereinID) { return assets().list(pVereinID); }
    std::vector<int> getBenutztInventarNrList(int pVereinID) { return assets().getBenutztInventarNrList(pVereinID); }
    void insertInventar(const InventarDTO& pInventar) { assets().insert(pInventar); }
    void insertInventarList(int pVereinID, std::span<const InventarDTO> pList) { assets().insert(pVereinID, pList); }
    void updateInventar(const InventarDTO& pInventar) { assets().update(pInventar); }
    /// All assets of the club; their bookings stay.
    void deleteInventar(int pVereinID) { assets().deleteAll(pVereinID); }
    /// With every booking that refers to it.
    void deleteInventar(int pVereinID, int pInventarID);

    // Asset classes

    static int getInventarGroupID(int pInventarNr);
    int getNextInventarKontoID(int pVereinID) { return classes().getID(pVereinID); }
    std::optional<InventarKontoDTO> getInventarKonto(int pVereinID, int pID) { return classes().get(pVereinID, pID); }
    std::optional<InventarKontoDTO> getInventarKontoByInventarNummer(int pVereinID, int pInventarNr)
    {
        return classes().getInventarKontoByNummer(pVereinID, pInventarNr);
    }
    std::vector<InventarKontoDTO> getInventarKontoList(int pVereinID)
    {
        return classes().getInventarKontoList(pVereinID);
    }
    /// The template of a club type.
    std::vector<InventarKontoDTO> getInventarKontoListe(int pVereinID, int pVereinTypeID)
    {
        return templates().getInventarKontoListe(pVereinID, pVereinTypeID);
    }
    void insertInventarKonto(const InventarKontoDTO& pInventarKonto) { classes().insert(pInventarKonto); }
    void insertInventarKontoListe(int pVereinID, std::span<const InventarKontoDTO> pList)
    {
        classes().insert(pVereinID, pList);
    }
    void updateInventarKonto(const InventarKontoDTO& pInventarKonto) { classes().update(pInventarKonto); }
    void updateInventarKonto(std::span<const InventarKontoDTO> pList) { classes().update(pList); }
    void deleteInventarKonto(int pVereinID) { classes().deleteAll(pVereinID); }
    void updateInventarKontoPlanTable(int pDateiVersion) { templates().updateTable(pDateiVersion); }
    /// Replaces the classes of a club whose data came from a file before version 23 by the template. Those that
    /// the user has made or changed stay.
    void updateInventarKontoTable(const VereinDTO& club, int pDateiVersion);

    // Year-end sums

    /// All that reduces the year's result: depreciation, disposals and special depreciation.
    double getJahresabschluss(int pVereinID);

    /// `SBetrag` holds both the parts of an asset sold (Inventar Sonderabgang) and the special depreciation typed by
    /// hand (§ 7g EStG); the asset's bookings of the disposal's purpose tell them apart. These are the parts sold, by
    /// the net amounts and days of those bookings, with `pending` that a booking not yet stored adds, and no more than
    /// `SBetrag` in all.
    PartsSold getSonderabgang(const InventarDTO& asset, PartSold pending = {});
    /// The assets as the EÜR, its asset register and the inventory list file them: a part sold leaves the books with
    /// the disposals (`VBetrag`, dated by its sale where the asset has no other), and `SBetrag` keeps only the special
    /// depreciation.
    std::vector<InventarDTO> getInventarListAsFiled(int pVereinID);
    /// The net amounts of each asset's bookings of the disposal's purpose, by asset ID, for fileSonderabgang().
    std::map<int, double> getGebuchteSonderabgaenge(int pVereinID);
    /// The same, of the bookings given.
    static std::map<int, double> getGebuchteSonderabgaenge(std::span<const BuchungDTO> bookings);
    static void fileSonderabgang(InventarDTO& asset, const std::map<int, double>& booked);
    /// The input VAT that the asset's cost holds, since it was not deducted: of the bookings of its purchase and
    /// additions, with `pending` of a booking not yet stored. Without the sign.
    double getEnthalteneVorsteuer(const InventarDTO& asset, double pending = 0);

    /// Class numbers. The sums that take them are over the assets of the club in work.
    using Numbers = std::vector<AccountRange>;
    inline static const Numbers All{{INT_MIN, INT_MAX}};
    double getAnschaffungsKosten(const Numbers& numbers) { return sum(&InventarDTO::ABetrag, numbers); }
    double getBeginnBuchwert(const Numbers& numbers) { return sum(&InventarDTO::BBetrag, numbers); }
    double getZugaenge(const Numbers& numbers) { return sum(&InventarDTO::ZBetrag, numbers); }
    double getAbgaenge(const Numbers& numbers = All) { return sum(&InventarDTO::VBetrag, numbers); }
    double getSonderAfA(const Numbers& numbers = All) { return sum(&InventarDTO::SBetrag, numbers); }
    double getEndeBuchwert(const Numbers& numbers) { return sum(&InventarDTO::EBetrag, numbers); }
    /// With a rate, only of the assets that have it.
    double getAfA(const Numbers& numbers, std::optional<double> AfAProzent = {})
    {
        return sum(&InventarDTO::Abschreibung, numbers, AfAProzent);
    }

private:
    static InventarDAO& assets() { return DBXDAOFacotry->getInventarDAO(); }
    static InventarKontoDAO& classes() { return DBXDAOFacotry->getInventarKontoDAO(); }
    static InventarKontoPlanDAO& templates() { return DBXDAOFacotry->getInventarKontoPlanDAO(); }

    double sum(double InventarDTO::*field, const Numbers& numbers, std::optional<double> rate = {});
};
