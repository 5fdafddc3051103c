/*
 * Builds elements from the tokens of a QXmlStreamReader. Each token comes through nextToken(),
 * which turns a stream error into an Error with its position, so the loops above it need no checks
 * of their own. nextChild() stops at a tag, and readElement() then consumes everything up to the
 * matching end tag, which leaves the stream ready for the next sibling. finish() belongs after the
 * root's end.
 */
#include "platform/xml/Reader.h"

#include "platform/Encoding.h"
#include "platform/Error.h"

#include <QBuffer>
#include <QRegularExpression>

namespace xml {
namespace {

// Bounds the recursion of readContent(), and with it the stack. The element read first has depth
// 0, so 65 levels pass.
constexpr int MaxDepth = 64;

/// Qt reads Unicode and Latin-1 by itself; these two need our help.
std::optional<Encoding> declaredCodePage(const QByteArray& start)
{
    static const QRegularExpression declaration(R"(^<\?xml[^>]*encoding\s*=\s*["'](ISO-8859-15|windows-1252)["'])",
                                                QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so the ASCII declaration can be matched before the
    // encoding is known.
    const auto match = declaration.match(QString::fromLatin1(start));
    if (!match.hasMatch())
        return {};
    return match.captured(1).endsWith("1252") ? Encoding::Windows1252 : Encoding::Iso8859_15;
}

Element readDocument(Reader&& reader)
{
    if (!reader.nextChild())
        throw Error("Das XML-Dokument ist leer.");
    Element root = reader.readElement();
    reader.finish();
    return root;
}

} // namespace

Reader::Reader(QIODevice& device)
{
    // Prefixes stay part of the names: "a:b" is one name and needs no namespace declaration.
    stream.setNamespaceProcessing(false);
    // Peeking leaves the bytes in the device, so either branch still reads from the declaration
    // on.
    if (const auto codePage = declaredCodePage(device.peek(200)))
        stream.addData(decodeText(device.readAll(), *codePage));
    else
        stream.setDevice(&device);
}

Reader::Reader(const QString& document) : stream(document)
{
    stream.setNamespaceProcessing(false);
}

QXmlStreamReader::TokenType Reader::nextToken()
{
    const auto token = stream.readNext();
    // None of our formats has a document type, and its entities could blow a small file up without bounds.
    if (token == QXmlStreamReader::DTD)
        stream.raiseError("Eine DTD ist nicht erlaubt.");
    if (stream.hasError()) {
        throw Error(QString("Das XML-Dokument ist fehlerhaft (Zeile %1, Spalte %2): %3")
                        .arg(stream.lineNumber())
                        .arg(stream.columnNumber())
                        .arg(stream.errorString()));
    }
    return token;
}

bool Reader::nextChild()
{
    while (!stream.atEnd()) {
        const auto token = nextToken();
        // Text and comments between tags are skipped. The end tag that gives false is consumed, so
        // an outer loop goes on with the next sibling.
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement)
            return token == QXmlStreamReader::StartElement;
    }
    return false;
}

QStringView Reader::name() const
{
    return stream.qualifiedName();
}

Element Reader::readElement()
{
    Element element;
    readContent(element, 0);
    return element;
}

void Reader::readContent(Element& element, int depth)
{
    if (depth > MaxDepth)
        throw Error("Das XML-Dokument ist zu tief verschachtelt.");
    element.name = name().toString();
    for (const QXmlStreamAttribute& attribute : stream.attributes())
        element.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());

    // The recursive call consumes the child's own end tag, so the one that ends this loop is this
    // element's. Text may arrive in several pieces and is therefore appended.
    for (auto token = nextToken(); token != QXmlStreamReader::EndElement; token = nextToken()) {
        if (token == QXmlStreamReader::StartElement)
            readContent(element.children.emplace_back(), depth + 1);
        else if (token == QXmlStreamReader::Characters)
            element.text += stream.text();
    }
    if (!element.children.empty())
        element.text.clear(); // only the indentation
}

void Reader::finish()
{
    while (!stream.atEnd())
        nextToken();
}

Element parse(const QByteArray& document)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return readDocument(Reader(buffer));
}

Element parse(const QString& document)
{
    return readDocument(Reader(document));
}

} // namespace xml
