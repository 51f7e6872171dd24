#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/core/Exceptions.h"
#include "foundation/numbers/NumberFormatting.h"

namespace {

using Quorvane::CultureInfo;
using Quorvane::NumberFormatting;

const CultureInfo& Invariant() {
    return CultureInfo::InvariantCulture();
}

TEST(NumberFormattingTest, RoundTripTextSwitchesToExponentsOutsideTheUsualRange) {
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5"},
        {15, "15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {-2.5e20, "-2.5E+20"},
        {0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberFormatting::FormatRoundTrip(value, Invariant()), text);
    EXPECT_EQ(NumberFormatting::FormatRoundTrip(33.3f, Invariant()), "33.3");
    EXPECT_EQ(NumberFormatting::FormatRoundTrip(1e7f, Invariant()), "1E+07");
}

TEST(NumberFormattingTest, FormatsPatternsRoundingHalfAwayFromZero) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "0.00", "0.00"},
        {2.345, "0.00", "2.35"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1234.5, "#,##0.#", "1,234.5"},
        {0.5, "#.##", ".5"},
        {-0.001, "0.00", "0.00"},
        {1.5, "F0", "2"},
        {1234.567, "N2", "1,234.57"},
        {2.5, "F", "2.50"},
        {9.999, "0.00", "10.00"},
        {3, "R", "3"},
    };
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(NumberFormatting::Format(value, format, Invariant()), text) << format << " " << value;
    }
    EXPECT_THROW(NumberFormatting::Format(1, "0.00%", Invariant()), Quorvane::FormatException);
}

TEST(NumberFormattingTest, ParsesFloatTextsLikeTheRuntime) {
    const std::pair<const char*, double> valid[] = {
        {"1.5", 1.5},
        {" -2 ", -2},
        {"+3", 3},
        {"1,000.5", 1000.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"1e-400", 0},
        {"infinity", std::numeric_limits<double>::infinity()},
    };
    for (const auto& [text, expected] : valid) {
        double value = 0;
        ASSERT_TRUE(NumberFormatting::TryParseDouble(text, Invariant(), value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    for (const char* text : {"", " ", "-", ".", "1e", "1.2.3", "1 2", ",5", "0x10", "1e+"}) {
        double value = 0;
        EXPECT_FALSE(NumberFormatting::TryParseDouble(text, Invariant(), value)) << text;
    }
}

TEST(NumberFormattingTest, ParsesIntegerTextsWithinTheirRange) {
    std::int64_t wide = 0;
    EXPECT_TRUE(NumberFormatting::TryParseInt64("-9223372036854775808", Invariant(), wide));
    EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(NumberFormatting::TryParseInt64("9223372036854775808", Invariant(), wide));
    std::int32_t narrow = 0;
    EXPECT_TRUE(NumberFormatting::TryParseInt32(" +42\t", Invariant(), narrow));
    EXPECT_EQ(narrow, 42);
    EXPECT_FALSE(NumberFormatting::TryParseInt32("2147483648", Invariant(), narrow));
    EXPECT_FALSE(NumberFormatting::TryParseInt32("4.0", Invariant(), narrow));
    EXPECT_FALSE(NumberFormatting::TryParseInt32("", Invariant(), narrow));
}

TEST(CultureInfoTest, EachThreadStartsInvariantAndKeepsItsOwnCulture) {
    EXPECT_EQ(CultureInfo::CurrentCulture().DisplayName(), "Invariant Language (Invariant Country)");
    CultureInfo french("fr-FR", "French (France)", ",", " ");
    CultureInfo::SetCurrentCulture(french);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "fr-FR");
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    EXPECT_THROW(CultureInfo("x", "x", ".", "."), Quorvane::ArgumentException);
}

}  // namespace
