/*
 * Builds rich-text tags around a string, reshapes text for display and formats signed whole
 * numbers. Each public method returns a new string and leaves its input alone. Text is handled as
 * UTF-8 bytes: Truncate steps over whole sequences, SanitizeQuotes matches three-byte ones, and
 * the case methods change ASCII characters only, so other characters pass through intact. The
 * title and sentence forms share one splitter.
 */
#include "foundation/extensions/StringExtensions.h"

#include <algorithm>
#include <charconv>

#include "foundation/extensions/ArgumentChecks.h"

namespace Quorvane {

namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// Puts a space at each step from a lowercase to an uppercase ASCII letter. "MaxHealthBar" becomes
// "Max Health Bar", or "Max health bar" with `lowerCapital`; the first letter is never changed.
// Runs of capitals stay together, so "aBCd" becomes "a BCd".
std::string SplitCamelCase(std::string_view text, bool lowerCapital) {
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    for (size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && IsLower(text[i]) && IsUpper(text[i + 1])) {
            result += text[i];
            result += ' ';
            result += lowerCapital ? static_cast<char>(text[i + 1] - 'A' + 'a') : text[i + 1];
            // The capital has already been written, so it is skipped to avoid copying it twice.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Maps a colour channel to 0..255. NaN is handled first because converting it to int is undefined,
// and clamping comes before the cast so that infinite or very large channels fit. In the default
// rounding mode 0.5 gives 127.5, which rounds to 128.
int ChannelByte(float channel) {
    if (std::isnan(channel))
        return 0;
    float scaled = std::nearbyint(channel * 255.0f);
    return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

/// The byte length of the UTF-8 sequence starting at `lead` and the UTF-16 units it stands for; a stray
/// or cut byte counts as one unit.
void SequenceAt(std::string_view text, size_t i, size_t& bytes, int& units) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xE2 shifted right by 4 is 0xE, so three
    // bytes. A continuation byte in lead position matches no pattern and counts as one.
    size_t length = byte < 0x80           ? 1
                    : (byte >> 5) == 0x6  ? 2
                    : (byte >> 4) == 0xE  ? 3
                    : (byte >> 3) == 0x1E ? 4
                                          : 1;
    if (i + length > text.size())
        length = 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            length = 1;
            break;
        }
    }
    bytes = length;
    // Four-byte sequences encode code points above U+FFFF, which take a surrogate pair in UTF-16.
    units = length == 4 ? 2 : 1;
}

}  // namespace

std::string StringExtensions::ToBold(std::string_view value) {
    return "<b>" + std::string(value) + "</b>";
}

std::string StringExtensions::ToItalic(std::string_view value) {
    return "<i>" + std::string(value) + "</i>";
}

std::string StringExtensions::ToSize(std::string_view value, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(value) + "</size>";
}

// The multiplier becomes a percentage, so 1.5 gives 150%. The invariant culture keeps the decimal
// separator the same whatever the user's locale.
std::string StringExtensions::ToRelativeSize(std::string_view value, float multiplier) {
    return "<size=" +
           NumberFormatting::FormatRoundTrip(multiplier * 100.0f, CultureInfo::InvariantCulture()) + "%>" +
           std::string(value) + "</size>";
}

std::string StringExtensions::ToColor(std::string_view value, const Engine::Color& color) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    // The digits run red, green, blue, alpha with two per channel, so opaque red is FF0000FF.
    for (float channel : {color.r, color.g, color.b, color.a}) {
        int byte = ChannelByte(channel);
        digits += hex[byte >> 4];
        digits += hex[byte & 0xF];
    }
    return "<color=#" + digits + ">" + std::string(value) + "</color>";
}

std::string StringExtensions::ToEmojiTag(std::string_view spriteName) {
    return "<sprite name=" + std::string(spriteName) + "> ";
}

// `limit` counts UTF-16 units, not bytes, and a sequence is kept whole or dropped. For "a"
// followed by a four-byte character, a limit of 2 keeps only "a", since the second character would
// bring the count to 3.
std::string StringExtensions::Truncate(std::string_view value, int limit) {
    if (limit < 0)
        throw ArgumentChecks::OutOfRange("length");
    size_t i = 0;
    int units = 0;
    while (i < value.size()) {
        size_t bytes = 0;
        int sequenceUnits = 0;
        SequenceAt(value, i, bytes, sequenceUnits);
        if (units + sequenceUnits > limit)
            break;
        units += sequenceUnits;
        i += bytes;
    }
    return std::string(value.substr(0, i));
}

std::string StringExtensions::ToTitleCase(std::string_view str) {
    return SplitCamelCase(str, false);
}

std::string StringExtensions::ToSentenceCase(std::string_view str) {
    return SplitCamelCase(str, true);
}

// Each space becomes one line break, so two spaces in a row leave an empty line.
std::string StringExtensions::ToLineCase(std::string_view str) {
    std::string result(str);
    std::replace(result.begin(), result.end(), ' ', '\n');
    return result;
}

std::string StringExtensions::SignedWhole(double number) {
    if (std::isnan(number))
        return CultureInfo::NaNSymbol;
    if (std::isinf(number))
        return number > 0 ? CultureInfo::PositiveInfinitySymbol : CultureInfo::NegativeInfinitySymbol;
    // Halves round away from zero: 2.5 gives "+3" and -2.5 gives "-3". A value such as -0.4 rounds
    // to negative zero, which equals 0 and so returns "0" without a sign.
    double rounded = std::round(number);
    if (rounded == 0)
        return "0";
    // The largest finite double has 309 digits before the point, so the conversion cannot run out
    // of room and its error code can be ignored.
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(rounded), std::chars_format::fixed, 0);
    (void)ec;
    return (rounded < 0 ? "-" : "+") + std::string(buffer, end);
}

std::string StringExtensions::SanitizeQuotes(std::string_view input) {
    std::string result;
    result.reserve(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        // U+2000 to U+203F all start with the bytes E2 80, so the third byte alone identifies the
        // character. The casts matter because `char` may be signed, and then a byte such as 0xE2
        // would compare as negative.
        if (i + 2 < input.size() && static_cast<unsigned char>(input[i]) == 0xE2 &&
            static_cast<unsigned char>(input[i + 1]) == 0x80) {
            char replacement = 0;
            switch (static_cast<unsigned char>(input[i + 2])) {
                case 0x98:  // U+2018 left single quote
                case 0x99:  // U+2019 right single quote
                case 0x9B:  // U+201B reversed single quote
                case 0xB2:  // U+2032 prime
                    replacement = '\'';
                    break;
                case 0x9A:  // U+201A low single quote
                    replacement = ',';
                    break;
                case 0x9C:  // U+201C left double quote
                case 0x9D:  // U+201D right double quote
                case 0x9E:  // U+201E low double quote
                case 0xB3:  // U+2033 double prime
                    replacement = '"';
                    break;
                case 0xA6:  // U+2026 ellipsis
                    replacement = '.';
                    break;
                default:
                    break;
            }
            // Zero means the third byte is not in the table; the sequence is then copied byte by
            // byte. Otherwise `i` moves by 2 and the loop adds 1, passing all three bytes.
            if (replacement != 0) {
                result += replacement;
                i += 2;
                continue;
            }
        }
        result += input[i];
    }
    return result;
}

}  // namespace Quorvane
