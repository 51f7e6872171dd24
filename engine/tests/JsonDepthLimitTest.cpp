/*
 * Measures how deeply JSON texts nest and checks that a text beyond the limit is refused with a
 * FormatException. A table of small texts goes through DepthOf, and a separate test probes Check
 * on both sides of MaxDepth.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonDepthLimit.h"

using Engine::JsonDepthLimit;

namespace {

// Nested(2) gives "[[]]", so the depth of the text equals levels.
std::string Nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

struct DepthCase {
    const char* name;
    std::string text;
    std::size_t depth;
};

class JsonDepthLimitTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepthLimitTest, CountsTheDeepestNestingOutsideStrings) {
    EXPECT_EQ(JsonDepthLimit::DepthOf(GetParam().text), GetParam().depth);
}

// An escaped quote does not end its string, so in EscapedQuote the brackets after it do not count
// and the depth of 3 comes from the object and the two arrays of b. In Unbalanced the closing
// brackets come first and must not take the count below zero, or the two opening ones would not
// reach 2. The names become part of the test names, where gtest allows no spaces.
INSTANTIATE_TEST_SUITE_P(Texts, JsonDepthLimitTest,
                         ::testing::Values(DepthCase{"Scalar", "42", 0},
                                           DepthCase{"Flat", R"({"a":1,"b":[1,2]})", 2},
                                           DepthCase{"BracketsInStrings", R"({"a":"[[[{{{"})", 1},
                                           DepthCase{"EscapedQuote", R"({"a":"\"[[[","b":[[1]]})", 3},
                                           DepthCase{"EscapedBackslash", R"(["\\",[[]]])", 3},
                                           DepthCase{"SiblingsDoNotAdd", "[[[]],[[]],[[]]]", 3},
                                           DepthCase{"Unbalanced", "]]][[", 2},
                                           DepthCase{"Deep", Nested(100000), 100000}),
                         [](const auto& info) { return info.param.name; });

TEST(JsonDepthLimitCheckTest, TheLimitItselfIsAcceptedAndOneMoreRefusedNamingTheText) {
    EXPECT_NO_THROW(JsonDepthLimit::Check(Nested(JsonDepthLimit::MaxDepth), "prefs.json"));
    try {
        JsonDepthLimit::Check(Nested(JsonDepthLimit::MaxDepth + 1), "prefs.json");
        // Reached only if Check returns normally; FAIL then ends the test.
        FAIL() << "a text one level too deep was accepted";
    } catch (const Engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("prefs.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("256"), std::string::npos) << e.what();
    }
}

}  // namespace
