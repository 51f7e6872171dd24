/*
 * Checks that a gradient blends its keys by time and that hexadecimal colour text is either read
 * whole or refused. Both tests walk a table of cases and name the case in a trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ColorUtility.h"
#include "engine/render/Gradient.h"

namespace {

using Engine::Color;

TEST(GradientTest, ColoursBlendBetweenNeighbouringKeysAndHoldOutside) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 0.5f};
    // Keys out of time order are read by their times.
    const Engine::Gradient gradient({{red, 0.2f}, {blue, 1.0f}, {green, 0.6f}});
    struct Case {
        float time;
        Color expected;
    };
    // Time 0.4 is halfway from red at 0.2 to green at 0.6, and 0.9 is (0.9 - 0.6) / (1.0 - 0.6) =
    // 0.75 of the way to blue, which brings alpha to 0.625.
    for (const Case& c : std::vector<Case>{{-1, red},
                                           {0.2f, red},
                                           {0.4f, Color::Lerp(red, green, 0.5f)},
                                           {0.6f, green},
                                           {0.9f, Color::Lerp(green, blue, 0.75f)},
                                           {2, blue}}) {
        SCOPED_TRACE(c.time);
        const Color got = gradient.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
    // A gradient without keys gives white.
    EXPECT_EQ(Engine::Gradient().Evaluate(0.5f), Color::White());
}

TEST(GradientTest, HexadecimalColoursAreReadOrRefused) {
    struct Case {
        std::string text;
        bool read;
        Color expected;
    };
    const Color untouched{0.1f, 0.2f, 0.3f, 0.4f};
    for (const Case& c :
         std::vector<Case>{{"#FF8FA2", true, {1, 0x8F / 255.0f, 0xA2 / 255.0f, 1}},
                           {"#2effFC80", true, {0x2E / 255.0f, 1, 0xFC / 255.0f, 0x80 / 255.0f}},
                           {"FF8FA2", false, untouched},
                           {"#FF8FA", false, untouched},
                           {"#GG0000", false, untouched},
                           {"#FF8FA2A", false, untouched},
                           {"", false, untouched}}) {
        SCOPED_TRACE(c.text);
        // Starts from a colour none of the accepted texts gives, so a refused text that still
        // wrote a channel would show. Five and seven digits are refused; eight carry alpha in the
        // last two.
        Color color = untouched;
        EXPECT_EQ(Engine::ColorUtility::TryParseHtmlString(c.text, color), c.read);
        EXPECT_EQ(color, c.expected);
    }
}

}  // namespace
