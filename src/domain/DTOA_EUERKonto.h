// EÜR lines and assignments to and from their rows and backup elements.
#pragma once

#include "domain/DTO_EUERKonto.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace EUERKontoDTOA {

EUERKontoDTO toEUERKontoDTO(const Row& pEUERKontoEO);
EUERKontoDTO toEUERKontoDTO(const xml::Element& pXMLNode, int pVersion);
void toEUERKontoEO(int pVereinID, const EUERKontoDTO& pEUERKonto, WritableRow& pEUERKontoEO);
void toEUERKontoXMLNode(const EUERKontoDTO& pEUERKonto, xml::Element& pXMLNode);

} // namespace EUERKontoDTOA

namespace EUERKontoMapDTOA {

EUERKontoMapDTO toEUERKontoMapDTO(const Row& pEUERKontoMapEO);
EUERKontoMapDTO toEUERKontoMapDTO(const xml::Element& pXMLNode, int pVersion);
void toEUERKontoMapEO(int pVereinID, const EUERKontoMapDTO& pEUERKontoMap, WritableRow& pEUERKontoMapEO);
void toEUERKontoMapXMLNode(const EUERKontoMapDTO& pEUERKontoMap, xml::Element& pXMLNode);

} // namespace EUERKontoMapDTOA

namespace EUERKontoPlanDTOA {

/// A row of the template as a line of the given club that counts all four spheres.
EUERKontoDTO toEUERKontoDTO(const Row& pEUERKontoEO, int pVereinID);

} // namespace EUERKontoPlanDTOA
