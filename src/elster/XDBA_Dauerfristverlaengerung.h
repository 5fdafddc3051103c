// Builds the application for the deadline extension of the club in work. It carries no amounts.
#pragma once

#include <QString>

namespace DauerfristverlaengerungXDBA {

/// Saves the document and returns it; empty when the library refuses to add its header.
QByteArray newDauerfristverlaengerung(const QString& pTestmerker);

} // namespace DauerfristverlaengerungXDBA
