// The result popup's fill, statuses, description, skip and buttons, from its template.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/tests/StageScreensTestSupport.h"
#include "ui/controls/ButtonBehaviourUI.h"

namespace {

using StageScreensTesting::StageScreensTest;

/// The popup shown for a stage's result, with what it raised and when.
class StageResultPopupTest : public StageScreensTest {
protected:
    // Each call adds the test's handlers again, so a test that shows the popup twice and compares
    // what was reached must clear them in between.
    void ShowResult(std::vector<int> goals, int finalGoal,
                    StageGoalType type = StageGoalType::ServeCustomer) {
        results->SetGoalType(type);
        results->SetFinalGoal(finalGoal);
        results->SetGoals(goals);
        results->Show();
        // Comes after Show so that the popup's own handler for a reached star runs first.
        // LastReachedStatus then already names the new status when the test's handler reads it.
        Listen();
    }
    /// Follows the popup's events and stars (after the popup, which listens while shown).
    void Listen() {
        results->OnAdvanceToNextStatus().Add([this] { ++advances; });
        results->OnGoalFillEnded().Add([this] { endedAt = Engine::Time::time(); });
        results->GoalFillBar()->OnGoalReached().Add([this](int index) {
            reached.push_back(index);
            statuses.push_back(Name(results->LastReachedStatus()));
        });
    }
    /// Steps until the fill has started (the fade-in's end) and notes when.
    void StepToFill() {
        // The second condition ends the loop when a fill starts and ends within one step, which
        // would otherwise never be seen as filling. It also means endedAt must be negative on
        // entry, or nothing is stepped at all.
        while (!results->IsFillingResultBar() && endedAt < 0)
            Step();
        // Filling is noticed only after the step in which it began, so that frame's delta is taken
        // off to get the time before it.
        fillStart = Engine::Time::time() - Engine::Time::deltaTime();
    }
    void StepToEnd() {
        // Stops after 600 frames, ten seconds at 60 a second, so a fill that never ends leaves
        // endedAt at -1 instead of hanging the test.
        for (int frame = 0; frame < 60 * 10 && endedAt < 0; ++frame)
            Step();
    }
    std::string Name(const StageResultStatus* status) const {
        const StageResultPopup::Parts& p = results->Panels();
        // Statuses are told apart by address, so the pointer must come from this popup's own
        // panels. Anything else, null included, reads as none.
        if (status == &p.failed)
            return "failed";
        if (status == &p.nice)
            return "nice";
        if (status == &p.great)
            return "great";
        if (status == &p.wonderful)
            return "wonderful";
        return "none";
    }
    /// The panel whose title shows.
    std::string Shown() const {
        const StageResultPopup::Parts& p = results->Panels();
        std::string shown;
        for (const StageResultStatus* status : {&p.failed, &p.nice, &p.great, &p.wonderful})
            if (status->title->IsActiveAndEnabled())
                shown += (shown.empty() ? "" : "+") + Name(status);
        // Several titles showing at once are joined, as in nice+great, which matches no expected
        // name, so a panel left on by mistake fails the comparison.
        return shown.empty() ? "none" : shown;
    }
    std::string Description(const char* status) const {
        const StageResultPopup::Parts& p = results->Panels();
        // A name other than the first three falls through to the last panel, so a misspelt one
        // reads the text of wonderful.
        const StageResultStatus& panel = std::string(status) == "failed"  ? p.failed
                                         : std::string(status) == "nice"  ? p.nice
                                         : std::string(status) == "great" ? p.great
                                                                          : p.wonderful;
        return panel.description->GetText();
    }

