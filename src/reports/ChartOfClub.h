// The accounts of the club in work by number, so that a report can name them without joining them to every booking.
#pragma once

#include "domain/ClubInWork.h"
#include "rules/BO_Buchung.h"

class ChartOfClub {
public:
    ChartOfClub()
    {
        for (const KontoDTO& konto : BuchungBO::getInstance().getKontoList(QIRVerein.value().ID))
            accounts.emplace(konto.Nummer, konto);
    }

    bool has(int nummer) const { return accounts.contains(nummer); }
    /// Empty for an account that the chart lacks.
    QString nameOf(int nummer) const { return has(nummer) ? accounts.at(nummer).Bezeichnung : QString(); }
    /// What a journal prints for a booking: its remark, or else the name of its counter account.
    QString textOf(const QString& remark, int counterAccount) const
    {
        return remark.isEmpty() ? nameOf(counterAccount) : remark;
    }

    std::map<int, KontoDTO> accounts;
};
