#include "elster/offline/Certificate.h"

#include "platform/Error.h"
#include "platform/Files.h"

#include <QFileInfo>

#include <openssl/err.h>

namespace offline {
namespace {

/// Certificate files have a few kilobytes; whatever else the user picks is not read into memory.
constexpr qint64 MaxFileSize = 1 << 20;

} // namespace

Certificate::Certificate(const QString& path)
{
    if (const QFileInfo file(path); file.isFile() && file.size() <= MaxFileSize) {
        const QByteArray bytes = readFile(path);
        const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
        content.reset(d2i_PKCS12(nullptr, &begin, bytes.size()));
        ERR_clear_error();
    }
    if (!content)
        throw Error("Die Datei ist kein Zertifikat: " + path);
}

bool Certificate::opensWith(const char* pin) const
{
    // The checksum decides where there is one: it also works for files whose cipher OpenSSL no longer offers.
    const bool opens = PKCS12_mac_present(content.get()) ? PKCS12_verify_mac(content.get(), pin, pin ? -1 : 0)
                                                         : PKCS12_parse(content.get(), pin, nullptr, nullptr, nullptr);
    ERR_clear_error();
    return opens;
}

} // namespace offline