    std::vector<int> reached;
    std::vector<std::string> statuses;
    int advances = 0;
    float fillStart = -1;
    // Negative until the fill ends. The stepping helpers use it as their stop condition, so a test
    // that runs a second fill sets it back to -1.
    float endedAt = -1;
};

struct FillCase {
    const char* name;
    std::vector<int> goals;
    int finalGoal;
    StageGoalType type;
    std::vector<std::string> statuses;
    std::string panel;
    std::string description;
};

class StageResultFillTest : public StageResultPopupTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(StageResultFillTest, EachStarReachedSwitchesTheStatusAndTheDescriptionTellsWhatWasMissing) {
    const FillCase& c = GetParam();
    ShowResult(c.goals, c.finalGoal, c.type);
    EXPECT_EQ(Shown(), "none") << "the initial status until a star";
    EXPECT_TRUE(results->Panels().initialCompanion->Enabled());
    StepToFill();
    StepToEnd();
    ASSERT_GE(endedAt, 0);
    EXPECT_EQ(statuses, c.statuses);
    std::vector<int> indices;
    // Stars are reached in goal order and each notes one status, so two statuses expect the
    // indices 0 and 1, and none expects an empty list.
    for (std::size_t i = 0; i < c.statuses.size(); ++i)
        indices.push_back(static_cast<int>(i));
    EXPECT_EQ(reached, indices);
    EXPECT_EQ(Shown(), c.panel);
    EXPECT_FALSE(results->Panels().initialCompanion->Enabled());
    EXPECT_EQ(Description(c.panel.c_str()), c.description);
    // Half the last goal per second, up to the final progress.
    const float seconds = static_cast<float>(std::min(c.finalGoal, c.goals.back())) /
                          (static_cast<float>(c.goals.back()) * 0.5f);
    // With a last goal of 30 the bar fills at 15 a second, so a result of 25 takes 25 / 15 = 1.67
    // s. A result of 34 is capped at 30 and takes 2 s. The tolerance is three frames at 60 a
    // second.
    EXPECT_NEAR(endedAt - fillStart, seconds, 0.05f);
    // ActiveInHierarchy needs every parent active too, so it shows that the buttons really appear.
    // For the advance button below, its own flag being off is enough to hide it.
    EXPECT_TRUE(results->MapButton()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(results->NextButton()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(results->AdvanceButton()->GetGameObject()->ActiveSelf());
}

// The description counts up to the first goal not reached: 25 against 30 leaves 5, and 4 against
// 10 leaves 6. Its icon follows the goal type, Dog for customers and Soft0 for money. With five
// goals, neighbouring stars share a panel: the first two give nice, the next two great and the
// last wonderful.
INSTANTIATE_TEST_SUITE_P(Results, StageResultFillTest,
                         ::testing::Values(FillCase{"TwoOfThree",
                                                    {10, 20, 30},
                                                    25,
                                                    StageGoalType::ServeCustomer,
                                                    {"nice", "great"},
                                                    "great",
                                                    "5 <sprite name=Dog> more for the next star!"},
                                           FillCase{"CoinsBelowTheFirst",
                                                    {10, 20, 30},
                                                    4,
                                                    StageGoalType::CollectMoney,
                                                    {},
                                                    "failed",
                                                    "Only 6 <sprite name=Soft0> more to win the stage."},
                                           FillCase{"FiveGoals",
                                                    {1, 2, 3, 4, 5},
                                                    5,
                                                    StageGoalType::ServeCustomer,
                                                    {"nice", "nice", "great", "great", "wonderful"},
                                                    "wonderful",
                                                    "Every star earned!"},
                                           FillCase{"AboveTheLast",
                                                    {10, 20, 30},
                                                    34,
                                                    StageGoalType::CollectMoney,
                                                    {"nice", "great", "wonderful"},
                                                    "wonderful",
                                                    "Every star earned!"},
                                           // What is left for the next star: none, one, two.
                                           FillCase{"NoneLeft",
                                                    {10, 20, 30},
                                                    30,
                                                    StageGoalType::ServeCustomer,
                                                    {"nice", "great", "wonderful"},
                                                    "wonderful",
                                                    "Every star earned!"},
                                           FillCase{"OneLeft",
                                                    {10, 20, 30},
                                                    29,
                                                    StageGoalType::ServeCustomer,
                                                    {"nice", "great"},
                                                    "great",
                                                    "1 <sprite name=Dog> more for the next star!"},
                                           FillCase{"TwoLeft",
                                                    {10, 20, 30},
                                                    8,
                                                    StageGoalType::CollectMoney,
                                                    {},
                                                    "failed",
                                                    "Only 2 <sprite name=Soft0> more to win the stage."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageResultPopupTest, TheFillTicksEveryTwelveHundredthsOfASecondRisingInPitchAndEndsAtPitchOne) {
    // The journal is static, so entries from earlier sounds would be counted with this fill's if
    // it were not emptied first.
    Engine::AudioJournal::Clear();
    ShowResult({10, 20, 30}, 30);
    StepToFill();
    StepToEnd();
    std::vector<float> pitches;
    std::vector<double> times;
    for (const auto& entry : Engine::AudioJournal::Entries()) {
        // Ticks are journalled as Play entries with the pitch they had. The star sounds are
        // PlayOneShot entries and are counted separately below.
        if (entry.kind == Engine::AudioJournalEntry::Kind::Play && entry.clip == "StageResultTick") {
            pitches.push_back(entry.pitch);
            times.push_back(entry.time);
        }
    }
    // Two seconds of fill: a tick at 0.12, 0.24, … while the bar still fills.
    ASSERT_GE(pitches.size(), 15u);
    // 2 / 0.12 = 16.7, so 16 ticks fit into the fill, and the bounds allow one fewer or one more
    // for frame timing.
    ASSERT_LE(pitches.size(), 17u);
    // Tick 0 plays at 1.00, tick 5 at 1.30 and tick 15 at 1.90.
    for (std::size_t i = 0; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i], 1.0f + 0.06f * static_cast<float>(i), 1e-4f) << "tick " << i;
    // A tick can only fall on a frame, so a gap may be off by about one frame, 0.017 s, which the
    // tolerance covers.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.12, 0.02) << "tick " << i;
    // Read from the audio source itself: the last tick left it far above 1, so the popup must have
    // set it back when the fill ended.
    EXPECT_FLOAT_EQ(results->Panels().audio->Pitch(), 1.0f);
    int stars = 0;
    for (const auto& entry : Engine::AudioJournal::Entries())
        stars +=
            entry.kind == Engine::AudioJournalEntry::Kind::PlayOneShot && entry.clip == "StageResultStar";
    EXPECT_EQ(stars, 3);
}

TEST_F(StageResultPopupTest, SkippingRaisesOncePerTapThatFindsANextStar) {
    ShowResult({10, 20, 30}, 25);
    StepToFill();
    // At 15 a second the bar would need 10 / 15 = 0.67 s to reach the first goal, so a star one
    // frame later can only come from the tap.
    results->AdvanceButton()->Press();
    Step();
    EXPECT_EQ(advances, 1);
    EXPECT_EQ(reached, std::vector<int>{0}) << "the star is reached on the next frame";
    results->AdvanceButton()->Press();
    Step();
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    // The bar has reached 20, the result is 25 and the next goal is 30. Unskipped, the last 5
    // would take a third of a second, about 20 frames, but here two steps are enough.
    results->AdvanceButton()->Press();
    Step();
    Step();
    EXPECT_EQ(advances, 3) << "the third star exists though the fill stops short of it";
    EXPECT_GE(endedAt, 0) << "the fill ends at the final progress";
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    // Called on the popup itself because the advance button is switched off once the fill has
    // ended.
    results->AdvanceToNextStatus();
    EXPECT_EQ(advances, 3) << "nothing after the fill";
}

TEST_F(StageResultPopupTest, SkippingBelowTheFirstGoalJumpsToTheEndWithoutAnEvent) {
    ShowResult({10, 20, 30}, 4);
    StepToFill();
    results->AdvanceButton()->Press();
    // From 3 to 4 at 15 per second, instead of from 0.
    Step(6);
    // Six frames are 0.1 s. The last unit takes 1 / 15 = 0.067 s and fits, while the whole way
    // from 0 to 4 would take 0.27 s and would not.
    EXPECT_GE(endedAt, 0);
    // The next goal lies beyond the result here just as 30 lay beyond 25 in the test above. The
    // difference is that no star has been reached yet, and then a tap raises nothing.
    EXPECT_EQ(advances, 0);
    EXPECT_EQ(Shown(), "failed");
}

TEST_F(StageResultPopupTest, TheMapAndNextButtonsRaiseTheirEventBeforeThePopupHides) {
    for (const char* button : {"map", "next"}) {
        ShowResult({5}, 6);
        StepToFill();
        StepToEnd();
        std::vector<std::string> heard;
        // The popup's state is read while the event is being raised, so an entry ending in shown
        // means the popup had not yet been hidden.
        const auto note = [&](const char* what) {
            heard.push_back(std::string(what) +
                            (results->GetGameObject()->ActiveSelf() ? " shown" : " hidden"));
        };
        results->OnMapClick().Add([&] { note("map"); });
        results->OnNextClick().Add([&] { note("next"); });
        (std::string(button) == "map" ? results->MapButton() : results->NextButton())->Press();
        EXPECT_EQ(heard, std::vector<std::string>{std::string(button) + " shown"});
        EXPECT_FALSE(results->GetGameObject()->ActiveSelf());
        // Both handlers hold references to locals of this pass. Left in place, they would be
        // called on the next press, after those locals are gone.
        results->OnMapClick().Clear();
        results->OnNextClick().Clear();
        // Without this the next pass would step no frames, since both stepping helpers stop at
        // once when an end time is set.
        endedAt = -1;
    }
}

TEST_F(StageResultPopupTest, AfterAContinueTheNextResultStartsAgainFromTheFadeInWithTheBarAtZero) {
    ShowResult({10, 20, 30}, 25);
    StepToFill();
    // At 15 a second this brings the bar to about 12 of 25, past the first star, so the continue
    // interrupts a running fill.
    StepSeconds(0.8f);
    stages.stageContinued.Invoke();
    EXPECT_FALSE(results->GetGameObject()->ActiveSelf());
    reached.clear();
    statuses.clear();
    // The popup is hidden and no longer listens, so clearing drops the test's handlers. Show then
    // adds the popup's own again and Listen puts the test's behind them, the order that the status
    // names rely on.
    results->GoalFillBar()->OnGoalReached().Clear();
    results->OnGoalFillEnded().Clear();
    results->OnAdvanceToNextStatus().Clear();
    // Only the result changes; the goals and the goal type stay as they were set for the first
    // showing.
    results->SetFinalGoal(12);
    results->Show();
    Listen();
    // Checked before a single step has run, so the bar must be emptied by the showing itself and
    // not by the first frame of the new fill.
    EXPECT_EQ(results->GoalFillBar()->Value(), 0.0f);
    EXPECT_EQ(Shown(), "none");
    EXPECT_TRUE(results->Panels().initialCompanion->Enabled());
    EXPECT_FALSE(results->MapButton()->GetGameObject()->ActiveInHierarchy());
    endedAt = -1;
    StepToFill();
    StepToEnd();
    EXPECT_EQ(statuses, std::vector<std::string>{"nice"});
    // The next goal after 12 is 20, which leaves 8.
    EXPECT_EQ(Description("nice"), "8 <sprite name=Dog> more for the next star!");
}

}  // namespace
