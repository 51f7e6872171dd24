#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Vector.h"
#include "foundation/numbers/NumberFormatting.h"

namespace Quorvane {

/// Text shaping for the rich-text renderer and small text clean-ups. Texts are UTF-8; lengths are
/// counted in UTF-16 units, as the renderer and the analytics limits count them.
class StringExtensions {
public:
    /// "<b>" + value + "</b>".
    static std::string ToBold(std::string_view value);
    /// "<i>" + value + "</i>".
    static std::string ToItalic(std::string_view value);
    /// "<size=" + size + ">" + value + "</size>".
    static std::string ToSize(std::string_view value, int size);
    /// "<size=" + multiplier × 100 + "%>" + value + "</size>" (2 gives 200%).
    static std::string ToRelativeSize(std::string_view value, float multiplier);
    /// "<color=#RRGGBBAA>" + value + "</color>", each channel × 255 rounded and clamped to 0 … 255.
    static std::string ToColor(std::string_view value, const Engine::Color& color);
    /// "<sprite name=" + spriteName + "> ", with one space after the bracket.
    static std::string ToEmojiTag(std::string_view spriteName);
    /// The first `limit` UTF-16 units of the text (never splitting a character); throws
    /// ArgumentOutOfRangeException for a negative limit.
    static std::string Truncate(std::string_view value, int limit);
    /// A space between each lower-case letter a-z and a following capital A-Z ("highScore" → "high Score").
    static std::string ToTitleCase(std::string_view str);
    /// As ToTitleCase, lowering the capital of each pair ("highScore" → "high score").
    static std::string ToSentenceCase(std::string_view str);
    /// Every space replaced by a line feed.
    static std::string ToLineCase(std::string_view str);
    /// The number rounded to a whole number (halves away from zero) in the invariant culture: "+5", "-3",
    /// "0".
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string ToSignedNumber(T number) {
        if constexpr (std::is_floating_point_v<T>) {
            return SignedWhole(static_cast<double>(number));
        } else if constexpr (std::is_signed_v<T>) {
            if (number == 0)
                return "0";
            std::uint64_t magnitude =
                number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
            return (number < 0 ? "-" : "+") + std::to_string(magnitude);
        } else {
            return number == 0 ? "0" : "+" + std::to_string(number);
        }
    }
    /// Typographic quotes, primes and the ellipsis replaced by one plain character each.
    static std::string SanitizeQuotes(std::string_view input);

private:
    static std::string SignedWhole(double number);
};

}  // namespace Quorvane
