/*
 * Finds children and attributes by walking their vectors from the front, so the first of several
 * equal names wins. ensureChild() joins find() and add(). Pointers and references into `children`
 * hold only until that vector grows.
 */
#include "platform/xml/Element.h"

#include <algorithm>

namespace xml {

Element& Element::add(QString childName, QString childText)
{
    return children.emplace_back(Element{.name = std::move(childName), .text = std::move(childText)});
}

const Element* Element::find(QAnyStringView childName) const
{
    const auto found = std::ranges::find_if(children, [&](const Element& child) { return childName == child.name; });
    return found == children.end() ? nullptr : &*found;
}

Element* Element::find(QAnyStringView childName)
{
    return const_cast<Element*>(std::as_const(*this).find(childName));
}

const Element& Element::child(QAnyStringView childName) const
{
    // One shared, unchanging empty element, so that lookups can be chained:
    // child("a").child("b").text is simply empty where "a" is missing.
    static const Element none;
    const Element* found = find(childName);
    return found ? *found : none;
}

Element& Element::ensureChild(const QString& childName)
{
    Element* found = find(childName);
    return found ? *found : add(childName);
}

QString Element::attribute(QAnyStringView attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (attributeName == key)
            return value;
    }
    return {};
}

void Element::setAttribute(const QString& attributeName, const QString& value)
{
    // An attribute that exists keeps its place, since comparing two elements depends on the order.
    for (auto& [key, oldValue] : attributes) {
        if (key == attributeName) {
            oldValue = value;
            return;
        }
    }
    attributes.emplace_back(attributeName, value);
}

} // namespace xml
