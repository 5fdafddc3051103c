// Accounts to and from their rows, backup elements and old records.
#pragma once

#include "domain/DTO_Konto.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

#include <vector>

namespace KontoDTOA {

KontoDTO toKontoDTO(const Row& pKontoEO);
KontoDTO toKontoDTO(const xml::Element& pXMLNode, int pVersion);
KontoDTO toKontoDTO(int pVereinID, const QString& pKontoString);
void toKontoEO(int pVereinID, const KontoDTO& pKontoDTO, WritableRow& pKontoEO);
void toKontoXMLNode(const KontoDTO& pKontoDTO, xml::Element& pXMLNode);

/// Gives the chart of a backup of that version the names and the account that later charts brought. Only an account
/// that still carries the template's name takes the new one; one that the club named itself keeps its name.
void takeLaterNames(std::vector<KontoDTO>& chart, int pVersion);

/// Whether two accounts book alike: same number, name, shares and taxes.
bool equal(const KontoDTO& pKonto1, const KontoDTO& pKonto2);

} // namespace KontoDTOA

namespace KontoPlanDTOA {

/// A row of the template chart as an account of the given club. It keeps the template's ID.
KontoDTO toKontoDTO(int pVereinID, const Row& pKontoEO);

} // namespace KontoPlanDTOA
