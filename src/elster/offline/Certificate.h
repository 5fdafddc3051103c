// A certificate file (.pfx, PKCS #12), as far as it takes to tell whether a PIN opens it.
#pragma once

#include <QString>

#include <openssl/pkcs12.h>

#include <memory>

namespace offline {

class Certificate {
public:
    /// Throws when the file is no certificate file.
    explicit Certificate(const QString& path);

    bool opensWith(const char* pin) const;
    bool needsPin() const { return !opensWith(nullptr) && !opensWith(""); }

private:
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> content{nullptr, PKCS12_free};
};

} // namespace offline
