// A club year's assets, and the classes that say how they are depreciated.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

enum DepreciationKind { LinearDepreciation = 1, DecliningDepreciation = 2, ManualDepreciation = 3 };

struct InventarGroupDTO {
    int ID = 0;
    QString Bezeichnung;

    bool operator==(const InventarGroupDTO&) const = default;
};

/// An asset class.
struct InventarKontoDTO {
    int ID = 0;
    int InventarNr = 0;
    QString Bezeichnung;
    /// Percent a year, useful life, and DepreciationKind.
    double AFA = 0;
    int Jahre = 0;
    int Art = 0;
    InventarGroupDTO InventarGroup;
    int SollDrucken = 0;
    /// 1: made or changed by the user.
    int IstManuell = 0;
    int VereinID = 0;

    bool operator==(const InventarKontoDTO&) const = default;
};

struct InventarDTO {
    int ID = 0;
    /// The number of the asset's class, and its running number within the class.
    int Nummer = 0;
    int TeilNr = 0;
    QString Beschreibung;
    double AFA = 0;
    int Jahre = 0;
    /// Acquisition. The amount includes the year's addition, less its special depreciation.
    double ABetrag = 0;
    QDate ADatum;
    /// Book value at the start of the year.
    double BBetrag = 0;
    QDate BDatum;
    /// Book value at the end of the year.
    double EBetrag = 0;
    QDate EDatum;
    /// Addition in the year.
    double ZBetrag = 0;
    QDate ZDatum;
    /// Special depreciation in the year.
    double SBetrag = 0;
    QDate SDatum;
    /// The special depreciation of the years before (§ 7g EStG), without the parts sold, as each take-over added the
    /// old year's to what that year carried. None where books or files of an earlier version did not record it.
    std::optional<double> SBetragVorjahre = 0.0;
    /// The book value that leaves with a sale.
    double VBetrag = 0;
    QDate VDatum;
    double Abschreibung = 0;
    int AbschreibungArt = 0;
    /// Flags: bought second-hand; values set by the user; sold or removed.
    int Gebraucht = 0;
    int Geaendert = 0;
    int Verkauft = 0;
    /// The asset's ID in the previous club year; -1 when it was not taken over.
    int InventarAltID = 0;
    int InventarGroupID = 0;
    int VereinID = 0;

    bool operator==(const InventarDTO&) const = default;
};
