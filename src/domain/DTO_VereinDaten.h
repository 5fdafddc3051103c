// All data of one club year: the unit of backup, restore, import and take-over.
#pragma once

#include "domain/DTO_Buchung.h"
#include "domain/DTO_EUERKonto.h"
#include "domain/DTO_Inventar.h"
#include "domain/DTO_Konto.h"
#include "domain/DTO_Kostenstelle.h"
#include "domain/DTO_Spender.h"
#include "domain/DTO_Verein.h"

#include <map>
#include <vector>

struct VereinDatenDTO {
    /// The program version and the file version of the file from which the data were read.
    QString Version;
    int DateiVersion = -1;
    VereinDTO Verein;
    std::vector<BuchungDTO> BuchungList;
    std::vector<KontoDTO> KontoList;
    std::vector<InventarDTO> InventarList;
    std::vector<InventarKontoDTO> InventarKontoList;
    std::vector<AbrechnungDTO> AbrechnungList;
    std::vector<PlanungDTO> PlanungList;
    std::vector<KostenstelleDTO> KostenstelleList;
    std::vector<SpendQuittungDTO> SpendQuittungList;
    std::vector<SpenderDTO> SpenderList;
    std::vector<AdresseDTO> AdresseList;
    std::vector<EUERKontoDTO> EuerKontoList;
    std::vector<EUERKontoMapDTO> EuerKontoMapList;
    /// What the last take-over of the previous year wrote into this year, by key; empty where none of this version did.
    std::map<QString, QString> Uebernahme;

    static constexpr int LastVersionWithoutEuer = 25;
    bool hasEuer() const { return DateiVersion > LastVersionWithoutEuer; }

    bool operator==(const VereinDatenDTO&) const = default;
};
