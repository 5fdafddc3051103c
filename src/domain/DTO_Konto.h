// An account of a club year's chart, and the group it belongs to.
#pragma once

#include <QString>

struct KontoGroupDTO {
    int ID = 0;
    QString Bezeichnung;

    bool operator==(const KontoGroupDTO&) const = default;
};

/// The `Status` of a financial account that cannot be booked yet; an opened one has none.
inline const QString StatusNichtEroeffnet = "nicht eröffnet";
/// The name of a number that the template keeps free; no list or report shows such an account.
inline const QString BezeichnungFrei = "frei";

struct KontoDTO {
    int ID = 0;
    int Nummer = 0;
    QString Bezeichnung;
    QString Status;
    /// The shares of the four spheres that a booking on this account starts with, in percent.
    double IAnteil = 0;
    double VAnteil = 0;
    double WAnteil = 0;
    double ZAnteil = 0;
    /// The tax account and rate proposed for income; 0 is none, -1 allows none.
    int USTKonto = 0;
    double USTProzent = 0;
    /// The same for expenses.
    int VSTKonto = 0;
    double VSTProzent = 0;
    KontoGroupDTO KontoGroup;
    /// 1: listed in the club's own printed chart.
    int SollDrucken = 0;
    /// 1: made or changed by the user.
    int IstManuell = 0;
    int VereinID = 0;

    bool operator==(const KontoDTO&) const = default;
};
