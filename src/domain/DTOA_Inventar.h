// Assets and asset classes to and from their rows, backup elements and old records.
#pragma once

#include "domain/DTO_Inventar.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace InventarKontoDTOA {

InventarKontoDTO toInventarKontoDTO(const Row& pInventarKontoEO);
InventarKontoDTO toInventarKontoDTO(const xml::Element& pXMLNode, int pVersion);
InventarKontoDTO toInventarKontoDTO(int pVereinID, const QString& pString);
void toInventarKontoEO(int pVereinID, const InventarKontoDTO& pInventarKonto, WritableRow& pInventarKontoEO);
void toInventarKontoXMLNode(const InventarKontoDTO& pInventarKonto, xml::Element& pXMLNode);

} // namespace InventarKontoDTOA

namespace InventarDTOA {

InventarDTO toInventarDTO(const Row& pInventarEO);
InventarDTO toInventarDTO(const xml::Element& pXMLNode, int pVersion);
InventarDTO toInventarDTO(int pVereinID, const QString& pString);
void toInventarEO(int pVereinID, const InventarDTO& pInventar, WritableRow& pInventarEO);
void toInventarXMLNode(const InventarDTO& pInventar, xml::Element& pXMLNode);

} // namespace InventarDTOA

namespace InventarKontoPlanDTOA {

/// A row of the template as a class of the given club. It keeps the template's ID.
InventarKontoDTO toInventarKontoDTO(int pVereinID, const Row& pInventarKontoEO);

} // namespace InventarKontoPlanDTOA
