// The PDF documents in the program's folder "kontenplan". They are made during the build, from the starting data.
#pragma once

#include <QStringList>

#include <array>

/// The tax year of the starting data.
constexpr int ChartYear = 2013;

/// The names are the captions of the buttons, and with ".pdf" those of the files.
struct ChartDocuments {
    int vereinTypeID;
    const char* accounts;
    const char* assetClasses;
};

inline constexpr std::array<ChartDocuments, 9> ShippedCharts{{
    {2, "Kontenplan Musikvereine", "Inventar Musikvereine"},
    {1, "Kontenplan Sportvereine", "Inventar Sportvereine"},
    {3, "Kontenplan Obst- und Gartenbauvereine", "Inventar Obst- und Gartenbauvereine"},
    {4, "Kontenplan Handel- und Gewerbevereine", "Inventar Handels- und Gewerbevereine"},
    {5, "Kontenplan Gesangvereine", "Inventar Gesangvereine"},
    {6, "Kontenplan Narrenzünfte", "Inventar Narrenzünfte"},
    {7, "Kontenplan Krankenpflegevereine", "Inventar Krankenpflegevereine"},
    {8, "Kontenplan kulturelle Vereine", "Inventar kulturelle Vereine"},
    {9, "Kontenplan Kreis- Landesverbände", "Inventar Kreis- Landesverbände"},
}};
constexpr const char* VatTableDocument = "Zuordnung der Umsatzsteuer";
constexpr const char* ChecklistDocument = "Checkliste";
constexpr const char* CoverLetterDocument = "Anschreiben";

/// Needs the data module.
void writeShippedDocuments(const QString& folder);
