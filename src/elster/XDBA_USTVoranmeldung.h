// Builds the ELSTER document of a VAT pre-return from the books of the club in work.
#pragma once

#include "domain/Zeitraum.h"

namespace USTVoranmeldungXDBA {

/// Saves the document before and after the library has added its header. Empty when the library refuses.
QByteArray newUStVoranmeldung(const Zeitraum& period, bool pBerichtigt, const QString& pTestmerker);

} // namespace USTVoranmeldungXDBA
