// The EÜR of the club in work as an ELSTER document, and the values of its asset register. All other amounts of the
// EÜR are those of EuerBO.
#pragma once

#include "platform/xml/Element.h"

#include <map>
#include <optional>

class EinnahmenueberschussrechnungXDBA {
public:
    static EinnahmenueberschussrechnungXDBA& getInstance();

    /// Builds and saves the document. When the library refuses, the result is empty and the saved one stays.
    static QByteArray newEinnahmenueberschussrechnung(const QString& pTestmerker);
    /// The element "Jahressteuererklaerung" of the saved document, if there is one. Throws when it is unreadable.
    static std::optional<xml::Element> loadEinnahmenueberschussrechnung();
    static bool hasManuell();

    /// Computes the asset register from the inventory.
    void initAVEUER();
    /// Reads the asset register from the saved document. Without one it returns false and keeps the values.
    bool load();
    void loadEUER(const xml::Element& pEUERNode);

    /// A field of the asset register, as last computed or loaded.
    double get(int field) const { return values.contains(field) ? values.at(field) : 0; }
    /// False after loading a document that has no field of the register.
    bool hasValues() const { return !values.empty(); }

private:
    std::map<int, double> values;
};
