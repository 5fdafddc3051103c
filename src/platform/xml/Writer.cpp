/*
 * Collects markup as bytes in `buffer` and passes it on to the device. begin() and end() keep the
 * names of open elements on a stack, while write() adds a whole subtree between them. Names,
 * values and text go through appendText(), which leaves whatever is not plain ASCII to
 * appendSpecial(). The device gets data only from write(), once enough has gathered, and from
 * finish(), without which the last part would be lost.
 */
#include "platform/xml/Writer.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <QBuffer>

namespace xml {
namespace {

// Compared after a whole element has been appended, so the buffer can exceed this by the size of
// one element.
constexpr std::size_t FlushSize = 256 * 1024;

const char* declaredName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1252: return "windows-1252";
    case Encoding::Iso8859_15: return "ISO-8859-15";
    default: return "utf-8";
    }
}

// Printable ASCII without markup characters, which is the same single byte in each of the three
// encodings.
constexpr auto isPlain = [](QChar character) {
    const char16_t c = character.unicode();
    return c >= 0x20 && c < 0x7f && c != '<' && c != '>' && c != '&' && c != '"';
};

bool isXmlCharacter(char32_t c)
{
    // Half of a surrogate pair is no character by itself; callers join a valid pair before they
    // ask.
    return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') && !QChar::isSurrogate(c) && c != 0xfffe && c != 0xffff;
}

} // namespace

Writer::Writer(QIODevice& device, Encoding encoding) : device(device), encoding(encoding)
{
    buffer.append(R"(<?xml version="1.0" encoding=")").append(declaredName(encoding)).append("\"?>\r\n");
}

void Writer::begin(const QString& name)
{
    buffer += '<';
    appendText(name);
    buffer += '>';
    open.push_back(name);
}

void Writer::end()
{
    // Needs an element opened by begin(): the stack must not be empty here.
    buffer += "</";
    appendText(open.back());
    buffer += '>';
    open.pop_back();
}

void Writer::write(const Element& element)
{
    append(element);
    if (buffer.size() >= FlushSize)
        flush();
}

void Writer::finish()
{
    while (!open.empty())
        end();
    buffer += "\r\n";
    flush();
}

void Writer::append(const Element& element)
{
    buffer += '<';
    appendText(element.name);
    for (const auto& [name, value] : element.attributes) {
        buffer += ' ';
        appendText(name);
        buffer += "=\"";
        appendText(value, true);
        buffer += '"';
    }
    buffer += '>';
    appendText(element.text);
    for (const Element& child : element.children)
        append(child);
    buffer += "</";
    appendText(element.name);
    buffer += '>';
}

void Writer::appendText(const QString& text, bool inAttribute)
{
    // Nearly every name and value is plain, and is copied in one piece.
    if (std::array<char, 64> bytes; text.size() <= std::ssize(bytes) && std::ranges::all_of(text, isPlain)) {
        // Plain characters all lie below 0x7f, so the conversion to Latin-1 loses nothing.
        std::ranges::transform(text, bytes.begin(), &QChar::toLatin1);
        buffer.append(bytes.data(), text.size());
        return;
    }
    // A surrogate pair counts as one character, and `at` steps over its second half: D83D DE00
    // becomes U+1F600, written as &#128512; in windows-1252. A lone half is passed on as it is and
    // ends as a blank.
    for (const QChar *at = text.begin(), *end = text.end(); at != end; ++at) {
        const char16_t c = at->unicode();
        if (isPlain(c))
            buffer += static_cast<char>(c);
        else if (at->isHighSurrogate() && at + 1 != end && at[1].isLowSurrogate())
            appendSpecial(QChar::surrogateToUcs4(c, (++at)->unicode()), inAttribute);
        else
            appendSpecial(c, inAttribute);
    }
}

void Writer::appendSpecial(char32_t character, bool inAttribute)
{
    // A reader turns a bare carriage return into a line feed, and any white space in an attribute into a blank.
    const bool wouldChange = character == '\r' || (inAttribute && (character < 0x20 || character == '"'));

    // This test comes first because XML forbids such characters even as references. Of the others,
    // a line feed stays as it is in text but becomes &#10; in an attribute, where a quote becomes
    // &#34;.
    if (!isXmlCharacter(character))
        buffer += ' ';
    else if (character == '<')
        buffer += "&lt;";
    else if (character == '>')
        buffer += "&gt;";
    else if (character == '&')
        buffer += "&amp;";
    else if (!wouldChange && encoding == Encoding::Utf8)
        buffer += QString::fromUcs4(&character, 1).toStdString();
    else if (const auto byte = encodeCharacter(character, encoding); byte && !wouldChange)
        buffer += *byte;
    else
        buffer.append("&#").append(std::to_string(character)).append(";");
}

void Writer::flush()
{
    writeAll(device, buffer.data(), std::ssize(buffer));
    buffer.clear();
}

QString asWritten(QString text)
{
    // Pairs are stepped over as in appendText(), since each half alone would count as invalid. The
    // length of the text stays the same.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (!isXmlCharacter(c.unicode()))
            text[at] = ' ';
    }
    return text;
}

QByteArray serialize(const Element& root, Encoding encoding)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    Writer writer(document, encoding);
    writer.write(root);
    // A small document is still in the writer's buffer at this point, so the data is complete only
    // after this call.
    writer.finish();
    return document.data();
}

} // namespace xml
