/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which take int lengths
 * and write into buffers sized here beforehand. Encode only limits the size, while Decode checks
 * length, padding and alphabet before OpenSSL sees the text, then cuts off the bytes that stand
 * for padding.
 */
#include "persistence/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>

#include "engine/core/Exceptions.h"

namespace Quorvane::Persistence {
namespace {

// Built at compile time and indexed by unsigned char, so bytes above 127 stay in range. "=" is
// left out, which makes Decode reject it anywhere but at the end, as in "ab=c".
constexpr std::array<bool, 256> AlphabetTable() {
    std::array<bool, 256> table{};
    for (char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}
constexpr std::array<bool, 256> alphabet = AlphabetTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Keeps the length of the resulting text, four characters for every three bytes, within int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) {
        throw Engine::ArgumentOutOfRangeException("The data is too large to encode as Base64.");
    }
    // Five bytes give 4 * (7 / 3) = 8 characters. The NUL that OpenSSL appends falls on the
    // string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    // OpenSSL's block decoder tolerates surrounding whitespace and does not report padding, so the
    // shape is checked here first and the decoder only ever sees canonical text.
    if (text.size() % 4 != 0)
        throw Engine::FormatException("The text is not valid Base64: its length is not a multiple of 4.");
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view body = text.substr(0, text.size() - padding);
    const bool allInAlphabet =
        std::all_of(body.begin(), body.end(), [](char c) { return alphabet[static_cast<unsigned char>(c)]; });
    if (!allInAlphabet) {
        throw Engine::FormatException(
            "The text is not valid Base64: it contains a character outside the Base64 alphabet.");
    }
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        throw Engine::FormatException("The Base64 text is too large.");
    std::string bytes(text.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0)
        throw Engine::FormatException("The text is not valid Base64.");
    // OpenSSL counts padding as zero bytes: "TWE=" reports 3 written, and taking off 1 leaves the
    // two bytes of "Ma".
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace Quorvane::Persistence
