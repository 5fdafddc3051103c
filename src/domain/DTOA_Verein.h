// A club to and from its row and the head of its backup file.
#pragma once

#include "domain/DTO_Verein.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace VereinDTOA {

/// Of the club type and the address only the IDs are filled.
VereinDTO toVereinDTO(const Row& pVereinEO);
VereinDTO toVereinDTO(const xml::Element& pXMLNode, int pVersion);
void toVereinEO(const VereinDTO& pVereinDTO, WritableRow& pVereinEO);
/// Also says which program and file version wrote the element.
void toVereinXMLNode(const VereinDTO& pVereinDTO, xml::Element& pXMLNode);

} // namespace VereinDTOA
