#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <unordered_set>

#include "foundation/json/Json.h"
#include "foundation/numbers/Mathn.h"
#include "foundation/numbers/Number.h"

namespace {

using Quorvane::CultureInfo;
using Quorvane::Number;

constexpr std::int64_t MinPower = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MaxPower = std::numeric_limits<std::int64_t>::max();

void ExpectParts(const Number& n, double mantissa, std::int64_t power) {
    EXPECT_DOUBLE_EQ(n.DecimalValue(), mantissa);
    EXPECT_EQ(n.PowerValue(), power);
}

struct NormaliseCase {
    double mantissa;
    std::int64_t power;
    double expectedMantissa;
    std::int64_t expectedPower;
};

class NumberNormalisationTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NumberNormalisationTest, KeepsTheMantissaBetweenOneAndAThousand) {
    const auto& c = GetParam();
    Number n(c.mantissa, c.power);
    EXPECT_EQ(n.DecimalValue(), c.expectedMantissa);
    EXPECT_EQ(n.PowerValue(), c.expectedPower);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberNormalisationTest,
                         ::testing::Values(NormaliseCase{0.5, 0, 500, -1}, NormaliseCase{1000, 0, 1, 1},
                                           NormaliseCase{0, 7, 0, 0}, NormaliseCase{-0.002, 0, -2, -1},
                                           NormaliseCase{-1000, 3, -1, 4}, NormaliseCase{999, 2, 999, 2},
                                           NormaliseCase{1, 0, 1, 0}, NormaliseCase{1.5e9, 0, 1.5, 3},
                                           NormaliseCase{0.5, MinPower, 0.5, MinPower},
                                           NormaliseCase{2000, MaxPower, 2000, MaxPower}));

TEST(NumberTest, InfiniteMantissasKeepTheirPowerAndNegativeZeroBecomesZero) {
    Number infinite(std::numeric_limits<double>::infinity(), 3);
    EXPECT_TRUE(std::isinf(infinite.DecimalValue()));
    EXPECT_EQ(infinite.PowerValue(), 3);
    EXPECT_FALSE(std::signbit(Number(-0.0, 4).DecimalValue()));
}

TEST(NumberTest, AdditionRespectsTheFivePowerGap) {
    ExpectParts(Number(999, 0) + Number(1, 0), 1, 1);
    ExpectParts(Number(1, 2) + Number(1, 0), 1.000001, 2);
    EXPECT_EQ(Number(1, 6) + Number(1, 0), Number(1, 6));
    EXPECT_NE(Number(1, 5) + Number(1, 0), Number(1, 5));
    EXPECT_EQ(Number(1, 0) + Number(1, 6), Number(1, 6));
    ExpectParts(Number(5, 0) + Number(-5, 2), -4.999995, 2);
    ExpectParts(Number(-5, 0) - Number(-5, 10), 5, 10);
    ExpectParts(Number(-5, 10) - Number(1, 0), -5, 10);
    EXPECT_EQ(Number(5, 0) - Number(5, 0), Number::Zero);
    ExpectParts(Number(500, -1) + Number::Zero, 500, -1);
    ExpectParts(Number(3, 1) - Number(1, 0), 2.999, 1);
}

TEST(NumberTest, MultiplicationAndDivisionCombinePowers) {
    ExpectParts(Number(2, 3) * Number(600, 2), 1.2, 6);
    ExpectParts(Number(3, 3) / Number(2, 1), 1.5, 2);
    ExpectParts(Number(2, 1) * 0.25, 500, 0);
    ExpectParts(-Number(2, 1), -2, 1);
    EXPECT_TRUE(std::isinf((Number(1, 0) / Number::Zero).DecimalValue()));
}

TEST(NumberTest, PowersBeyondTheSixtyFourBitRangeSaturateInsteadOfWrapping) {
    Number huge(1, MaxPower - 1);
    Number product = huge * huge;
    EXPECT_TRUE(std::isinf(product.DecimalValue()));
    EXPECT_EQ(product.PowerValue(), MaxPower);
    Number tiny(1, MinPower + 1);
    EXPECT_EQ((tiny * tiny).DecimalValue(), 0);
    EXPECT_EQ(Number::Infinity + Number::Epsilon, Number::Infinity);
}

