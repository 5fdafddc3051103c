// The tables of cost accounting: cost centres, settlement lines and plan lines.
#pragma once

#include "db/Table.h"
#include "domain/DTOA_Kostenstelle.h"

struct KostenstelleDAO : Table<KostenstelleDTO> {
    explicit KostenstelleDAO(sql::Connection& db)
        : Table(db, "KOSTENSTELLE", KostenstelleDTOA::toKostenstelleDTO, KostenstelleDTOA::toKostenstelleEO)
    {
    }

    auto getKostenstelleByNummer(int pVereinID, int pNummer) const { return find(pVereinID, "NUMMER = ?", {pNummer}); }
    auto getKostenstelleListe(int pVereinID) const { return list(pVereinID, {}, {}, "NUMMER"); }
};

class AbrechnungDAO : public Table<AbrechnungDTO> {
public:
    /// The settlement lines A with their bookings B and the names of the bookings' accounts GK and FK. A line counts
    /// wherever the figures of its cost centre are shown, as its booking counts in the books, also where an account has
    /// left the chart since: its name is then empty.
    inline static const QString LinesWithBookings = R"(ABRECHNUNG A
        LEFT JOIN BUCHUNG B ON B.VEREIN_ID = A.VEREIN_ID AND B.ID = A.BUCHUNG_ID
        LEFT JOIN KONTO GK ON GK.VEREIN_ID = A.VEREIN_ID AND GK.NUMMER = B.G_KONTO_NR
        LEFT JOIN KONTO FK ON FK.VEREIN_ID = A.VEREIN_ID AND FK.NUMMER = B.F_KONTO_NR)";

    explicit AbrechnungDAO(sql::Connection& db)
        : Table(db, "ABRECHNUNG", AbrechnungDTOA::toAbrechnungDTO, AbrechnungDTOA::toAbrechnungEO)
    {
    }

    void deleteByBuchungID(int pVereinID, int pBuchungID) { remove(pVereinID, "BUCHUNG_ID = ?", {pBuchungID}); }
    void deleteByKostenstelleNummer(int pVereinID, int pNummer) { remove(pVereinID, OfCentre, {pNummer}); }

    auto getAbrechnungListeByBuchungID(int pVereinID, int pBuchungID) const
    {
        return list(pVereinID, "BUCHUNG_ID = ?", {pBuchungID});
    }
    auto getAbrechnungListeByKostenstelleNummer(int pVereinID, int pNummer) const
    {
        return list(pVereinID, OfCentre, {pNummer});
    }
    /// The lines of a cost centre whose bookings have this counter account.
    auto getAbrechnungListe(int pVereinID, int pKostenstelleNummer, int pKontoNummer) const
    {
        return list(pVereinID, OfCentreAndAccount, {pKostenstelleNummer, pKontoNummer});
    }

    double getBuchungSaldo(int pVereinID, int pBuchungID) const
    {
        return aggregate(pVereinID, "SUM(BETRAG)", "BUCHUNG_ID = ?", {pBuchungID}).toDouble();
    }
    double getKostenstelleGesamtSaldo(int pVereinID, int pKostenstelleNummer) const
    {
        return aggregate(pVereinID, "SUM(BETRAG)", OfCentre, {pKostenstelleNummer}).toDouble();
    }
    double getKostenstelleKontoSaldo(int pVereinID, int pKostenstelleNummer, int pKontoNummer) const
    {
        return aggregate(pVereinID, "SUM(BETRAG)", OfCentreAndAccount, {pKostenstelleNummer, pKontoNummer}).toDouble();
    }

    /// What is allocated to a cost centre per counter account, shaped as plan lines that carry the account's name.
    std::vector<PlanungDTO> getSaldoList(int pVereinID, int pKostenstelleNummer) const
    {
        return db.list(
            "SELECT B.G_KONTO_NR, GK.BEZEICHNUNG, SUM(A.BETRAG) AS SUMME FROM " + LinesWithBookings
                + " WHERE A.VEREIN_ID = ? AND A.KOSTENSTELLE_NUMMER = ? GROUP BY 1, 2 ORDER BY 1",
            {pVereinID, pKostenstelleNummer}, [=](const Row& row) {
                const int konto = row.integer("G_KONTO_NR");
                return PlanungDTO{
                    konto, konto, konto, pKostenstelleNummer, row.number("SUMME"), row.text("BEZEICHNUNG"), pVereinID};
            });
    }

private:
    static constexpr const char* OfCentre = "KOSTENSTELLE_NUMMER = ?";
    static constexpr const char* OfCentreAndAccount =
        "KOSTENSTELLE_NUMMER = ? AND ? = (SELECT G_KONTO_NR FROM BUCHUNG B WHERE B.VEREIN_ID = ABRECHNUNG.VEREIN_ID AND B.ID = BUCHUNG_ID)";
};

class PlanungDAO : public Table<PlanungDTO> {
public:
    explicit PlanungDAO(sql::Connection& db) : Table(db, "PLANUNG", PlanungDTOA::toPlanungDTO, PlanungDTOA::toPlanungEO)
    {
    }

    void deleteByKostenstelleNummer(int pVereinID, int pNummer)
    {
        remove(pVereinID, "KOSTENSTELLE_NUMMER = ?", {pNummer});
    }
    void deleteYear(int pVereinID, int pKostenstelleNummer, int pJahr)
    {
        remove(pVereinID, OfYear, {pKostenstelleNummer, pJahr});
    }

    auto getPlanungListe(int pVereinID, int pKostenstelleNummer, int pJahr) const
    {
        return list(pVereinID, OfYear, {pKostenstelleNummer, pJahr}, "KONTO_NUMMER");
    }
    auto getPlanungJahrList(int pVereinID, int pKostenstelleNummer) const
    {
        return distinct(pVereinID, "JAHR", "KOSTENSTELLE_NUMMER = ?", {pKostenstelleNummer});
    }

private:
    inline static const QString OfYear = "KOSTENSTELLE_NUMMER = ? AND JAHR = ?";
};
