#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/standins/AchievementStandIns.h"

namespace {

class StandInSignIn final : public ISocialAuthProvider {
public:
    bool Authenticated() const override { return state == AuthState::Connected; }
    Engine::Event<AuthState>& OnStateChange() override { return change; }
    AuthState state = AuthState::Disconnected;
    Engine::Event<AuthState> change;
};

TEST(AchievementStandInTest, AchievementsAreReportedOnlyWhileTheSignInIsConnected) {
    StandInSignIn signIn;
    StandIns::SocialAchievementReporter reporter(signIn);
    std::vector<bool> answers;
    reporter.ReportAchievementComplete("a", [&](bool reported) { answers.push_back(reported); });
    // The reporter gets no event for this change, so it has to read the sign-in's state at each
    // report. The third report also shows that an empty callback is accepted.
    signIn.state = AuthState::Connected;
    reporter.ReportAchievementComplete("b", [&](bool reported) { answers.push_back(reported); });
    reporter.ReportAchievementComplete("c", nullptr);
    EXPECT_EQ(reporter.reported, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
