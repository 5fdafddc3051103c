// A small XML element for the data formats of the program: a name, attributes, and either text or child elements.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace xml {

struct Element {
    QString name;
    QString text;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<Element> children;

    /// Appends a child. The reference is valid until this element gets its next child.
    Element& add(QString childName, QString childText = {});

    /// The first child of that name, or nullptr.
    const Element* find(QAnyStringView childName) const;
    Element* find(QAnyStringView childName);
    /// The first child of that name; an empty element when there is none.
    const Element& child(QAnyStringView childName) const;
    /// The first child of that name, appended when there is none.
    Element& ensureChild(const QString& childName);

    /// Empty when there is no such attribute.
    QString attribute(QAnyStringView attributeName) const;
    void setAttribute(const QString& attributeName, const QString& value);

    bool operator==(const Element&) const = default;
};

} // namespace xml
