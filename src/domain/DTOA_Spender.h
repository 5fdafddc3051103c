// Donors and receipts to and from their rows, backup elements and old records.
#pragma once

#include "domain/DTO_Spender.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace SpenderDTOA {

SpenderDTO toSpenderDTO(const Row& pSpenderEO);
SpenderDTO toSpenderDTO(const xml::Element& pXMLNode, int pVersion);
// Reads just the donor's part of the record. The address after it is left to the caller; AdresseID
// comes back as -1 and Geburtsdatum as the current date.
SpenderDTO toSpenderDTO(int pVereinID, const QString& pString);
void toSpenderEO(int pVereinID, const SpenderDTO& pSpender, WritableRow& pSpenderEO);
void toSpenderXMLNode(const SpenderDTO& pSpender, xml::Element& pXMLNode);

} // namespace SpenderDTOA

namespace SpendQuittungDTOA {

SpendQuittungDTO toSpendQuittungDTO(const Row& pSpendQuittungEO);
SpendQuittungDTO toSpendQuittungDTO(const xml::Element& pXMLNode, int pVersion);
// pVereinID must be given because the record does not name its club. The donor and booking IDs are
// those of the record.
SpendQuittungDTO toSpendQuittungDTO(int pVereinID, const QString& pString);
void toSpendQuittungEO(int pVereinID, const SpendQuittungDTO& pSpendQuittung, WritableRow& pSpendQuittungEO);
void toSpendQuittungXMLNode(const SpendQuittungDTO& pSpendQuittung, xml::Element& pXMLNode);

} // namespace SpendQuittungDTOA
