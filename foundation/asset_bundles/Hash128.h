#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::AssetBundles {

/// A 128-bit version hash of a bundle, as four 32-bit words. Its text is 32 hexadecimal digits, the
/// words in order, each most significant digit first.
struct Hash128 {
    std::array<std::uint32_t, 4> words{};

    constexpr Hash128() = default;
    constexpr Hash128(std::uint32_t u0, std::uint32_t u1, std::uint32_t u2, std::uint32_t u3)
        : words{u0, u1, u2, u3} {}

    /// False for the all-zero hash, the hash of no version.
    bool IsValid() const { return words[0] != 0 || words[1] != 0 || words[2] != 0 || words[3] != 0; }
    /// The 32 lowercase hexadecimal digits.
    std::string ToString() const;
    /// The hash of 32 hexadecimal digits (either case); nothing for any other text.
    static std::optional<Hash128> Parse(std::string_view text);

    bool operator==(const Hash128&) const = default;
};

}  // namespace Quorvane::AssetBundles
