/*
 * Checks that integers convert to enums by the range of the underlying type alone, whether or not
 * a member has that value.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/json/EnumConverter.h"

namespace {

enum class Small : std::int8_t { A = 1 };
enum class Unsigned : std::uint16_t { A = 0 };
enum Plain { First, Second };

TEST(EnumConverterTest, PassesAnyValueOfTheUnderlyingType) {
    EXPECT_EQ(EnumConverter<Small>::Convert(1), Small::A);
    // No member is named for -128, but it is the lowest std::int8_t value and must pass.
    EXPECT_EQ(static_cast<int>(EnumConverter<Small>::Convert(-128)), -128);
    EXPECT_EQ(static_cast<int>(EnumConverter<Unsigned>::ConvertLong(65535)), 65535);
    EXPECT_EQ(EnumConverter<Plain>::ConvertLong(1), Second);
}

TEST(EnumConverterTest, RejectsValuesThatOverflowTheUnderlyingType) {
    EXPECT_THROW(EnumConverter<Small>::Convert(128), Quorvane::ArgumentOutOfRangeException);
    EXPECT_THROW(EnumConverter<Unsigned>::Convert(-1), Quorvane::ArgumentOutOfRangeException);
    // The value needs more than 32 bits, so truncating it would silently give 0, which is First.
    EXPECT_THROW(EnumConverter<Plain>::ConvertLong(1LL << 40), Quorvane::ArgumentOutOfRangeException);
}

}  // namespace
