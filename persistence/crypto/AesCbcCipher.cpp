/*
 * Encrypts and decrypts texts with AES-256-CBC through OpenSSL. Both ways of encrypting, whole
 * text or piece by piece, end in EncryptPiecesWithIvTo, which writes the IV first, then the cipher
 * blocks, all as one continuous Base64 text. Decrypt reverses this on a whole text: it decodes the
 * Base64, checks the length, takes the IV from the front and decrypts the rest. The key is the
 * only state the calls share and they only read it, while each call makes its own OpenSSL context.
 */
#include "persistence/crypto/AesCbcCipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "engine/core/Exceptions.h"
#include "persistence/crypto/Base64.h"
#include "persistence/crypto/CryptographicException.h"

namespace Quorvane::Persistence {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The returned context is never null, so callers use it unchecked, and it is freed on every exit,
// exceptions included.
Context NewContext() {
    Context context(EVP_CIPHER_CTX_new());
    if (!context)
        throw Engine::InvalidOperationException("Could not create a cipher context.");
    return context;
}

// OpenSSL's update calls take int lengths; larger texts go through in pieces.
constexpr std::size_t UpdateChunk = 1 << 20;

// A new IV for each text keeps equal texts under one key from giving equal cipher texts.
std::array<unsigned char, AesCbcCipher::IV_BYTES> FreshIv() {
    std::array<unsigned char, AesCbcCipher::IV_BYTES> iv{};
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        // OpenSSL's error queue belongs to the thread and outlives the call, so it is emptied
        // before throwing; otherwise later OpenSSL code on this thread could find this stale
        // error.
        ERR_clear_error();
        throw Engine::InvalidOperationException("Could not draw a random IV for encryption.");
    }
    return iv;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

AesCbcCipher::AesCbcCipher(std::string_view keyText) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so the length has to be
    // settled here.
    if (keyText.size() != KeyBytes) {
        throw Engine::ArgumentException("The cipher key must be " + std::to_string(KeyBytes) +
                                        " bytes long, but it is " + std::to_string(keyText.size()) + ".");
    }
    std::copy(keyText.begin(), keyText.end(), key.begin());
}

AesCbcCipher::~AesCbcCipher() {
    // Unlike a plain memset, this wipe is not optimised away just before the memory is released.
    // Each copy of the cipher wipes its own key.
    OPENSSL_cleanse(key.data(), key.size());
}

std::string AesCbcCipher::Encrypt(std::string_view plainText) const {
    return EncryptWithIv(FreshIv(), plainText);
}

std::size_t AesCbcCipher::CipherTextLength(std::size_t plainBytes) {
    // IV, then the cipher bytes: the text padded up to the next whole block (a whole block when it ends
    // on one).
    const std::size_t bytes = IV_BYTES + (plainBytes / 16 + 1) * 16;
    // Base64 turns each started group of three bytes into four characters. For 20 plain bytes: 16
    // + 2 * 16 = 48 bytes, so 64 characters; for an empty text: 32 bytes, so 44 characters.
    return 4 * ((bytes + 2) / 3);
}

std::string AesCbcCipher::EncryptWithIv(std::span<const unsigned char, IV_BYTES> iv,
                                        std::string_view plainText) const {
    std::string text;
    text.reserve(CipherTextLength(plainText.size()));
    EncryptPiecesWithIvTo(iv, OnePiece(plainText), [&text](std::string_view piece) { text += piece; });
    return text;
}

void AesCbcCipher::EncryptPiecesTo(const TextPieces& pieces, const TextSink& sink) const {
    EncryptPiecesWithIvTo(FreshIv(), pieces, sink);
}

