#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "platform/auth/AchievementsScreenSim.h"
#include "platform/auth/PlayGamesSim.h"

namespace {

using Platform::Auth::AchievementsScreenSim;
using Platform::Auth::PlayGamesSim;

class AchievementsScreenSimTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override {
        AchievementsScreenSim::Close();
        Engine::Runtime::Reset();
    }
};

TEST_F(AchievementsScreenSimTest, TheServiceOpensItsScreenOnlySignedInAndListsWhatWasReported) {
    PlayGamesSim games("");
    EXPECT_FALSE(games.ShowAchievementsUI()) << "signed out";
    EXPECT_FALSE(AchievementsScreenSim::IsOpen());

    games.Authenticate(0, [](PlayGamesSim::Status) {});
    games.WaitIdle();
    ASSERT_TRUE(games.IsAuthenticated());
    ASSERT_TRUE(games.ShowAchievementsUI());
    EXPECT_EQ(AchievementsScreenSim::Lines(),
              (std::vector<std::string>{"Achievements", "No achievements yet"}));

    games.ReportProgress("first_stage", 100, nullptr);
    games.ReportProgress("ten_guests", 42.7, nullptr);
    games.WaitIdle();
    ASSERT_TRUE(games.ShowAchievementsUI());
    EXPECT_EQ(AchievementsScreenSim::Lines(),
              (std::vector<std::string>{"Achievements", "first_stage  100%", "ten_guests  42%"}));
    AchievementsScreenSim::Close();
    EXPECT_FALSE(AchievementsScreenSim::IsOpen());
    EXPECT_TRUE(AchievementsScreenSim::Lines().empty());

    const auto journal = games.Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ShowAchievementsUI refused"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ShowAchievementsUI"), 2);
}

}  // namespace
