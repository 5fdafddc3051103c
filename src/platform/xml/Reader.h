// Reads XML as a stream, so that a large file never lies in memory as a whole. Anything that is not well-formed, a
// document that is cut short included, throws an Error.
#pragma once

#include "platform/xml/Element.h"

#include <QXmlStreamReader>

namespace xml {

/// Walks down the tree: `while (reader.nextChild())` visits the children of the element entered last. Each child is
/// then either taken whole with readElement() or entered by another such loop.
class Reader {
public:
    explicit Reader(QIODevice& device);
    explicit Reader(const QString& document);

    /// Enters the next child, at first the root; false at the end of the current element.
    bool nextChild();
    /// The name of the element just entered.
    QStringView name() const;
    /// Reads the element just entered, to its end.
    Element readElement();
    /// After the root's end: checks that nothing but the end of the document follows.
    void finish();

private:
    QXmlStreamReader::TokenType nextToken();
    void readContent(Element& element, int depth);

    QXmlStreamReader stream;
};

/// A whole small document, in the encoding that it declares.
Element parse(const QByteArray& document);
/// A whole small document that is already text.
Element parse(const QString& document);

} // namespace xml
