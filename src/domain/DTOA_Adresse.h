// Addresses, tax office, chairperson and adviser to and from their rows, backup elements and old records.
#pragma once

#include "domain/DTO_Adresse.h"
#include "platform/Value.h"
#include "platform/xml/Element.h"

namespace AdresseDTOA {

AdresseDTO toAdresseDTO(const Row& pAdresseEO);
AdresseDTO toAdresseDTO(const xml::Element& pXMLNode, int pVersion);
void toAdresseEO(int pVereinID, const AdresseDTO& pAdresse, WritableRow& pAdresseEO);
void toAdresseXMLNode(const AdresseDTO& pAdresse, xml::Element& pXMLNode);

/// Whose address an old record holds.
enum class Art { Club = 1, Donor = 2 };
AdresseDTO toAdresseDTO(int pVereinID, const QString& pString, Art pAddresseArt);

} // namespace AdresseDTOA

namespace FinanzamtDTOA {

FinanzamtDTO toFinanzamtDTO(const Row& pFinanzamtEO);
FinanzamtDTO toFinanzamtDTO(const xml::Element& pXMLNode, int pVersion);
FinanzamtDTO toFinanzamtDTO(int pVereinID, const QString& pString);
void toFinanzamtEO(int pVereinID, const FinanzamtDTO& pFinanzamt, WritableRow& pFinanzamtEO);
void toFinanzamtXMLNode(const FinanzamtDTO& pFinanzamt, xml::Element& pXMLNode);

} // namespace FinanzamtDTOA

namespace VorsitzendeDTOA {

VorsitzendeDTO toVorsitzendeDTO(const Row& pVorsitzendeEO);
VorsitzendeDTO toVorsitzendeDTO(const xml::Element& pXMLNode, int pVersion);
VorsitzendeDTO toVorsitzendeDTO(int pVereinID, const QString& pString);
void toVorsitzendeEO(int pVereinID, const VorsitzendeDTO& pVorsitzende, WritableRow& pVorsitzendeEO);
void toVorsitzendeXMLNode(const VorsitzendeDTO& pVorsitzende, xml::Element& pXMLNode);

/// The data supplier that ELSTER documents name.
QString toVorsitzendeString(const VorsitzendeDTO& pVorsitzendeDTO);
/// The same person as a text of 493 characters in fixed columns.
QString toVorsitzendeElsterString(const QString& pVereinName, const VorsitzendeDTO& pVorsitzendeDTO);

} // namespace VorsitzendeDTOA

namespace BeraterDTOA {

BeraterDTO toBeraterDTO(const Row& pBeraterEO);
BeraterDTO toBeraterDTO(const xml::Element& pXMLNode, int pVersion);
void toBeraterEO(int pVereinID, const BeraterDTO& pBerater, WritableRow& pBeraterEO);
void toBeraterXMLNode(const BeraterDTO& pBerater, xml::Element& pXMLNode);

/// The adviser as a text of 463 characters in fixed columns.
QString toBeraterElsterString(const BeraterDTO& pBeraterDTO);

} // namespace BeraterDTOA
