// Cost accounting: cost centres, what is planned for them and what is allocated to them.
#pragma once

#include <QDate>
#include <QString>

struct KostenstelleDTO {
    int ID = 0;
    int Nummer = 0;
    QString Bezeichnung;
    QDate DatumBegin;
    QDate DatumEnde;
    /// A cost centre of another club year, or -1. Only carried along.
    int GKostenstelleNmmer = 0;
    int GVereinID = 0;
    int VereinID = 0;

    bool operator==(const KostenstelleDTO&) const = default;
};

/// The amount planned for a cost centre, a year and a nominal account.
struct PlanungDTO {
    int ID = 0;
    int Jahr = 0;
    int KontoNummer = 0;
    int KostenstelleNummer = 0;
    double PlanBetrag = 0;
    QString Bemerkung;
    int VereinID = 0;

    bool operator==(const PlanungDTO&) const = default;
};

/// The part of a booking's amount that is allocated to a cost centre, with the booking's sign.
struct AbrechnungDTO {
    int ID = 0;
    int KostenstelleNummer = 0;
    QString Bemerkung;
    int BuchungID = 0;
    double Betrag = 0;
    int VereinID = 0;

    bool operator==(const AbrechnungDTO&) const = default;
};