void AesCbcCipher::EncryptPiecesWithIvTo(std::span<const unsigned char, IV_BYTES> iv,
                                         const TextPieces& pieces, const TextSink& sink) const {
    Context context = NewContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
        ERR_clear_error();
        throw Engine::InvalidOperationException("Could not start the encryption.");
    }
    // The text is encrypted a piece at a time into a small buffer that stays in the cache, and each whole
    // group of three bytes is Base64-encoded from there; the one or two bytes left over wait for the next
    // piece. Base64 of groups of three never pads, so the pieces join into the text of the whole.
    constexpr std::size_t Piece = 48 * 1024;
    // At most 16 bytes (the IV) are held before an update and at most 2 after an emit, and the
    // cipher can add up to one block beyond the piece, so two spare blocks are enough.
    constexpr std::size_t BytesSize = Piece + 2 * 16;
    // One allocation holds both the cipher bytes and their Base64; the final extra byte is for the
    // NUL that EVP_EncodeBlock appends.
    const std::unique_ptr<unsigned char[]> buffers(
        new unsigned char[BytesSize + (BytesSize + 2) / 3 * 4 + 1]);
    unsigned char* const bytes = buffers.get();
    unsigned char* const encoded = bytes + BytesSize;
    std::copy(iv.begin(), iv.end(), bytes);
    // Counting the IV as bytes already held puts it through the same Base64 stream as the cipher
    // bytes, with no padding between them.
    std::size_t held = IV_BYTES;
    auto emit = [&](std::size_t count) {
        if (count == 0)
            return;
        const int written = EVP_EncodeBlock(encoded, bytes, static_cast<int>(count));
        sink(std::string_view(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written)));
        // Moves the unencoded rest to the front, where the next cipher bytes are appended to it.
        std::copy(bytes + count, bytes + held, bytes);
        held -= count;
    };
    std::string_view plainText;
    while (pieces(plainText)) {
        // An empty piece skips this loop and changes nothing; only a false answer from pieces ends
        // the text.
        for (std::size_t offset = 0; offset < plainText.size(); offset += Piece) {
            const auto piece = plainText.substr(offset, Piece);
            int produced = 0;
            if (EVP_EncryptUpdate(context.get(), bytes + held, &produced, Bytes(piece),
                                  static_cast<int>(piece.size())) != 1) {
                ERR_clear_error();
                throw Engine::InvalidOperationException("The encryption failed.");
            }
            held += static_cast<std::size_t>(produced);
            // After a full first piece 16 + 49152 = 49168 bytes are held: 49167 are encoded and
            // one waits.
            emit(held / 3 * 3);
        }
    }
    int produced = 0;
    // Writes the last block with its padding, a whole block of padding when the text ends on a
    // boundary, so even an empty text yields one.
    if (EVP_EncryptFinal_ex(context.get(), bytes + held, &produced) != 1) {
        ERR_clear_error();
        throw Engine::InvalidOperationException("The encryption failed.");
    }
    held += static_cast<std::size_t>(produced);
    // The last group may be short: EVP_EncodeBlock pads it with "=".
    emit(held);
}

std::string AesCbcCipher::Decrypt(std::string_view cipherText) const {
    const std::string bytes = Base64::Decode(cipherText);
    // Padding gives even an empty text one block, so 32 bytes is the minimum. This check also
    // keeps the unsigned subtraction below from wrapping around.
    if (bytes.size() < IV_BYTES + 16) {
        throw CryptographicException("The cipher text is truncated: it is shorter than an IV and one block.");
    }
    if ((bytes.size() - IV_BYTES) % 16 != 0) {
        throw CryptographicException(
            "The cipher text is truncated or damaged: it does not end on a block boundary.");
    }
    Context context = NewContext();
    const auto* iv = reinterpret_cast<const unsigned char*>(bytes.data());
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv) != 1) {
        ERR_clear_error();
        throw Engine::InvalidOperationException("Could not start the decryption.");
    }
    const std::string_view cipherBytes = std::string_view(bytes).substr(IV_BYTES);
    // The spare block is room that OpenSSL may need beyond the input length during an update.
    std::string plain(cipherBytes.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < cipherBytes.size(); offset += UpdateChunk) {
        const auto piece = cipherBytes.substr(offset, UpdateChunk);
        int produced = 0;
        if (EVP_DecryptUpdate(context.get(), out + written, &produced, Bytes(piece),
                              static_cast<int>(piece.size())) != 1) {
            ERR_clear_error();
            throw CryptographicException("The cipher text could not be decrypted.");
        }
        written += static_cast<std::size_t>(produced);
    }
    int produced = 0;
    // The update calls hold back the last block, because only here is its padding checked and
    // removed. For a 5-byte text the update produces 0 bytes and this call 5.
    if (EVP_DecryptFinal_ex(context.get(), out + written, &produced) != 1) {
        ERR_clear_error();
        // What was decrypted before the padding failed is wiped rather than left in freed memory.
        OPENSSL_cleanse(plain.data(), plain.size());
        throw CryptographicException(
            "Padding is invalid: the text was written with another key or is damaged.");
    }
    written += static_cast<std::size_t>(produced);
    plain.resize(written);
    if (plain.starts_with("\xEF\xBB\xBF"))
        plain.erase(0, 3);
    return plain;
}

}  // namespace Quorvane::Persistence
