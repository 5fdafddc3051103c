// The codes by which windows say what the main window is to open next, and tell a window who has called it.
// They share the range of modal results: 1 is OK, 2 is cancel or "back to the main menu".
#pragma once

namespace ModulCode {

constexpr int mcBuchhaltung = 100;
constexpr int mcAbrechnung = 101;
constexpr int mcPlanung = 102;
constexpr int mcInventar = 103;
constexpr int mcSpenden = 104;
constexpr int mcKontenplan = 105;
constexpr int mcStammdaten = 107;
constexpr int mcInventarplan = 109;
constexpr int mcKostenstellenplan = 115;
constexpr int mcAuswertung = 118;

// The data menu
constexpr int mcDatenSichern = 111;
constexpr int mcDatenZuruecksichern = 112;
constexpr int mcDatenUebernehmen = 113;
constexpr int mcDatenImportieren = 114;
constexpr int mcDatenExportieren = 119;

// The ELSTER menu, and the way to it from the period dialog
constexpr int mcVoranmeldungElster = 116;
constexpr int mcUStVoranmeldung = 126;
constexpr int mcEUER = 127;
constexpr int mcSondervorauszahlung = 128;
constexpr int mcDauerfristverlaengerung = 129;
constexpr int mcElsterStammdaten = 130;

// The donation menu
constexpr int mcSpenderAnlegen = -120;
constexpr int mcSpenderAuswaehlen = -121;
constexpr int mcSpenderAnzeigen = -122;
constexpr int mcGeldspende = -123;
constexpr int mcSachspende = -124;
constexpr int mcSpendenAnzeigen = -125;

} // namespace ModulCode
