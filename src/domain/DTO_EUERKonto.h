// The lines of the income-surplus statement (EÜR), and the assignment of accounts to them.
#pragma once

#include <QDate>
#include <QString>

enum EuerCalculation { GrossReceipts = 1, NetReceipts = 2, GrossExpenses = 3, NetExpenses = 4, EnteredByHand = 9 };

/// The line of the other expenses, which takes every account that no other expense line holds.
inline const QString CatchAllKennzahl = "6004901";

/// The default assignments of a year are stored as those of a club with this ID.
constexpr int defaultAssignmentsID(int year)
{
    return year % 100 * 1'000'000 + 156'789;
}

struct EUERKontoDTO {
    /// The seven digits of the ELSTER field, and the short number printed on the form.
    QString Kennzahl;
    int KurzKennzahl = 0;
    QString Bezeichnung;
    int Zeile = 0;
    int Spalte = 0;
    /// "ANLAGE1" to "ANLAGE3" for the pages of the form, or "SZE".
    QString SteuerType;
    /// 1: the sphere counts for this line.
    int IZuordnung = 0;
    int VZuordnung = 0;
    int ZZuordnung = 0;
    int WZuordnung = 0;
    /// An EuerCalculation, for lines without a rule of their own.
    int RechnungsWeise = 0;
    QString GegenKennzahl;
    /// What the user has entered, never a computed amount.
    double Betrag = 0;
    int VereinId = 0;

    bool operator==(const EUERKontoDTO&) const = default;
};

struct EUERKontoMapDTO {
    QString Kennzahl;
    int KontoNummer = 0;
    int VereinId = 0;

    QString getIndex() const
    {
        return QString("%1_%2_%3").arg(Kennzahl, QString::number(KontoNummer), QString::number(VereinId));
    }
    bool operator==(const EUERKontoMapDTO&) const = default;
};
