#pragma once

#include <string>

#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/crypto/IStringCryptographer.h"

namespace Quorvane::Persistence {

/// The save file's cipher: AES-256-CBC under the save key (SaveKeySetting), read once, when the first one
/// is made. Pure functions of the argument and the key; safe from any thread.
class StringCryptographer final : public IStringCryptographer {
public:
    static constexpr std::size_t IV_BYTES = AesCbcCipher::IV_BYTES;

    /// Reads the save key now, so that a bad setting stops the start before any save is read or written.
    /// Throws InvalidOperationException naming the setting (never the key) when it is not usable.
    StringCryptographer();

    /// Base64 of a fresh random IV followed by the cipher bytes of the UTF-8 text. Throws
    /// InvalidOperationException when the configured key is not usable.
    std::string Encrypt(const std::string& value) override;
    /// Encrypts each piece as it comes, and hands the text on in pieces of some tens of kilobytes.
    void EncryptPiecesTo(const TextPieces& pieces, const TextSink& sink) override;
    /// The text of such a cipher text. Throws FormatException (not Base64) or CryptographicException
    /// (truncated, damaged, or written with another key).
    std::string Decrypt(const std::string& value) override;

private:
    static const AesCbcCipher& KEY_ARRAY();
};

}  // namespace Quorvane::Persistence
