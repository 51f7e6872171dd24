/*
 * Checks the goal bar with its stars, the single and animated star icons, and the database of goal
 * icons, on widgets made by GoalTemplates and stepped frame by frame. The fixture sets up the
 * resources and a root canvas; MakeBar records the bar's events, and Frames steps the runtime
 * while keeping a clock to stamp them with. A bar's value can be set directly through UpdateSlider
 * or run up by Fill, which reports the stars it passes. The database test works outside the
 * fixture and sets the resource root itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/Exceptions.h"
#include "foundation/json/Json.h"
#include "service/goals/AnimatedGoalIconUI.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/goals/GoalIconUI.h"
#include "service/goals/GoalTemplates.h"
#include "service/goals/StagesVisualDatabase.h"
#include "ui/kit/ViewBuilder.h"

namespace GoalWidgets {

// Frames adds this to its clock on each step, so the clock is right only while a runtime step
// lasts as long.
constexpr float kFrame = 1.0f / 60.0f;
// With a last goal of 30, the width of 300 makes one point 10 units wide, which keeps the expected
// positions easy to work out.
constexpr float kBarWidth = 300, kBarHeight = 20;

// Reads from the same folder that is given to Resources::SetRoot.
Quorvane::Json::Value ReadResourceJson(const std::string& path) {
    std::ifstream file(std::string(VELMORA_RESOURCES_DIR) + "/" + path);
    return Quorvane::Json::Value::parse(file);
}

// The true also finds a text on an inactive object. An icon without any text gives an empty
// string.
std::string GoalText(const GoalIconUI* icon) {
    const auto* text = icon->GetGameObject()->GetComponentInChildren<Engine::Text>(true);
    return text != nullptr ? text->GetText() : "";
}

// Which stars show full (F), empty (E) or neither (-), in order.
std::string Faces(const GoalFillBarUI& bar) {
    std::string faces;
    // A '?' stands for a star with both faces on, which no bar test expects, so such a star fails
    // the comparison visibly.
    for (const GoalIconUI* icon : bar.GoalIcons())
        faces += icon->IsFull() ? (icon->IsEmpty() ? '?' : 'F') : icon->IsEmpty() ? 'E' : '-';
    return faces;
}

class GoalWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        // The bar has a canvas of its own, which only a root canvas above keeps from covering the screen.
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        screen = ViewBuilder::MakeCanvas("Screen", nullptr, CanvasId::MapUI)->GetRectTransform();
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    // Every bar made in a test reports into the same two lists, which are not emptied between
    // fills; a test with several fills clears them itself.
    GoalFillBarUI* MakeBar(int stars) {
        GoalFillBarUI* bar = GoalTemplates::BuildGoalFillBar(
            "Bar", screen, ViewBuilder::Centered({0.5f, 0.5f}, {kBarWidth, kBarHeight}), stars);
        bar->OnGoalReached().Add([this](int index) { reached.push_back(index); });
        bar->OnFillEnded().Add([this] { fillEndedAt.push_back(seconds); });
        return bar;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves on after the step, so an event raised during a step is stamped with
            // the time at which that step began.
            Engine::Runtime::Step();
            seconds += kFrame;
        }
    }

    Engine::RectTransform* screen = nullptr;
    std::vector<int> reached;
    std::vector<float> fillEndedAt;
    float seconds = 0;
};

TEST_F(GoalWidgetsTest, StarsStandAtTheirGoalsShareOfTheLastGoalOnTheBarsMiddleLine) {
    struct Case {
        std::vector<int> goals;
        int stars;
        float maxValue;
        std::vector<float> xs;  // of the placed stars
        std::string faces;
    };
    // Positions count from the bar's middle, so its left end is -150. Goal 10 of 30 belongs at
    // -150 + 300 * 10 / 30 = -50.
    const float left = -kBarWidth / 2;
    for (const Case& c : std::vector<Case>{
             {{10, 20, 30}, 3, 30, {left + 100, left + 200, left + 300}, "EEE"},
             {{10, 20, 30}, 5, 30, {left + 100, left + 200, left + 300}, "EEE--"},
             // More goals than stars: the first stars are placed, the bar still runs to the last goal.
             {{1, 2, 3, 4, 6}, 3, 6, {left + 50, left + 100, left + 150}, "EEE"},
             // A goal beyond the last one stays at the end.
             {{50, 20}, 2, 20, {left + 300, left + 300}, "EE"},
             {{}, 3, 1, {}, "---"},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.goals) + " on " + std::to_string(c.stars) + " stars");
        GoalFillBarUI* bar = MakeBar(c.stars);
        bar->UpdateGoals(c.goals);
        EXPECT_EQ(Faces(*bar), c.faces);
        // The slider's maximum is the last goal, even where an earlier one is larger, as with 50
        // and 20. With no goals it is 1 and not 0.
        EXPECT_FLOAT_EQ(bar->GetGameObject()->GetComponentInChildren<Engine::Slider>()->MaxValue(),
                        c.maxValue);
        // The list of positions is as long as the shorter of goals and stars, so indexing both by
        // i stays in range.
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            const GoalIconUI* icon = bar->GoalIcons()[i];
            EXPECT_NEAR(icon->Position().x, c.xs[i], 1e-3f) << "star " << i;
            EXPECT_NEAR(icon->Position().y, 0, 1e-3f) << "star " << i;
            EXPECT_EQ(icon->Goal(), c.goals[i]);
            EXPECT_EQ(GoalText(icon), std::to_string(c.goals[i]));
        }
        Engine::GameObject::DestroyImmediate(bar->GetGameObject());
    }
}

TEST_F(GoalWidgetsTest, ReachedStarsFillAndStayFullUntilTheGoalsAreSetAnew) {
    GoalFillBarUI* bar = MakeBar(3);
    bar->UpdateGoals({10, 20, 30});
    // A value equal to a goal reaches it: at 20 the stars for 10 and 20 are full, and the fill
    // shows 20 of 30.
    bar->UpdateSlider(20);
    EXPECT_EQ(Faces(*bar), "FFE");
    // The fill image is found by the names of its objects, so renaming either one in the template
    // breaks this lookup.
    Engine::Transform* fillObject = bar->GetTransform()->Find("Slider")->Find("Fill");
    ASSERT_NE(fillObject, nullptr);
    const auto* fill = fillObject->GetGameObject()->GetComponent<Engine::Image>();
    EXPECT_NEAR(fill->FillAmount(), 2.0f / 3.0f, 1e-4f);

    // The value itself does go down, to 5 and then 0; only the stars hold on to what was reached.
    bar->UpdateSlider(5);
    EXPECT_EQ(Faces(*bar), "FFE");
    EXPECT_FLOAT_EQ(bar->Value(), 5);
    bar->UpdateSlider(0);
    EXPECT_EQ(Faces(*bar), "FFE");

    bar->ClearAllGoals();
    bar->UpdateGoals({10, 20, 30});
    EXPECT_EQ(Faces(*bar), "EEE");
    bar->UpdateSlider(30);
    EXPECT_EQ(Faces(*bar), "FFF");
    bar->HideAllGoals();
    EXPECT_EQ(Faces(*bar), "---");
}

TEST_F(GoalWidgetsTest, ATimedFillReportsEachStarItPassesAndEndsAtItsValue) {
    GoalFillBarUI* bar = MakeBar(3);
    bar->UpdateGoals({10, 20, 30});
    // Runs to 25 at 15 points per second. After 60 frames the value is about 15, past the first
    // star only; it gets to 25 after about 1.67 s, within the next 60 frames.
    bar->Fill(25, 15);
    EXPECT_TRUE(bar->IsFilling());
    Frames(60);
    EXPECT_EQ(reached, (std::vector<int>{0}));
    EXPECT_EQ(Faces(*bar), "FEE");
    Frames(60);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_FALSE(bar->IsFilling());
    ASSERT_EQ(fillEndedAt.size(), 1u);
    // Two frames of slack cover the end falling between steps and the clock being stamped at the
    // start of a step.
    EXPECT_NEAR(fillEndedAt[0], 25.0f / 15.0f, 2 * kFrame);
    EXPECT_FLOAT_EQ(bar->Value(), 25);
    EXPECT_EQ(Faces(*bar), "FFE");
}

TEST_F(GoalWidgetsTest, TimedFillEdges) {
    GoalFillBarUI* bar = MakeBar(3);

    // A value beyond the last goal is capped there, and every star is passed.
    bar->UpdateGoals({10, 20, 30});
    // At 600 points per second a frame adds 10, so 30 is reached in about three of the five
    // frames.
    bar->Fill(90, 600);
    Frames(5);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(bar->Value(), 30);
    ASSERT_EQ(fillEndedAt.size(), 1u);

    // A fill to 0 ends at once with no star.
    reached.clear();
    fillEndedAt.clear();
    bar->UpdateGoals({10, 20, 30});
    bar->Fill(0, 15);
    // Checked without stepping a frame, so the end has to come within the call.
    EXPECT_FALSE(bar->IsFilling());
    EXPECT_TRUE(reached.empty());
    EXPECT_EQ(fillEndedAt.size(), 1u);

    // Forcing just below a goal makes its star fill on the next frame.
    fillEndedAt.clear();
    // At 1 point per second a frame adds only about 0.017. From the forced 19.99 the next frame
    // gets to about 20.007, which passes the goals 10 and 20 together; forcing the value reports
    // neither by itself.
    bar->Fill(30, 1);
    Frames(1);
    bar->ForceValue(19.99f);
    EXPECT_TRUE(reached.empty());
    Frames(1);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));

    // A goal below 1 stops the scan: it and the later stars stay empty during that fill.
    reached.clear();
    bar->UpdateGoals({5, 0, 10});
    // The slow fill towards 30 has not ended when this one starts. The value gets to 10 here, yet
    // the star for 10 is not reached, because the 0 comes before it.
    bar->Fill(10, 600);
    Frames(5);
    EXPECT_EQ(reached, (std::vector<int>{0}));
    EXPECT_EQ(Faces(*bar), "FEE");

    // A speed of 0 ends the fill at once instead of never.
    reached.clear();
    fillEndedAt.clear();
    bar->UpdateGoals({10, 20, 30});
    bar->Fill(20, 0);
    // The stars are reported within the call; the extra frame then shows that the end is told once
    // and not again by a later step.
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    Frames(1);
    EXPECT_EQ(fillEndedAt.size(), 1u);
}

TEST_F(GoalWidgetsTest, StarsLeftOverFromEarlierGoalsAreNeverReached) {
    GoalFillBarUI* bar = MakeBar(4);
    // Gives the last two stars the goals 3 and 4, far below 20, so they would be reached by the
    // second fill if they still counted.
    bar->UpdateGoals({1, 2, 3, 4});
    bar->UpdateGoals({10, 20});
    bar->Fill(20, 600);
    Frames(3);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_EQ(Faces(*bar), "FF--");
    // Setting the value directly must pass over the leftover stars as well.
    bar->UpdateSlider(20);
    EXPECT_EQ(Faces(*bar), "FF--");
}

TEST_F(GoalWidgetsTest, AStarsFacesTextAndBounce) {
    GoalIconUI* star =
        GoalTemplates::BuildGoalIcon("Star", screen, ViewBuilder::Centered({0.5f, 0.5f}, {40, 40}), true);
    EXPECT_TRUE(star->IsEmpty());
    EXPECT_FALSE(star->IsFull());
    star->SetGoal(7);
    EXPECT_EQ(GoalText(star), "7");
    star->Hide();
    EXPECT_FALSE(star->IsEmpty() || star->IsFull());
    EXPECT_FALSE(star->GetGameObject()->GetComponentInChildren<Engine::Text>()->Enabled());
    // Show turns both faces on at once, so it does not leave a star looking plainly empty or full;
    // FillBouncing below leaves only the full face on.
    star->Show();
    EXPECT_TRUE(star->IsEmpty() && star->IsFull());
    star->EnableGoalText(false);
    EXPECT_FALSE(star->GetGameObject()->GetComponentInChildren<Engine::Text>()->Enabled());
    star->Clear();
    star->SetActive(false);
    EXPECT_FALSE(star->GetGameObject()->ActiveSelf());
    star->SetActive(true);

    Engine::Transform* face = star->GetGameObject()->GetTransform()->Find("Full");
    ASSERT_NE(face, nullptr);
    // A resting scale other than 1 shows that the bounce returns to the face's own scale and not
    // to a fixed 1.
    face->SetLocalScale({0.9f, 0.9f, 0.9f});
    star->FillBouncing();
    EXPECT_TRUE(star->IsFull());
    EXPECT_FALSE(star->IsEmpty());
    // Six frames, or 0.1 s, catch the face while it is swollen, so the next bounce starts in the
    // middle of this one.
    Frames(6);
    EXPECT_GT(face->LocalScale().x, 1.1f);
    // A second bounce starts from the resting scale, not from the swollen one.
    star->FillBouncing();
    Frames(30);
    EXPECT_FLOAT_EQ(face->LocalScale().x, 0.9f);
    // Switched off mid-bounce, the face is not left swollen.
    star->FillBouncing();
    Frames(6);
    star->SetActive(false);
    EXPECT_FLOAT_EQ(face->LocalScale().x, 0.9f);
}

TEST_F(GoalWidgetsTest, AnAnimatedStarFillsWithItsClipAndRaisesTheStarEarnedMomentOnce) {
    AnimatedGoalIconUI* star =
        GoalTemplates::BuildAnimatedGoalIcon("Star", screen, ViewBuilder::Centered({0.5f, 0.5f}, {40, 40}));
    int sounds = 0;
    star->OnPlayGoalSound().Add([&] { ++sounds; });
    auto* clips = star->GetGameObject()->GetComponent<Engine::Animation>();
    ASSERT_NE(clips, nullptr);

    star->AnimatedFill();
    EXPECT_TRUE(star->IsFull());
    EXPECT_TRUE(clips->IsPlaying());
    // Rounds the clip's length up to whole frames and adds two, so the end is surely past when the
    // sound is counted.
    Frames(static_cast<int>(std::ceil(GoalTemplates::FILL_CLIP_LENGTH / kFrame)) + 2);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(clips->IsPlaying());

    star->Clear();
    bool ended = false;
    // The icon and the flag come in as parameters because those are kept in the coroutine's own
    // frame, while captures would live in the lambda object. The flag is a reference to a local
    // that outlives the wait.
    auto waitFill = [](AnimatedGoalIconUI* icon, bool& done) -> Engine::Routine {
        co_yield icon->AnimateAndWaitFill();
        done = true;
    };
    star->StartCoroutine(waitFill(star, ended));
    // The star is full as soon as the coroutine starts; only the wait lasts as long as the clip,
    // which is still running ten frames later.
    EXPECT_TRUE(star->IsFull());
    Frames(10);
    EXPECT_FALSE(ended);
    Frames(static_cast<int>(std::ceil(GoalTemplates::FILL_CLIP_LENGTH / kFrame)));
    EXPECT_TRUE(ended);
    // One sound for each of the two fills.
    EXPECT_EQ(sounds, 2);
}

TEST(StagesVisualDatabaseTest, EveryGoalAndLimitTypeHasADrawnIconAndAMissingTypeIsRefused) {
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    const StagesVisualDatabase* database = StagesVisualDatabase::Instance();
    ASSERT_NE(database, nullptr);
    // An icon counts as drawn when its name is a key in this file.
    const auto styles = ReadResourceJson("Sprites/styles.json");
    // The types are listed by hand, here and for the limits below, so a new one is checked only
    // once it is added.
    for (StageGoalType type : {StageGoalType::ServeCustomer, StageGoalType::CollectMoney}) {
        const StageGoalVisualDatabaseEntry& entry = database->GetGoal(type);
        EXPECT_EQ(entry.Type(), type);
        EXPECT_TRUE(styles.contains(entry.Icon())) << entry.Icon();
    }
    for (StageConstraintType type :
         {StageConstraintType::CustomersSpawned, StageConstraintType::TimeDuration}) {
        const StageConstraintVisualDatabaseEntry& entry = database->GetConstraint(type);
        EXPECT_EQ(entry.Type(), type);
        EXPECT_TRUE(styles.contains(entry.Icon())) << entry.Icon();
    }
    for (const char* sprite : {GoalTemplates::EMPTY_STAR_SPRITE, GoalTemplates::FULL_STAR_SPRITE})
        EXPECT_TRUE(styles.contains(sprite)) << sprite;

    // The first entry of a type answers; a type without one is refused.
    StagesVisualDatabase doubled;
    doubled.goals = {{StageGoalType::CollectMoney, "First"}, {StageGoalType::CollectMoney, "Second"}};
    EXPECT_EQ(doubled.GetGoal(StageGoalType::CollectMoney).Icon(), "First");
    EXPECT_THROW(doubled.GetGoal(StageGoalType::ServeCustomer), Quorvane::InvalidOperationException);
    // This database was given no limits at all, so any limit type asked of it is refused.
    EXPECT_THROW(doubled.GetConstraint(StageConstraintType::TimeDuration),
                 Quorvane::InvalidOperationException);
}

}  // namespace GoalWidgets
