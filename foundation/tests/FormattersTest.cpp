/*
 * Checks the texts made for numbers, byte sizes and durations, and the numeric helpers. Most tests
 * are tables whose entries hold a callable, so that the call runs inside the test, after its
 * culture or formatter is in place. Number cases run twice, once under the current culture and
 * once under a German one. Duration cases first use fixed unit texts and later the texts of an
 * installed localization package. Culture, resource root and package are shared state, so the
 * order of setting them and formatting matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestSupport.h"
#include "foundation/core/Exceptions.h"
#include "foundation/formatters/BaseTimeFormatter.h"
#include "foundation/formatters/ByteFormatter.h"
#include "foundation/formatters/DefaultTimeLocalizer.h"
#include "foundation/formatters/FormattableTimeUnitExtensions.h"
#include "foundation/formatters/Mathp.h"
#include "foundation/formatters/NumberFormatter.h"
#include "foundation/formatters/TimeFormatter.h"
#include "foundation/formatters/TimeLocalizer.h"
#include "foundation/numbers/CultureInfo.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"

namespace {

using namespace std::chrono_literals;
using Quorvane::CultureInfo;
using Quorvane::Formatters::BaseTimeFormatter;
using Quorvane::Formatters::ByteFormatter;
using Quorvane::Formatters::NumberFormatter;
using Quorvane::Formatters::TimeFormatter;
using Unit = TimeFormatterUnit;

// The last two arguments are the decimal and the group separator, so 1234.5 reads "1.234,5". The
// static local is built once and outlives the tests that refer to it.
const CultureInfo& German() {
    static const CultureInfo culture("de-DE", "German (Germany)", ",", ".");
    return culture;
}

/// Makes a culture current for the test and restores the previous one.
class CultureScope {
public:
    explicit CultureScope(const CultureInfo& culture) : previous(CultureInfo::CurrentCulture()) {
        CultureInfo::SetCurrentCulture(culture);
    }
    ~CultureScope() { CultureInfo::SetCurrentCulture(previous); }

private:
    // Held by value, so that setting another culture cannot change what is restored.
    CultureInfo previous;
};

using Testing::LogCapture;

// ----- Number texts -----

struct NumberCase {
    const char* description;
    // A callable rather than a finished text, because the same call is made under two cultures.
    std::function<std::string()> format;
    const char* invariant;
    const char* german;
};

class NumberFormatterTest : public ::testing::TestWithParam<NumberCase> {};

// The first comparison expects the current culture to format like the invariant one, so a test
// that changes the culture must restore it.
TEST_P(NumberFormatterTest, GivesTheTextOfEachCultureExpected) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(c.format(), c.invariant) << c.description;
    CultureScope german(German());
    EXPECT_EQ(c.format(), c.german) << c.description << " (German culture)";
}

// Spaced thousands use a space in both cultures, while percentages, multipliers and sizes follow
// the culture's separators. Percent inputs are fractions: 12.345 becomes 1,234.5%, and the inverse
// of 0.25 is 75.0. Sizes divide by 1024 but move to the next unit from 1000 on, so 1000 bytes read
// 0.98 KB. The largest 64-bit count is about 2 to the power of 64, or 16,384 PB, and stays in PB
// because no larger unit follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatterTest,
    ::testing::Values(
        NumberCase{"zero", [] { return NumberFormatter::ToSpacedThousandString(0); }, "0", "0"},
        NumberCase{"one thousand", [] { return NumberFormatter::ToSpacedThousandString(1000); }, "1 000",
                   "1 000"},
        NumberCase{"millions", [] { return NumberFormatter::ToSpacedThousandString(1234567); }, "1 234 567",
                   "1 234 567"},
        NumberCase{"negative", [] { return NumberFormatter::ToSpacedThousandString(-1234); }, "-1 234",
                   "-1 234"},
        NumberCase{"smallest int", [] { return NumberFormatter::ToSpacedThousandString(INT32_MIN); },
                   "-2 147 483 648", "-2 147 483 648"},
        NumberCase{"largest unsigned 64-bit, every digit exact",
                   [] { return NumberFormatter::ToSpacedThousandString(UINT64_MAX); },
                   "18 446 744 073 709 551 615", "18 446 744 073 709 551 615"},
        NumberCase{"quarter as percent", [] { return NumberFormatter::ToPercentString(0.25f, true, 0); },
                   "25%", "25%"},
        NumberCase{"inverse percent with a decimal",
                   [] { return NumberFormatter::ToInversePercentString(0.25f, false, 1); }, "75.0", "75,0"},
        NumberCase{"grouped percent", [] { return NumberFormatter::ToPercentString(12.345f, true, 1); },
                   "1,234.5%", "1.234,5%"},
        NumberCase{"positive percent", [] { return NumberFormatter::ToPositivePercentString(0.1f, true, 1); },
                   "+10.0%", "+10,0%"},
        NumberCase{"negative percent of the value as given",
                   [] { return NumberFormatter::ToNegativePercentString(0.05f, true, 0); }, "-5%", "-5%"},
        NumberCase{"multiplier", [] { return NumberFormatter::ToMultiplierString(1.5f, 2); }, "1.50x",
                   "1,50x"},
        NumberCase{"whole multiplier", [] { return NumberFormatter::ToMultiplierString(2.0f, 0); }, "2x",
                   "2x"},
        NumberCase{"bytes", [] { return ByteFormatter::Format(512, 2); }, "512.00 bytes", "512,00 bytes"},
        NumberCase{"1000 bytes already count as kilobytes", [] { return ByteFormatter::Format(1000, 2); },
                   "0.98 KB", "0,98 KB"},
        NumberCase{"rounding decides the threshold", [] { return ByteFormatter::Format(1023, 0); }, "1 KB",
                   "1 KB"},
        NumberCase{"kilobytes", [] { return ByteFormatter::Format(1536, 2); }, "1.50 KB", "1,50 KB"},
        NumberCase{"megabytes", [] { return ByteFormatter::Format(1048576, 1); }, "1.0 MB", "1,0 MB"},
        NumberCase{"past 1000 PB the size stays in PB", [] { return ByteFormatter::Format(UINT64_MAX, 2); },
                   "16,384.00 PB", "16.384,00 PB"}));

// Zero has no sign, so the result is empty rather than a plus. The fraction 0.5 must not be cut to
// 0 before the comparison.
TEST(NumberFormatterSignTest, SignsFollowTheComparisonWithZero) {
    EXPECT_EQ(NumberFormatter::ToSign(5), "+");
    EXPECT_EQ(NumberFormatter::ToSign(-3), "-");
    EXPECT_EQ(NumberFormatter::ToSign(0), "");
    EXPECT_EQ(NumberFormatter::ToSign(0.5), "+");
}

TEST(ByteFormatterTest, ADecimalCountOutsideZeroToFifteenIsRefused) {
    // -1 and 16 are the nearest values outside the accepted range on either side.
    EXPECT_THROW(ByteFormatter::Format(10, -1), Quorvane::ArgumentOutOfRangeException);
    EXPECT_THROW(ByteFormatter::Format(10, 16), Quorvane::ArgumentOutOfRangeException);
}

// ----- Durations -----

struct TimeCase {
    const char* description;
    // Takes the formatter as an argument because the cases are created before any fixture exists.
    std::function<std::string(const BaseTimeFormatter&)> format;
    const char* expected;
};

class BaseTimeFormatterTest : public ::testing::TestWithParam<TimeCase> {
protected:
    TimeLocalizer units{"d", "h", "m", "s"};
    BaseTimeFormatter formatter{units};
};

TEST_P(BaseTimeFormatterTest, FormatsTheDuration) {
    EXPECT_EQ(GetParam().format(formatter), GetParam().expected) << GetParam().description;
}

// 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and 3725 seconds are 1 hour, 2 minutes
// and 5 seconds. Format shows the largest reached unit and the next one, padded to two digits. A
// unit that is not allowed folds into the smaller one: without days, 90061 seconds read "25h 01m".
// Minutes are the lowest leading unit, so 5 seconds read "0m 05s", and 125 seconds with only hours
// allowed still read "2m". Rounding comes first: 59.9996 seconds become 60.000 and read "1m 00s".
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseTimeFormatterTest,
    ::testing::Values(
        TimeCase{"days and hours", [](auto& f) { return f.Format(90061.0, Unit::All); }, "1d 01h"},
        TimeCase{"hours and minutes", [](auto& f) { return f.Format(3725.0, Unit::All); }, "1h 02m"},
        TimeCase{"minutes and seconds", [](auto& f) { return f.Format(5.0, Unit::All); }, "0m 05s"},
        TimeCase{"just under a minute", [](auto& f) { return f.Format(59.0, Unit::All); }, "0m 59s"},
        TimeCase{"nothing", [](auto& f) { return f.Format(0.0, Unit::All); }, "0m 00s"},
        TimeCase{"hours only", [](auto& f) { return f.Format(3600.0, Unit::Hours); }, "1h"},
        TimeCase{"days without hours", [](auto& f) { return f.Format(90061.0, Unit::Days); }, "1d"},
        TimeCase{"days not allowed fold into hours",
                 [](auto& f) { return f.Format(90061.0, Unit::Hours | Unit::Minutes); }, "25h 01m"},
        TimeCase{"hours not allowed fold into minutes",
                 [](auto& f) { return f.Format(3725.0, Unit::Seconds); }, "62m 05s"},
        TimeCase{"without seconds the minutes stand alone",
                 [](auto& f) { return f.Format(125.0, Unit::Hours); }, "2m"},
        TimeCase{"seconds round to whole milliseconds", [](auto& f) { return f.Format(59.9996, Unit::All); },
                 "1m 00s"},
        TimeCase{"a time span", [](auto& f) { return f.Format(BaseTimeFormatter::TimeSpan(26h), Unit::All); },
                 "1d 02h"},
        TimeCase{"a single unit rounds down", [](auto& f) { return f.FormatSingleUnit(90.0, Unit::Minutes); },
                 "1m"},
        TimeCase{"a single unit counts the whole total",
                 [](auto& f) { return f.FormatSingleUnit(90061.0, Unit::Hours); }, "25h"},
        TimeCase{"no single unit for a combination",
                 [](auto& f) { return f.FormatSingleUnit(90.0, Unit::Minutes | Unit::Seconds); }, ""},
        TimeCase{"largest unit: days", [](auto& f) { return f.FormatSingleUnit(90061.0); }, "1d"},
        TimeCase{"largest unit: hours", [](auto& f) { return f.FormatSingleUnit(3725.0); }, "1h"},
        TimeCase{"largest unit: minutes below the hour", [](auto& f) { return f.FormatSingleUnit(125.0); },
                 "2m"},
        TimeCase{"largest unit: seconds", [](auto& f) { return f.FormatSingleUnit(42.0); }, "42s"},
        TimeCase{"largest unit of nothing", [](auto& f) { return f.FormatSingleUnit(0.0); }, "0s"}));

// The placeholder numbers are tied to the units, 0 for days up to 3 for seconds, whatever the
// position in the text. That is why the minutes format starts with {2}. D2 pads to two digits,
// which turns 1 hour after a day into "01h".
TEST(BaseTimeFormatterBuildTest, BuildsTheSevenFormatsFromTheUnitTexts) {
    BaseTimeFormatter formatter(TimeLocalizer("d", "h", "m", "s"));
    EXPECT_EQ(formatter.TimeFormatDays, "{0}d {1:D2}h");
    EXPECT_EQ(formatter.TimeFormatHour, "{1}h {2:D2}m");
    EXPECT_EQ(formatter.TimeFormatMinutes, "{2}m {3:D2}s");
    EXPECT_EQ(formatter.TimeFormatDaysOnly, "{0}d");
    EXPECT_EQ(formatter.TimeFormatHourOnly, "{1}h");
    EXPECT_EQ(formatter.TimeFormatMinutesOnly, "{2}m");
    EXPECT_EQ(formatter.TimeFormatSecondsOnly, "{3}s");
}

// Unit texts are data, yet they end up in a format string where braces have a meaning. Without
// escaping, "{d}" would be read as a placeholder and "h}" as an unbalanced brace.
TEST(BaseTimeFormatterBuildTest, UnitTextsWithBracesAreShownAsTheyAre) {
    BaseTimeFormatter formatter(TimeLocalizer("{d}", "h}", "{m", "s"));
    EXPECT_EQ(formatter.Format(90061.0, Unit::All), "1{d} 01h}");
    EXPECT_EQ(formatter.Format(61.0, Unit::All), "1{m 01s");
}

// A duration that is too long does not throw: the caller gets the text "Infinity" and the problem
// goes to the log as an exception entry. Finite values that are too large and real infinity are
// treated alike.
TEST(BaseTimeFormatterBuildTest, ADurationBeyondTheLargestSpanLogsAndGivesInfinity) {
    BaseTimeFormatter formatter(TimeLocalizer("d", "h", "m", "s"));
    LogCapture log;
    EXPECT_EQ(formatter.Format(1e12, Unit::All), "Infinity");
    EXPECT_EQ(formatter.Format(std::numeric_limits<double>::infinity(), Unit::All), "Infinity");
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Unable to format infinity timespan!"));
}

// Unlike a huge positive duration, these two do throw. NaN compares false with every limit, so
// range comparisons alone would not catch it, and it has its own exception type.
TEST(BaseTimeFormatterBuildTest, NotANumberAndHugeNegativeDurationsAreRefused) {
    BaseTimeFormatter formatter(TimeLocalizer("d", "h", "m", "s"));
    EXPECT_THROW(formatter.Format(std::nan(""), Unit::All), Quorvane::ArgumentException);
    EXPECT_THROW(formatter.Format(-1e12, Unit::All), Quorvane::ArgumentOutOfRangeException);
}

// Contains asks whether the two sets share at least one unit, not whether the first covers the
// second.
TEST(FormattableTimeUnitExtensionsTest, AllContainsEveryUnitButNotNone) {
    using Ext = FormattableTimeUnitExtensions;
    for (Unit unit : {Unit::Seconds, Unit::Minutes, Unit::Hours, Unit::Days})
        EXPECT_TRUE(Ext::Contains(Unit::All, unit));
    // None has no unit to share, so it is not contained even in All.
    EXPECT_FALSE(Ext::Contains(Unit::All, Unit::None));
    EXPECT_FALSE(Ext::Contains(Unit::Hours, Unit::Minutes | Unit::Seconds));
    // Seconds is common to both sides, which is enough although Minutes is missing on the left.
    EXPECT_TRUE(Ext::Contains(Unit::Hours | Unit::Seconds, Unit::Minutes | Unit::Seconds));
}

/// The game's own term tables, in English and German.
class TimeFormatterLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The term tables are loaded from the resource root, so it is set before the package is
        // created.
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        auto package = std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
        // The plain pointer must be taken before the move, which leaves package empty. The object
        // itself stays at the same address.
        localization = package.get();
        Platform::LocalizationPackage::Install(std::move(package));
    }
    // Removes the package, so that tests outside this fixture do not run with its language.
    void TearDown() override { Platform::LocalizationPackage::Install(nullptr); }

    // Does not own the object. It may be used only while the package is installed, that is between
    // SetUp and TearDown.
    Platform::Localization* localization = nullptr;
};

struct LanguageCase {
    const char* language;
    const char* daysAndHours;
    const char* hoursAndMinutes;
    const char* minutesAndSeconds;
    const char* singleMinute;
    const char* seconds;
};

// English comes first and again after German. The second round fails if the static formatter holds
// on to the unit texts of an earlier language.
TEST_F(TimeFormatterLanguageTest, UnitTextsFollowTheLanguageAndStayOnOneLine) {
    const LanguageCase cases[] = {
        {"en", "1d 01h", "1h 02m", "0m 05s", "1m", "42s"},
        {"de", "1T 01Std", "1Std 02Min", "0Min 05Sek", "1Min", "42Sek"},
        {"en", "1d 01h", "1h 02m", "0m 05s", "1m", "42s"},
    };
    // The nobr tags around the whole text keep a line break from falling between the two units.
    // They belong to the result itself, so they are part of each comparison.
    auto line = [](const std::string& text) { return "<nobr>" + text + "</nobr>"; };
    for (const auto& c : cases) {
        // Stops the test if the language cannot be set, since the comparisons below would then
        // check the wrong texts.
        ASSERT_TRUE(localization->SetCurrentLanguage(c.language));
        SCOPED_TRACE(c.language);
        EXPECT_EQ(TimeFormatter::Format(90061.0, Unit::All), line(c.daysAndHours));
        // The spans go through their own overloads and must give the same texts as plain seconds
        // would.
        EXPECT_EQ(TimeFormatter::Format(BaseTimeFormatter::TimeSpan(3725s), Unit::All),
                  line(c.hoursAndMinutes));
        EXPECT_EQ(TimeFormatter::Format(5.0, Unit::All), line(c.minutesAndSeconds));
        EXPECT_EQ(TimeFormatter::FormatSingleUnit(90.0, Unit::Minutes), line(c.singleMinute));
        EXPECT_EQ(TimeFormatter::FormatSingleUnit(BaseTimeFormatter::TimeSpan(42s)), line(c.seconds));
    }
}

// The unit texts are read when the localizer is constructed. The German one still answers "T"
// after the switch to English, while a new one reads "d". Code that keeps a localizer must build a
// new one after a language change.
TEST_F(TimeFormatterLanguageTest, TheDefaultLocalizerKeepsTheTextsOfItsLanguage) {
    ASSERT_TRUE(localization->SetCurrentLanguage("de"));
    DefaultTimeLocalizer german;
    ASSERT_TRUE(localization->SetCurrentLanguage("en"));

    EXPECT_EQ(german.Days(), "T");
    EXPECT_EQ(german.Hours(), "Std");
    EXPECT_EQ(german.Minutes(), "Min");
    EXPECT_EQ(german.Seconds(), "Sek");
    EXPECT_EQ(DefaultTimeLocalizer().Days(), "d");
}

// ----- Numeric helpers -----

struct IntCase {
    const char* description;
    // Wraps the whole call, so one table can cover helpers with different parameters.
    std::function<int()> compute;
    int expected;
};

class MathpIntegerTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(MathpIntegerTest, Computes) {
    EXPECT_EQ(GetParam().compute(), GetParam().expected) << GetParam().description;
}

// A multiple stays as it is, so 15 remains 15, and 0 stays 0. The upward helpers never go below
// one multiple for negative input: -7 gives 5 and -3 with a multiple of 4 gives 4, not 0. Halves
// round up, so 15 to the nearest 10 is 20. Leading digits ignore the sign, as -987 gives 9, and a
// number shorter than the requested count comes back whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathpIntegerTest,
    ::testing::Values(
        IntCase{"ceil 12 to 5", [] { return Mathp::CeilToMultipleOf5(12); }, 15},
        IntCase{"ceil 15 to 5", [] { return Mathp::CeilToMultipleOf5(15); }, 15},
        IntCase{"ceil 1 to 5", [] { return Mathp::CeilToMultipleOf5(1); }, 5},
        IntCase{"ceil 0 to 5", [] { return Mathp::CeilToMultipleOf5(0); }, 0},
        IntCase{"ceil a negative to 5", [] { return Mathp::CeilToMultipleOf5(-7); }, 5},
        IntCase{"ceil a float to 5", [] { return Mathp::CeilToMultipleOf5(15.2f); }, 20},
        IntCase{"ceil 11 to 4", [] { return Mathp::CeilToNearestMultiple(11, 4); }, 12},
        IntCase{"ceil below the multiple", [] { return Mathp::CeilToNearestMultiple(-3, 4); }, 4},
        IntCase{"floor 14 to 5", [] { return Mathp::FloorToNearestMultiple(14, 5); }, 10},
        IntCase{"floor below the multiple", [] { return Mathp::FloorToNearestMultiple(4, 5); }, 0},
        IntCase{"nearest 12 to 5", [] { return Mathp::ToNearestMultiple(12, 5); }, 10},
        IntCase{"nearest 13 to 5", [] { return Mathp::ToNearestMultiple(13, 5); }, 15},
        IntCase{"halves go up", [] { return Mathp::ToNearestMultiple(15, 10); }, 20},
        IntCase{"nearest below the multiple", [] { return Mathp::ToNearestMultiple(3, 5); }, 5},
        IntCase{"nearest of 0", [] { return Mathp::ToNearestMultiple(0, 5); }, 0},
        IntCase{"first two digits", [] { return Mathp::GetFirstDigits(12345, 2); }, 12},
        IntCase{"more digits than the number", [] { return Mathp::GetFirstDigits(45, 3); }, 45},
        IntCase{"first digit of a negative", [] { return Mathp::GetFirstDigits(-987, 1); }, 9},
        IntCase{"a power of ten", [] { return Mathp::GetFirstDigits(1000, 2); }, 10},
        IntCase{"first digits of 0", [] { return Mathp::GetFirstDigits(0, 3); }, 0}));

TEST(MathpTest, ResultsBeyondTheIntRangeAndDivisionsByZeroAreRefused) {
    // The next multiple of 5 above 2147483647 is 2147483650, which does not fit an int.
    EXPECT_THROW(Mathp::CeilToMultipleOf5(INT32_MAX), Quorvane::ArgumentOutOfRangeException);
    EXPECT_THROW(Mathp::CeilToNearestMultiple(7, 0), Quorvane::ArgumentOutOfRangeException);
    EXPECT_THROW(Mathp::FloorToNearestMultiple(7, 0), Quorvane::ArgumentOutOfRangeException);
    // This is the largest multiple of 5 in the int range, so it needs no rounding and must not be
    // refused. A detour through float would lose its last digits.
    EXPECT_EQ(Mathp::CeilToMultipleOf5(2147483645), 2147483645);
    // NaN gives 0 here rather than an error.
    EXPECT_EQ(Mathp::CeilToMultipleOf5(std::nanf("")), 0);
}

// Multipliers are added, not multiplied, and a value of 1 counts as no multiplier. So 1.5, 1 and 2
// give 3.5, the same as without the 1. If nothing remains to add, the result is 1 and not 0, so
// that applying it changes nothing.
TEST(MathpTest, MultipliersCombineWithOneAsTheNeutralValue) {
    EXPECT_FLOAT_EQ(Mathp::SumMultipliers({}), 1.0f);
    EXPECT_FLOAT_EQ(Mathp::SumMultipliers({1.0f, 1.0f}), 1.0f);
    EXPECT_FLOAT_EQ(Mathp::SumMultipliers({2.0f}), 2.0f);
    EXPECT_FLOAT_EQ(Mathp::SumMultipliers(1.5f, 2.0f), 3.5f);
    EXPECT_FLOAT_EQ(Mathp::SumMultipliers(1.5f, 1.0f, 2.0f), 3.5f);
    EXPECT_FLOAT_EQ(Mathp::SumMultipliers(2.0f, 3.0f, 4.0f), 9.0f);
}

// The range includes -180 but not 180, so each direction has exactly one value: 190 becomes 190 -
// 360 = -170, and 180 itself becomes -180.
TEST(MathpTest, AnglesWrapIntoTheHalfOpenRangeAroundZero) {
    EXPECT_FLOAT_EQ(Mathp::WrapAngle180(190.0f), -170.0f);
    EXPECT_FLOAT_EQ(Mathp::WrapAngle180(-190.0f), 170.0f);
    EXPECT_FLOAT_EQ(Mathp::WrapAngle180(180.0f), -180.0f);
    EXPECT_FLOAT_EQ(Mathp::WrapAngle180(45.0f), 45.0f);
}

// The accepted values are those with at most one bit set. That includes 0, and the smallest int,
// whose only set bit is the sign bit. Callers that need a positive power must check for it
// themselves.
TEST(MathpTest, PowersOfTwoIncludeZeroAndTheSmallestInt) {
    EXPECT_TRUE(Mathp::IsPowerOfTwo(0));
    EXPECT_TRUE(Mathp::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathp::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathp::IsPowerOfTwo(6));
    EXPECT_TRUE(Mathp::IsPowerOfTwo(INT32_MIN));
}

TEST(MathpTest, InverseLerpIsZeroForAnEmptyRangeAndClampsUnlessAskedNotTo) {
    // Both ends are equal, so the usual division would be by zero. The result is defined as 0
    // instead.
    EXPECT_DOUBLE_EQ(Mathp::InverseLerp(2, 2, 5), 0);
    EXPECT_DOUBLE_EQ(Mathp::InverseLerp(0, 10, 2.5), 0.25);
    EXPECT_DOUBLE_EQ(Mathp::InverseLerp(0, 10, 15), 1);
    // A descending range is allowed: (15 - 10) / (0 - 10) is -0.5, which is clamped to 0.
    EXPECT_DOUBLE_EQ(Mathp::InverseLerp(10, 0, 15), 0);
    EXPECT_FLOAT_EQ(Mathp::InverseLerpUnclamped(0, 10, 15), 1.5f);
    // The unclamped version handles an empty range the same way, giving 0 and not infinity.
    EXPECT_FLOAT_EQ(Mathp::InverseLerpUnclamped(3, 3, 15), 0);
    EXPECT_DOUBLE_EQ(Mathp::Clamp(5, 0, 3), 3);
    EXPECT_DOUBLE_EQ(Mathp::Clamp01(-0.5), 0);
}

TEST(MathpTest, TimeSpanHelpers) {
    using Span = Mathp::TimeSpan;
    EXPECT_EQ(Mathp::Min(Span(5s), Span(3s)), Span(3s));
    EXPECT_EQ(Mathp::Max(Span(5s), Span(3s)), Span(5s));
    // The sign is dropped and the length kept, so both directions of 5 seconds compare equal.
    EXPECT_EQ(Mathp::Abs(Span(-5s)), Span(5s));
    EXPECT_EQ(Mathp::Abs(Span(5s)), Span(5s));
}

}  // namespace
