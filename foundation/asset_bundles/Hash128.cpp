/*
 * Converts a version hash to and from its 32-digit text, eight digits to a word, so that parsing
 * the output of ToString gives the same hash back.
 */
#include "foundation/asset_bundles/Hash128.h"

namespace Quorvane::AssetBundles {

std::string Hash128::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint32_t word : words) {
        // Takes four bits at a time from the top, so 0x1f is written "0000001f" with its leading
        // zeros.
        for (int shift = 28; shift >= 0; shift -= 4)
            text += digits[(word >> shift) & 0xFu];
    }
    return text;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32)
        return std::nullopt;
    Hash128 hash;
    for (size_t i = 0; i < 32; ++i) {
        const char c = text[i];
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        // Digit i belongs to word i / 8, and each new digit pushes the earlier ones up four bits:
        // "1f" makes 0x1, then 0x1f.
        hash.words[i / 8] = (hash.words[i / 8] << 4) | digit;
    }
    return hash;
}

}  // namespace Quorvane::AssetBundles
