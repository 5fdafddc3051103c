// Bookings to and from their rows, backup elements and old records.
#pragma once

#include "domain/DTO_Buchung.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace BuchungDTOA {

BuchungDTO toBuchungDTO(const Row& pBuchungEO);
BuchungDTO toBuchungDTO(const xml::Element& pXMLNode, int pVersion);
BuchungDTO toBuchungDTO(int pVereinID, const QString& pString);
void toBuchungEO(int pVereinID, const BuchungDTO& pBuchung, WritableRow& pBuchungEO);
void toBuchungXMLNode(const BuchungDTO& pBuchung, xml::Element& pXMLNode);

} // namespace BuchungDTOA
