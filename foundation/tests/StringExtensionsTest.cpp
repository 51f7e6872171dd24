/*
 * Checks small helpers for text, colours and dates, mostly as pairs of input and expected output.
 * The text cases concentrate on the edges: characters of several bytes, rounding before a sign is
 * added, and case changes inside a word. Nothing is shared between the tests, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "foundation/core/Exceptions.h"
#include "foundation/extensions/ColorPresets.h"
#include "foundation/extensions/ColorUtils.h"
#include "foundation/extensions/DateTimeExtensions.h"
#include "foundation/extensions/StringExtensions.h"

namespace {

using Quorvane::ColorPresets;
using Quorvane::StringExtensions;

TEST(StringExtensionsTest, RichTextTags) {
    EXPECT_EQ(StringExtensions::ToBold("x"), "<b>x</b>");
    EXPECT_EQ(StringExtensions::ToItalic("x"), "<i>x</i>");
    EXPECT_EQ(StringExtensions::ToSize("x", 24), "<size=24>x</size>");
    // The factor is written as a percentage, 2 as 200% and 0.333 as 33.3%, without the stray
    // digits of a float.
    EXPECT_EQ(StringExtensions::ToRelativeSize("x", 2), "<size=200%>x</size>");
    EXPECT_EQ(StringExtensions::ToRelativeSize("x", 0.333f), "<size=33.3%>x</size>");
    // This tag has no closing part and ends in a space.
    EXPECT_EQ(StringExtensions::ToEmojiTag("coin"), "<sprite name=coin> ");
}

TEST(StringExtensionsTest, ColorTagsUseUpperCaseRgbaHex) {
    // Channels outside 0 to 1 are clamped before they are scaled. In the last case 2 becomes FF,
    // -1 becomes 00, and 0.1 * 255 = 25.5 rounds up to 26, which is 1A.
    const std::pair<Engine::Color, const char*> cases[] = {
        {ColorPresets::Red, "FF0000FF"},
        {ColorPresets::Grey, "808080FF"},
        {ColorPresets::Clear, "00000000"},
        {ColorPresets::Gold, "FFD700FF"},
        {Engine::Color(2, -1, 0.1f, 1), "FF001AFF"},
    };
    for (const auto& [color, digits] : cases) {
        EXPECT_EQ(StringExtensions::ToColor("Done", color),
                  std::string("<color=#") + digits + ">Done</color>");
    }
}

TEST(StringExtensionsTest, TruncateCountsUtf16UnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("ab", 5), "ab");
    EXPECT_EQ(StringExtensions::Truncate("ab", 0), "");
    EXPECT_EQ(StringExtensions::Truncate("h\xC3\xA9llo", 2), "h\xC3\xA9");  // é is one unit
    // The limit of 2 falls in the middle of the emoji, so the whole character is dropped and one
    // unit remains. With a limit of 3 it fits, as 1 + 2. The literal is split because a "b" right
    // after \x80 would be read as another hex digit.
    EXPECT_EQ(StringExtensions::Truncate("a\xF0\x9F\x98\x80"
                                         "b",
                                         2),
              "a");  // 😀 is two units
    EXPECT_EQ(StringExtensions::Truncate("a\xF0\x9F\x98\x80"
                                         "b",
                                         3),
              "a\xF0\x9F\x98\x80");
    EXPECT_THROW(StringExtensions::Truncate("abc", -1), Quorvane::ArgumentOutOfRangeException);
}

TEST(StringExtensionsTest, CaseSplitting) {
    // A space goes in where a lower-case letter meets an upper-case one, so "aBcD" breaks before B
    // and before D while "ABC" has no such place. Sentence case also lowers the letter after each
    // break but leaves the first letter of the text as it is.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"highScoreValue", "high Score Value", "high score value"},
        {"ABC", "ABC", "ABC"},
        {"abc", "abc", "abc"},
        {"aBcD", "a Bc D", "a bc d"},
        {"HighScore", "High Score", "High score"},
        {"", "", ""},
    };
    for (const auto& [input, title, sentence] : cases) {
        EXPECT_EQ(StringExtensions::ToTitleCase(input), title);
        EXPECT_EQ(StringExtensions::ToSentenceCase(input), sentence);
    }
    // Each space becomes its own line break, so two spaces in a row leave an empty line.
    EXPECT_EQ(StringExtensions::ToLineCase("a b  c"), "a\nb\n\nc");
}

TEST(StringExtensionsTest, SignedNumbers) {
    EXPECT_EQ(StringExtensions::ToSignedNumber(5), "+5");
    EXPECT_EQ(StringExtensions::ToSignedNumber(-3), "-3");
    EXPECT_EQ(StringExtensions::ToSignedNumber(0), "0");
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3. The sign is chosen after rounding, so
    // -0.4 gives a plain "0".
    EXPECT_EQ(StringExtensions::ToSignedNumber(2.5), "+3");
    EXPECT_EQ(StringExtensions::ToSignedNumber(-2.5f), "-3");
    EXPECT_EQ(StringExtensions::ToSignedNumber(0.4), "0");
    EXPECT_EQ(StringExtensions::ToSignedNumber(-0.4), "0");
    // The smallest value has no positive counterpart in its type, so it has to be printed without
    // being negated first.
    EXPECT_EQ(StringExtensions::ToSignedNumber(std::numeric_limits<long long>::min()),
              "-9223372036854775808");
    EXPECT_EQ(StringExtensions::ToSignedNumber(7u), "+7");
}

TEST(StringExtensionsTest, SanitizeQuotesReplacesEachTypographicCharacterWithOne) {
    // The literal is split before "fine" because the f would otherwise extend the hex escape.
    std::string input =
        "It\xE2\x80\x99s \xE2\x80\x9C"
        "fine\xE2\x80\x9D\xE2\x80\xA6 \xE2\x80\x9A\xE2\x80\xB2\xE2\x80\xB3";
    // The ellipsis becomes a single dot, not three, and the low quote becomes a comma. The long
    // dash on the next line stays as it is.
    EXPECT_EQ(StringExtensions::SanitizeQuotes(input), "It's \"fine\". ,'\"");
    EXPECT_EQ(StringExtensions::SanitizeQuotes("\xE2\x80\x94 plain"), "\xE2\x80\x94 plain");
}

TEST(ColorPresetsTest, ByteColoursAreScaledToUnitFloats) {
    EXPECT_FLOAT_EQ(ColorPresets::Orange.g, 165.0f / 255);
    EXPECT_FLOAT_EQ(ColorPresets::Yellow.g, 235.0f / 255);
    EXPECT_EQ(ColorPresets::DarkGray.a, 1);
}

TEST(ColorUtilsTest, ScreenBlend) {
    // Screen computes 1 - (1 - a) * (1 - b), here 1 - 0.5 * 0.5 = 0.75. The colour form does this
    // for alpha too, so 0 and 0.5 give 0.5.
    EXPECT_FLOAT_EQ(Quorvane::ColorUtils::Screen(0.5f, 0.5f), 0.75f);
    Engine::Color blended =
        Quorvane::ColorUtils::Screen(Engine::Color(0, 0.5f, 1, 0), Engine::Color(0.5f, 0.5f, 0, 0.5f));
    EXPECT_EQ(blended, Engine::Color(0.5f, 0.75f, 1, 0.5f));
}

TEST(DateTimeExtensionsTest, UnixTimestampsTruncateTowardZero) {
    using namespace std::chrono;
    using Quorvane::DateTimeExtensions;
    auto epoch = system_clock::time_point{};
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(epoch + milliseconds(1900)), 1);
    // Rounding down would give -1 here and -2 for the next case; cutting the fraction gives 0 and
    // -1.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(epoch - milliseconds(500)), 0);
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(epoch - milliseconds(1500)), -1);
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(86400), sys_days{year{1970} / 1 / 2});
    // So many seconds do not fit into the clock's time points, so the conversion has to refuse
    // them instead of overflowing.
    EXPECT_THROW(DateTimeExtensions::FromUnixTimestamp(std::numeric_limits<std::int64_t>::max()),
                 Quorvane::ArgumentOutOfRangeException);
}

}  // namespace
