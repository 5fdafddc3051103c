// The two lists that the ELSTER library answers with: the federal states, and the tax offices of one state.
#pragma once

#include "platform/xml/Reader.h"

/// The element names of a list. Each item also has a "Name".
struct EricListLayout {
    const char* root;
    const char* item;
    const char* number;
};

constexpr EricListLayout EricStateList{"EricHoleFinanzamtLandNummern", "FinanzamtLand", "FinanzamtLandNummer"};
constexpr EricListLayout EricOfficeList{"EricHoleFinanzaemter", "Finanzamt", "BuFaNummer"};

template <class Entry>
std::vector<Entry> readEricList(const QByteArray& answer, const EricListLayout& layout)
{
    const xml::Element root = xml::parse(answer);
    std::vector<Entry> entries;
    for (const xml::Element& item : root.children) {
        if (item.name == layout.item)
            entries.push_back({item.child(layout.number).text, item.child("Name").text});
    }
    return entries;
}
