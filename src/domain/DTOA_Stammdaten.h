// Master data to and from their rows, backup elements and old records.
#pragma once

#include "domain/DTO_Stammdaten.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace StammdatenDTOA {

StammdatenDTO toStammdatenDTO(const Row& pStammdatenEO);
StammdatenDTO toStammdatenDTO(const xml::Element& pXMLNode, int pVersion);
StammdatenDTO toStammdatenDTO(int pVereinID, const QString& pString);
void toStammdatenEO(int pVereinID, const StammdatenDTO& pStammdaten, WritableRow& pStammdatenEO);
void toStammdateXMLNode(const StammdatenDTO& pStammdaten, xml::Element& pXMLNode);

} // namespace StammdatenDTOA

namespace FreistellungsbescheinigungDTOA {

FreistellungsbescheinigungDTO toFreistellungsbescheinigungDTO(const xml::Element& pXMLNode, int pVersion);

} // namespace FreistellungsbescheinigungDTOA
