/*
 * Converts text to and from UTF-8 and two 8-bit code pages. Each code page is a table of 256
 * characters indexed by byte: decoding looks up the byte, encoding searches for the character and
 * takes its position. Both directions share the tables, so they cannot drift apart.
 */
#include "platform/Encoding.h"

#include <QStringDecoder>

#include <array>
#include <numeric>

namespace {

using CodePage = std::array<char16_t, 256>;

/// Both code pages are Latin-1 with some places changed.
constexpr CodePage latin1With(std::size_t first, std::u16string_view characters)
{
    CodePage page{};
    std::iota(page.begin(), page.end(), char16_t{0});
    // Overwrites a run without gaps, so characters that do not differ from Latin-1 have to be
    // listed too when they lie between changed ones.
    std::ranges::copy(characters, page.begin() + first);
    return page;
}

const CodePage& codePage(Encoding encoding)
{
    static constexpr CodePage windows = latin1With(0x80, u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ");
    static constexpr CodePage latin9 = latin1With(0xa4, u"€¥Š§š©ª«¬\xad®¯°±²³Žµ¶·ž¹º»ŒœŸ");
    // Anything but Windows1252 gets the second table, so encode and decodeText handle Utf8 before
    // they ask for a page.
    return encoding == Encoding::Windows1252 ? windows : latin9;
}

} // namespace

std::optional<char> encodeCharacter(char32_t character, Encoding encoding)
{
    if (character < 0x80)
        return static_cast<char>(character);
    const CodePage& page = codePage(encoding);
    // Characters beyond 16 bits match no entry and give none.
    const auto found = std::find(page.begin() + 0x80, page.end(), character);
    return found == page.end() ? std::nullopt : std::optional(static_cast<char>(found - page.begin()));
}

namespace {

/// Puts `missing` for a character that the encoding lacks, one for a pair of surrogates; without it such a text has no
/// bytes.
std::optional<QByteArray> encode(const QString& text, Encoding encoding, std::optional<char> missing)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    // Plain ASCII is the same in both pages. Empty text also ends here, with empty bytes and not
    // with none.
    if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        // The first half of the pair has already given the substitute, so an emoji becomes one "?"
        // and not two.
        if (c.isLowSurrogate() && missing)
            continue;
        const auto byte = encodeCharacter(c.unicode(), encoding);
        if (byte)
            bytes += *byte;
        else if (missing)
            bytes += *missing;
        else
            return std::nullopt;
    }
    return bytes;
}

} // namespace

QByteArray encodeText(const QString& text, Encoding encoding)
{
    // With a substitute, encode has no path that returns none.
    return *encode(text, encoding, '?');
}

std::optional<QByteArray> encodeWhole(const QString& text, Encoding encoding)
{
    return encode(text, encoding, std::nullopt);
}

QString decodeText(QByteArrayView bytes, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(bytes);
    const CodePage& page = codePage(encoding);
    QString text(bytes.size(), Qt::Uninitialized);
    // The cast matters where char is signed: byte 0xE4 would otherwise be the index -28.
    std::ranges::transform(bytes, text.begin(),
                           [&](char byte) { return QChar(page[static_cast<unsigned char>(byte)]); });
    return text;
}

QString decodeUnmarkedText(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error, instead of keeping it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs on the conversion to QString. With auto, hasError would be asked before
    // anything was decoded.
    const QString text = utf8(bytes);
    return utf8.hasError() ? decodeText(bytes, Encoding::Windows1252) : text;
}
