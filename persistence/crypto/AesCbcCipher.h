#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "persistence/crypto/TextPieces.h"

namespace Quorvane::Persistence {

/// AES-256 in CBC mode with PKCS#7 padding; a cipher text is the Base64 of IV followed by the cipher
/// bytes. Holds nothing but the key, so one instance may be used from any number of threads.
class AesCbcCipher {
public:
    static constexpr std::size_t IV_BYTES = 16;
    static constexpr std::size_t KeyBytes = 32;
    using TextSink = ::Quorvane::Persistence::TextSink;
    using TextPieces = ::Quorvane::Persistence::TextPieces;

    /// Throws ArgumentException when the key is not exactly KeyBytes bytes (the key is not echoed).
    explicit AesCbcCipher(std::string_view key);
    ~AesCbcCipher();
    AesCbcCipher(const AesCbcCipher&) = default;
    AesCbcCipher& operator=(const AesCbcCipher&) = default;

    /// The cipher text of the bytes under a fresh random IV.
    std::string Encrypt(std::string_view plainText) const;
    /// The cipher text of the bytes under the given IV (for reproducible texts).
    std::string EncryptWithIv(std::span<const unsigned char, IV_BYTES> iv, std::string_view plainText) const;
    /// Encrypt of the plain text that `pieces` hands over, encrypted as each piece comes and handed to
    /// `sink` in pieces as it is made: neither text is ever held whole, and the pieces handed over join
    /// into exactly Encrypt's text.
    void EncryptPiecesTo(const TextPieces& pieces, const TextSink& sink) const;
    /// EncryptPiecesTo under the given IV.
    void EncryptPiecesWithIvTo(std::span<const unsigned char, IV_BYTES> iv, const TextPieces& pieces,
                               const TextSink& sink) const;
    /// The length of the cipher text of a plain text of `plainBytes` bytes.
    static std::size_t CipherTextLength(std::size_t plainBytes);
    /// The bytes of a cipher text, a leading UTF-8 byte-order mark dropped. Throws FormatException when
    /// the text is not Base64, CryptographicException when it is too short, not whole blocks, or its
    /// padding is wrong (another key or damaged bytes).
    std::string Decrypt(std::string_view cipherText) const;

private:
    std::array<unsigned char, KeyBytes> key{};
};

}  // namespace Quorvane::Persistence
