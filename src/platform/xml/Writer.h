// Writes XML as a stream. Whatever text goes in, the result can be read again: a carriage return and characters that
// the encoding lacks become character references, and control characters that XML cannot hold become blanks.
#pragma once

#include "platform/Encoding.h"
#include "platform/xml/Element.h"

#include <QByteArray>

class QIODevice;

namespace xml {

class Writer {
public:
    /// Writes the XML declaration.
    explicit Writer(QIODevice& device, Encoding encoding = Encoding::Utf8);

    /// Opens an element whose children follow one by one.
    void begin(const QString& name);
    void end();
    void write(const Element& element);
    /// Closes what is open and hands the rest to the device. Throws when the device does not take it.
    void finish();

private:
    void append(const Element& element);
    void appendText(const QString& text, bool inAttribute = false);
    void appendSpecial(char32_t character, bool inAttribute);
    void flush();

    QIODevice& device;
    Encoding encoding;
    std::string buffer;
    std::vector<QString> open;
};

/// The text as the writer keeps it: each character that XML cannot hold is a blank.
QString asWritten(QString text);

/// A whole small document with its declaration.
QByteArray serialize(const Element& root, Encoding encoding = Encoding::Utf8);

} // namespace xml