TEST(NumberTest, CompareToOrdersBySignThenPowerThenMantissa) {
    EXPECT_LT(Number(-5, 2), Number(-5, 1));
    EXPECT_LT(Number::Zero, Number(1, -3));
    EXPECT_GT(Number(1, -3), Number::Zero);
    EXPECT_LT(Number(-1, 5), Number::Zero);
    EXPECT_LT(Number(2, 1), Number(3, 1));
    EXPECT_LT(Number(999, 1), Number(1, 2));
    EXPECT_EQ(Number(1500, 0).CompareTo(Number(1.5, 1)), 0);
    EXPECT_TRUE(Number(1500, 0) == Number(1.5, 1));
    EXPECT_LT(Number(-3, 0), Number(-2, 0));
    EXPECT_TRUE(Number(7) >= 7.0);
}

TEST(NumberTest, EqualNumbersHashAlike) {
    std::unordered_set<Number> numbers{Number(1500, 0), Number(1.5, 1), Number(2, 0)};
    EXPECT_EQ(numbers.size(), 2u);
}

TEST(NumberTest, CastsToBuiltInTypes) {
    EXPECT_EQ(static_cast<double>(Number(1.5, 2)), 1.5e6);
    EXPECT_EQ(static_cast<double>(Number(0.5)), 0.5);
    EXPECT_TRUE(std::isinf(static_cast<double>(Number(1, 200))));
    EXPECT_EQ(static_cast<float>(Number(2.5)), 2.5f);
    EXPECT_EQ(static_cast<int>(Number(-7.9)), -7);
    EXPECT_EQ(static_cast<int>(Number(1, 10)), std::numeric_limits<int>::max());
}

struct TextCase {
    Number number;
    const char* text;
};

class NumberNiceTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberNiceTextTest, ShowsThreeSignificantDigitsAndASuffix) {
    EXPECT_EQ(GetParam().number.ToString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberNiceTextTest,
                         ::testing::Values(TextCase{Number(1234), "1.23K"}, TextCase{Number(999999), "999K"},
                                           TextCase{Number(1, 5), "1aa"}, TextCase{Number(0.5), "0.00"},
                                           TextCase{Number::Zero, "0.00"}, TextCase{Number(1.5), "1.5"},
                                           TextCase{Number(45.6789, 2), "45.6M"},
                                           TextCase{Number(7.891, 5), "7.89aa"},
                                           TextCase{Number(-1234), "-1.23K"}, TextCase{Number(12, 4), "12T"},
                                           TextCase{Number(1, 3), "1B"}));

TEST(NumberTest, NiceTextOfSmallNumbersWithoutTruncationIsThePlainValue) {
    EXPECT_EQ(Number(0.5).ToNiceString(false, "0.00"), "0.5");
    EXPECT_EQ(Number(0.0001234).ToNiceString(false, "0.00"), "0.000123");
    EXPECT_EQ(Number(0.5).ToNiceString(true, "0.0"), "0.0");
}

TEST(NumberTest, PowerNamesCountInBijectiveBaseTwentySix) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, ""},   {1, "K"},   {2, "M"},   {3, "B"},    {4, "T"},     {5, "aa"},
        {6, "ab"}, {30, "az"}, {31, "ba"}, {680, "zz"}, {681, "aaa"}, {-1, ""},
    };
    for (const auto& [power, name] : cases)
        EXPECT_EQ(Number::GetPowerName(power), name) << power;
    EXPECT_EQ(Number::GetPowerName(680), "zz");  // served from the cache the second time
    EXPECT_FALSE(Number::GetPowerName(MaxPower).empty());
}

TEST(NumberTest, SignStringOfZeroIsPlus) {
    EXPECT_EQ(Number::GetSignString(0), "+");
    EXPECT_EQ(Number::GetSignString(-4), "-");
}

struct ScientificCase {
    Number number;
    const char* text;
};

class NumberScientificTest : public ::testing::TestWithParam<ScientificCase> {};

TEST_P(NumberScientificTest, WritesAndReadsTheStoredForm) {
    EXPECT_EQ(GetParam().number.ToScientificNotationString(), GetParam().text);
    Number read = Number::Parse(GetParam().text);
    EXPECT_EQ(read.DecimalValue(), GetParam().number.DecimalValue());
    EXPECT_EQ(read.PowerValue(), GetParam().number.PowerValue());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberScientificTest,
    ::testing::Values(ScientificCase{Number(1.5, 0), "1.5"}, ScientificCase{Number(15, 0), "15"},
                      ScientificCase{Number(1, 2), "1E+6"}, ScientificCase{Number(15, 2), "1.5E+7"},
                      ScientificCase{Number(1.5, -1), "1.5E-3"}, ScientificCase{Number(-2, 1), "-2E+3"},
                      ScientificCase{Number::Zero, "0"}, ScientificCase{Number(123.456, 7), "1.23456E+23"},
                      ScientificCase{Number(999.9999999999999, -4), "9.999999999999999E-10"},
                      ScientificCase{Number(1.1 + 2.2, 0), "3.3000000000000003"},
                      ScientificCase{Number::Infinity, "Infinity"},
                      ScientificCase{Number::NegativeInfinity, "-Infinity"}));

