// Cost centres, plan lines and settlement lines to and from their rows, backup elements and old records.
#pragma once

#include "domain/DTO_Kostenstelle.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace KostenstelleDTOA {

KostenstelleDTO toKostenstelleDTO(const Row& pKostenstelleEO);
KostenstelleDTO toKostenstelleDTO(const xml::Element& pXMLNode, int pVersion);
KostenstelleDTO toKostenstelleDTO(int pVereinID, const QString& pString);
void toKostenstelleEO(int pVereinID, const KostenstelleDTO& pKostenstelle, WritableRow& pKostenstelleEO);
void toKostenstelleXMLNode(const KostenstelleDTO& pKostenstelle, xml::Element& pXMLNode);

} // namespace KostenstelleDTOA

namespace PlanungDTOA {

PlanungDTO toPlanungDTO(const Row& pPlanungEO);
PlanungDTO toPlanungDTO(const xml::Element& pXMLNode, int pVersion);
void toPlanungEO(int pVereinID, const PlanungDTO& pPlanung, WritableRow& pPlanungEO);
void toPlanungXMLNode(const PlanungDTO& pPlanung, xml::Element& pXMLNode);

/// None for a record that is no plan line.
std::optional<PlanungDTO> toPlanungDTO(int pVereinID, const QString& pString, int pPlanungJahr);

} // namespace PlanungDTOA

namespace AbrechnungDTOA {

AbrechnungDTO toAbrechnungDTO(const Row& pAbrechnungEO);
AbrechnungDTO toAbrechnungDTO(const xml::Element& pXMLNode, int pVersion);
AbrechnungDTO toAbrechnungDTO(int pVereinID, const QString& pString);
void toAbrechnungEO(int pVereinID, const AbrechnungDTO& pAbrechnung, WritableRow& pAbrechnungEO);
void toAbrechnungXMLNode(const AbrechnungDTO& pAbrechnung, xml::Element& pXMLNode);

} // namespace AbrechnungDTOA
