#pragma once

#include <string>

#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/cryptography/ICryptographer.h"

namespace Quorvane::Cryptography {

/// AES-256-CBC with PKCS#7 padding; a cipher text is the Base64 of a fresh random IV followed by the
/// cipher bytes, the same form as the save file's. Safe from any thread.
class AESCryptographer final : public ICryptographer {
public:
    static constexpr std::size_t IV_BYTES = Persistence::AesCbcCipher::IV_BYTES;

    /// Throws ArgumentException when the key is not 32 bytes (the key is not echoed).
    explicit AESCryptographer(const std::string& key);

    std::string Encrypt(const std::string& value) override;
    /// Throws FormatException (not Base64) or CryptographicException (truncated, damaged, other key).
    std::string Decrypt(const std::string& value) override;

private:
    // Each instance keeps the key it was made with, so two cryptographers never share a key by accident.
    Persistence::AesCbcCipher keyArray;
};

}  // namespace Quorvane::Cryptography