TEST(NumberParseTest, AcceptsEitherCaseOfEAndSplitsTheExponentIntoPowers) {
    ExpectParts(Number::Parse("1.5e+7"), 15, 2);
    ExpectParts(Number::Parse("1.5E-7"), 150, -3);
    ExpectParts(Number::Parse("1.5E7"), 15, 2);
    ExpectParts(Number::Parse(" 2.5 "), 2.5, 0);
    ExpectParts(Number::Parse("1,000"), 1, 1);
    ExpectParts(Number::Parse("12345"), 12.345, 1);
    ExpectParts(Number::Parse("0.000E+5"), 0, 0);
    ExpectParts(Number::Parse("1" + std::string(400, '0')), 10, 133);
}

class NumberParseFailureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NumberParseFailureTest, RaisesTheFormatErrorNamingTextAndCulture) {
    try {
        (void)Number::Parse(GetParam());
        FAIL() << "parsed " << GetParam();
    } catch (const Quorvane::FormatException& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Failed to parse Number: ") + GetParam() +
                                             ", Culture: Invariant Language (Invariant Country)");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberParseFailureTest,
                         ::testing::Values("1.5E", "E5", "", "abc", "1.5E+7E2", "1.5E1.5", "1..5", "--1",
                                           "1.5E+", "1E99999999999999999999"));

TEST(NumberParseTest, ACultureDecidesTheSeparatorsAndBecomesTheThreadsCulture) {
    std::thread([] {
        CultureInfo german("de-DE", "German (Germany)", ",", ".");
        ExpectParts(Number::Parse("1,5E+3", german), 1.5, 1);
        EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
        EXPECT_EQ(Number(1.5, 0).ToString(), "1,5");
        EXPECT_EQ(Number(1.5, 1).ToScientificNotationString(german), "1,5E+3");
        try {
            (void)Number::Parse("x", german);
        } catch (const Quorvane::FormatException& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to parse Number: x, Culture: German (Germany)");
        }
        (void)Number::Parse("1");
        EXPECT_EQ(CultureInfo::CurrentCulture(), CultureInfo::InvariantCulture());
    }).join();
    EXPECT_EQ(CultureInfo::CurrentCulture(), CultureInfo::InvariantCulture());
}

TEST(NumberTest, DebugFormShowsMantissaScaleAndPower) {
    EXPECT_EQ(Number(1.5, -1).ToFullPrecisionString(), "1.5*1000\xCB\x86-1");
    EXPECT_EQ(Number(2.345, 2).ToString("0.00"),
              "2.35*1000\xCB\x86"
              "2");
}

struct Wallet {
    Number coins;
    VELMORA_JSON_RECORD(Wallet, coins)
};

TEST(NumberJsonTest, IsStoredAsItsScientificText) {
    Wallet wallet{Number(15, 2)};
    EXPECT_EQ(Quorvane::Json::Serialize(wallet), R"({"coins":"1.5E+7"})");
    EXPECT_EQ(Quorvane::Json::Deserialize<Wallet>(R"({"coins":"1.5E+7"})").coins, Number(15, 2));
    EXPECT_EQ(Quorvane::Json::Serialize(Wallet{}), "{}");
}

TEST(NumberJsonTest, NullIsZeroAndPlainNumbersAreAccepted) {
    EXPECT_EQ(Quorvane::Json::Deserialize<Wallet>(R"({"coins":null})").coins, Number::Zero);
    EXPECT_EQ(Quorvane::Json::Deserialize<Wallet>(R"({"coins":1500})").coins, Number(1.5, 1));
    EXPECT_EQ(Quorvane::Json::Deserialize<Wallet>(R"({"coins":2.5})").coins, Number(2.5));
    EXPECT_THROW((void)Quorvane::Json::Deserialize<Wallet>(R"({"coins":"lots"})"), Quorvane::FormatException);
    EXPECT_THROW((void)Quorvane::Json::Deserialize<Wallet>(R"({"coins":true})"), Quorvane::FormatException);
}

}  // namespace
