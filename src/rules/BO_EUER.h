// The lines of the income-surplus statement, the accounts assigned to them, and their amounts. What takes no club ID
// works on the club in work. Amounts are worked out when asked for and are never stale.
#pragma once

#include "db/DAOFactory_DBX.h"
#include "rules/EuerAmounts.h"

class EuerBO {
public:
    static EuerBO& getInstance()
    {
        static EuerBO gEuerBO;
        return gEuerBO;
    }

    /// Assigns every nominal account that no expense line holds to the catch-all line, and takes an account off the
    /// second line of receipts or of expenses that older books may hold it on.
    void refresh();
    void refresh(int pVereinID);
    /// For the treasurer: which accounts `refresh` took off a line of the club in work, and where they stay; empty
    /// when it took none since the last call.
    QString takeChangesOnReading();
    /// Restores the default assignments, gives every line the spheres of the master data, and clears what was entered.
    void zuruecksetzen();
    /// The question before `zuruecksetzen`, naming the amounts typed by hand that it clears.
    QString zuruecksetzenQuestion(const QString& pWhy);

    // Lines

    std::optional<EUERKontoDTO> getEuerKonto(const QString& pKennzahl);
    std::optional<EUERKontoDTO> getEuerKonto(const QString& pKennzahl, int pVereinID)
    {
        return lines().getEuerKonto(pKennzahl, pVereinID);
    }
    std::vector<EUERKontoDTO> getEuerKontoListe(int pVereinID) { return lines().getEuerKontenListe(pVereinID); }
    std::vector<EUERKontoDTO> getEuerKontoListe(const QString& pSteuerType, int pVereinID)
    {
        return lines().getEuerKontenListe(pSteuerType, pVereinID);
    }
    std::vector<EUERKontoDTO> getEuerKontoPlanListe(int pVereinID) { return templates().getEuerKontoListe(pVereinID); }
    void insertEuerKontoListe(std::span<const EUERKontoDTO> pEuerKontoListe, int pVereinID)
    {
        lines().insertEuerKontenListe(pEuerKontoListe, pVereinID);
    }
    void updateEuerKonto(const EUERKontoDTO& pEuerKonto) { lines().updateEuerKonto(pEuerKonto); }
    void deleteEuerKonto(int pVereinID) { lines().deleteEuerKonto(pVereinID); }

    /// Not rounded; 0 for a line that the club lacks.
    double getEuerSumme(const QString& pKennenzahl);
    double getEuerSumme(const EUERKontoDTO& pEUERKonto) { return getEuerSumme(pEUERKonto.Kennzahl); }
    /// The amount of a line whose changes are not stored yet.
    double previewEuerSumme(const EUERKontoDTO& pEUERKonto) { return currentAmounts().ofChanged(pEUERKonto); }
    /// Why a line cannot keep the amount typed into it; empty where it can.
    QString typedRefusal(const EUERKontoDTO& pEUERKonto) { return currentAmounts().refusalOfTyped(pEUERKonto); }
    /// What the line counts of each booking, by the booking's ID and with its sign; empty for a line that does not go
    /// by bookings.
    std::map<int, double> getEuerBuchungen(const QString& pKennzahl)
    {
        return currentAmounts().byBooking(pKennzahl.toInt());
    }
    PerSphere<int> getEuerGewichte(const EUERKontoDTO& pEUERKonto) { return currentAmounts().weightsOf(pEUERKonto); }

    // Assignments

    /// The nominal accounts that no expense line holds.
    std::vector<int> getNichtZugeordneteKonto(int pVereinID);
    /// The accounts of a line, and those that could be added to it.
    std::vector<KontoDTO> getMapKontoList(const QString& pKennzahl);
    std::vector<KontoDTO> getGegenMapKontoList(const QString& pKennzahl);
    std::vector<EUERKontoMapDTO> getEuerKontoMapListe(int pVereinID) { return lines().getEuerKontoMapListe(pVereinID); }
    void insertEuerKontoMap(const EUERKontoMapDTO& pEuerKontoMap) { lines().insertEuerKontoMap(pEuerKontoMap); }
    void insertEuerKontoMapListe(std::span<const EUERKontoMapDTO> pList, int pVereinID)
    {
        lines().insertEuerKontoMapListe(pList, pVereinID);
    }
    void deleteEuerKontoMap(int pVereinID) { lines().deleteEuerKontoMap(pVereinID); }
    void deleteEuerKontoMapListe(std::span<const EUERKontoMapDTO> pList);
    /// Takes accounts off a line and adds others. An expense account stands on one expense line: added to one, it
    /// leaves the line it stood on, and taken off, it goes to the catch-all line. So it neither counts twice nor gets
    /// lost.
    void changeAssignments(const EUERKontoDTO& line, std::span<const EUERKontoMapDTO> removed,
                           std::span<const EUERKontoMapDTO> added);

    QString getRechtsform(int pRechtsformID) { return templates().getRechtsform(pRechtsformID); }

private:
    static EuerKontoDAO& lines() { return DBXDAOFacotry->getEuerKontoDAO(); }
    static EuerKontoPlanDAO& templates() { return DBXDAOFacotry->getEuerKontoPlanDAO(); }
    EuerAmounts& currentAmounts();

    /// The amounts as of one state of the database and of the club in work.
    std::optional<EuerAmounts> amounts;
    std::map<int, QStringList> changedOnReading;
    quint64 revision = 0;
};
