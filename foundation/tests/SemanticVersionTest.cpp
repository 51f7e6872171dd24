/*
 * Checks parsing, ordering, text, hashing and JSON form of a version made of three integers. Two
 * parameterised suites cover text that must parse and text that must raise a format error, and the
 * later tests build on that same parsing for comparison and JSON reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "foundation/json/Json.h"
#include "foundation/json/SemanticVersion.h"

namespace {

namespace Json = Quorvane::Json;

struct ParseCase {
    const char* text;
    SemanticVersion expected;
};

class SemanticVersionParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SemanticVersionParseTest, ReadsThreeIntegerParts) {
    EXPECT_EQ(SemanticVersion(GetParam().text), GetParam().expected) << GetParam().text;
}

// Empty text means version zero. Whatever follows the third part is ignored, even when it is no
// number, as in "1.2.3.x". Blanks around a part and a leading sign are accepted, and 2147483647 is
// the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cases, SemanticVersionParseTest,
                         ::testing::Values(ParseCase{"1.2.3", {1, 2, 3}}, ParseCase{"", {0, 0, 0}},
                                           ParseCase{"1.2.3.4", {1, 2, 3}}, ParseCase{" 1 .+2. 3", {1, 2, 3}},
                                           ParseCase{"-1.0.0", {-1, 0, 0}}, ParseCase{"1.2.3.x", {1, 2, 3}},
                                           ParseCase{"2147483647.0.0", {2147483647, 0, 0}}));

class SemanticVersionInvalidTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SemanticVersionInvalidTest, RaisesTheFormatErrorWithTheText) {
    try {
        SemanticVersion version(GetParam());
        FAIL() << "parsed " << GetParam();
    } catch (const Quorvane::FormatException& e) {
        // The message is compared whole, so the rejected text has to follow the prefix unchanged.
        EXPECT_EQ(std::string(e.what()), std::string("Invalid version format. ") + GetParam());
    }
}

// A missing, empty or blank part among the first three is an error, and so is a part with trailing
// letters. "1.2.3a" fails where "1.2.3.x" passes, because the letter belongs to the third part.
// 2147483648 is one past the int range.
INSTANTIATE_TEST_SUITE_P(Cases, SemanticVersionInvalidTest,
                         ::testing::Values("1.2", "1", "1.2.", "1..3", "a.b.c", "1.2.3a", "2147483648.0.0",
                                           "1.2. "));

TEST(SemanticVersionTest, ComparesPartByPartAsIntegers) {
    // Compared as text, "1.10.0" would sort before "1.9.9"; as integers, 10 is greater than 9.
    EXPECT_GT(SemanticVersion(1, 10, 0), SemanticVersion(1, 9, 9));
    EXPECT_LT(SemanticVersion(1, 2, 3), SemanticVersion(2, 0, 0));
    EXPECT_LT(SemanticVersion(1, 2, 3), SemanticVersion(1, 2, 4));
    EXPECT_EQ(SemanticVersion(1, 2, 3).CompareTo(SemanticVersion("1.2.3")), 0);
    EXPECT_NE(SemanticVersion(1, 2, 3), SemanticVersion(3, 2, 1));
    EXPECT_EQ(SemanticVersion::ZeroVersion, SemanticVersion());
}

TEST(SemanticVersionTest, TextJoinsThePartsWithDots) {
    EXPECT_EQ(SemanticVersion(1, 10, 0).ToString(), "1.10.0");
    EXPECT_EQ(SemanticVersion::ZeroVersion.ToString(), "0.0.0");
}

TEST(SemanticVersionTest, EqualVersionsHashAlike) {
    // The set merges the two only if both the hash and the equality agree, whichever constructor
    // made the version.
    std::unordered_set<SemanticVersion> versions{SemanticVersion(1, 2, 3), SemanticVersion("1.2.3")};
    EXPECT_EQ(versions.size(), 1u);
}

struct Build {
    SemanticVersion version;
    VELMORA_JSON_RECORD(Build, version)
};

TEST(SemanticVersionJsonTest, IsStoredAsItsText) {
    EXPECT_EQ(Json::Serialize(Build{SemanticVersion(2, 0, 1)}), R"({"version":"2.0.1"})");
    // A version still at its default of zero is left out of the output.
    EXPECT_EQ(Json::Serialize(Build{}), "{}");
    EXPECT_EQ(Json::Deserialize<Build>(R"({"version":"2.0.1"})").version, SemanticVersion(2, 0, 1));
}

TEST(SemanticVersionJsonTest, NullReadsAsZeroAndOtherKindsAreInvalidCasts) {
    EXPECT_EQ(Json::Deserialize<Build>(R"({"version":null})").version, SemanticVersion::ZeroVersion);
    // A number is the wrong kind of JSON value and fails as a cast. The next line has the right
    // kind, a string, and fails in the version parser instead.
    EXPECT_THROW((void)Json::Deserialize<Build>(R"({"version":123})"), Quorvane::InvalidCastException);
    EXPECT_THROW((void)Json::Deserialize<Build>(R"({"version":"1.2"})"), Quorvane::FormatException);
}

}  // namespace
