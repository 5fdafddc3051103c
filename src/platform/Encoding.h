// The 8-bit character sets of the files that the program exchanges with others.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

enum class Encoding { Utf8, Windows1252, Iso8859_15 };

/// The byte of a character in an 8-bit encoding; none when the encoding lacks it.
std::optional<char> encodeCharacter(char32_t character, Encoding encoding);
/// Characters that the encoding lacks become "?".
QByteArray encodeText(const QString& text, Encoding encoding);
/// None where the encoding lacks a character of the text.
std::optional<QByteArray> encodeWhole(const QString& text, Encoding encoding);
QString decodeText(QByteArrayView bytes, Encoding encoding);
/// For text files that do not say their encoding: UTF-8 where the bytes are valid as such, else Windows-1252.
QString decodeUnmarkedText(QByteArrayView bytes);
