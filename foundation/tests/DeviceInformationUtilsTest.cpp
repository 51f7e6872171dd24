/*
 * Checks that a screen counts as a tablet when its width divided by its height is clearly above
 * 9:16, and checks the tolerance behind that decision.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "foundation/extensions/DeviceInformationUtils.h"

using Quorvane::Utils::DeviceInformationUtils;

namespace {

struct ScreenCase {
    int width;
    int height;
    bool tablet;
};

class DeviceInformationUtilsTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // The resolution is shared engine state, so it is reset after each case.
    void TearDown() override { Engine::Screen::Reset(); }
};

TEST_P(DeviceInformationUtilsTest, ScreensWiderThanNineBySixteenAreTablets) {
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    EXPECT_EQ(DeviceInformationUtils::IsTablet(), GetParam().tablet);
}

// 9:16 is 0.5625. A width of 1090 gives about 0.568, which is still treated as equal, while 1536
// by 2048 gives 0.75.
INSTANTIATE_TEST_SUITE_P(Screens, DeviceInformationUtilsTest,
                         ::testing::Values(ScreenCase{1080, 1920, false},   // exactly 9:16
                                           ScreenCase{1080, 2340, false},   // narrower
                                           ScreenCase{1090, 1920, false},   // within 0.01 of 9:16
                                           ScreenCase{1536, 2048, true},    // 3:4
                                           ScreenCase{1920, 1080, true}));  // landscape

TEST(DeviceInformationUtilsApproximatelyTest, ValuesCloserThanOneHundredthAreApproximatelyEqual) {
    // The difference is 0.0075 here and 0.0125 below, on either side of 0.01.
    EXPECT_TRUE(DeviceInformationUtils::Approximately(0.5625f, 0.57f));
    EXPECT_FALSE(DeviceInformationUtils::Approximately(0.5625f, 0.575f));
}

}  // namespace
