// Reads the update server's notice.
#pragma once

#include "domain/DTO_UpdateInfo.h"
#include "platform/xml/Element.h"

namespace UpdateInfoDTOA {

/// Throws when the date is missing or wrong, which tells a notice from any other document that a server may send.
UpdateInfoDTO toUpdateInfoDTO(const xml::Element& pUpdateInfoXMLDoc);

} // namespace UpdateInfoDTOA
