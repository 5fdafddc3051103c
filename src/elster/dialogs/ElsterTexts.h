// The explanations that several ELSTER windows show.
#pragma once

#include <QString>

namespace ElsterTexts {

// Declared before VatReturn, whose initialiser copies this text; an inline variable is initialised
// in order of definition. "\r\r" separates the paragraphs.
inline const QString Procedure =
    "Die Umsatzsteuervoranmeldung kann mit ELSTER über das Internet an das Finanzamt gesendet werden. Dafür braucht das "
    "Programm die ELSTER-Software der Finanzverwaltung und eine Verbindung zum Internet; die mitgelieferte Bibliothek "
    "erstellt nur die Seitenansicht.\r\r"
    "Vor der ersten Übermittlung muss jeder Unternehmer einmalig die Erklärung nach § 6 der "
    "Steuerdaten-Übermittlungsverordnung abgeben.\r\r"
    "Fragen zum Verfahren beantworten Ihr Finanzamt und www.elster.de.";

inline const QString VatReturnTitle = "Die Umsatzsteuervoranmeldung über ELSTER an das Finanzamt!";
inline const QString VatReturn = Procedure + "\r\rSie können die Voranmeldung auch weiterhin auf Papier drucken.";
// The question about incomplete master data in the filing windows quotes this caption word for
// word, so the two have to change together.
inline const QString SettingsCaption = "Einstellungen in Elster";

} // namespace ElsterTexts
