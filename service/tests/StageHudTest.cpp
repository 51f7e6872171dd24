/*
 * Checks the stage HUD and the stage objective banner by building their views from the templates
 * and reading back the texts, sprites, colours and clips on them. In the HUD tests a test sets
 * fields on a stage manager double and then invokes one of its events; the controller under test
 * reads the double and updates the view. In the banner tests a real model is told to show a stage,
 * and frames are stepped until the fade, sound or hide is due. Both fixtures reset the engine
 * runtime before and after a test, so nothing built in one test reaches the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FrameCapture.h"
#include "engine/testing/TestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/formatters/TimeFormatter.h"
#include "foundation/json/Json.h"
#include "persistence/records/GameSessionData.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/goals/GoalIconUI.h"
#include "service/goals/StagesVisualDatabase.h"
#include "service/hud/StageHudTemplates.h"
#include "service/hud/StageObjectiveUIController.h"
#include "service/hud/StageObjectiveUIView.h"
#include "service/hud/StageProgressUIController.h"
#include "service/hud/StageProgressUIView.h"
#include "service/stage/StageModelFactory.h"
#include "service/stage/StageObjectiveUIModel.h"
#include "service/tests/ComboTestDoubles.h"
#include "service/tests/StageManagerModelDouble.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/LocalizationParamsManager.h"
#include "ui/kit/particles/UIParticles.h"

namespace StageHud {

// Seconds taken as the length of one Runtime::Step; the tests turn durations into step counts with
// it, so half a second is 30 steps.
constexpr float kFrame = 1.0f / 60.0f;

// Adds nothing to its base; it gives the banner's model a component in the scene on which to run
// its coroutines.
class HudHost : public CoroutineRunnerBehaviour {};

// Builds settings in which only the goal and the limit vary between tests. A stageTime of 0 makes
// the stage limited by clientAmount, otherwise the time is the limit.
SettingsRef<IStageSettings> HudStage(StageGoalType type, std::vector<int> goals, int stageTime,
                                     int clientAmount) {
    return std::make_shared<StageSettings>(0, StageGoalSettings(type, std::move(goals)),
                                           StageConstraintSettings(stageTime, clientAmount), 0, 2, 0,
                                           std::vector<TableStageSettings>{});
}

// Which stars of the bar show full (F), empty (E) or neither (-), in order.
std::string StarFaces(const GoalFillBarUI& bar) {
    // Fullness is asked first, so an icon is marked E only when it is not full. Three goals on a
    // bar of five icons, none reached, give "EEE--".
    std::string faces;
    for (const GoalIconUI* icon : bar.GoalIcons())
        faces += icon->IsFull() ? 'F' : icon->IsEmpty() ? 'E' : '-';
    return faces;
}

// Walks the path one child name at a time and returns the component of the last child, or null
// when a name on the way is not found. Callers that dereference the result at once rely on the
// path being right.
template <class T>
T* Part(const Engine::Component* root, const std::string& path) {
    Engine::Transform* t = root->GetTransform();
    std::size_t at = 0;
    while (t != nullptr && at <= path.size()) {
        // Without a further slash, find returns npos and min cuts it to the path's length, so the
        // last name is taken whole. For "ClosedBoard/Sign" the first pass takes characters 0 to 10
        // and sets at to 12; the second takes "Sign" and sets at to 17, past the length of 16,
        // which ends the loop.
        const std::size_t slash = std::min(path.find('/', at), path.size());
        t = t->Find(path.substr(at, slash - at));
        at = slash + 1;
    }
    return t != nullptr ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

// Goes through the Transform so that an object can be found whatever other components it has.
Engine::GameObject* Object(const Engine::Component* root, const std::string& path) {
    auto* t = Part<Engine::Transform>(root, path);
    return t != nullptr ? t->GetGameObject() : nullptr;
}

// Holds the HUD view, the manager double that feeds it and the controller between them. Stage and
// Progress change the double, and the small readers below them look only at the view, so an
// expectation passes only if the controller carried the change across.
class StageProgressUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        // In a scene of its own, so that a frame draws it.
        Engine::SceneManager::CreateScene("Hud");
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        screen = ViewBuilder::MakeCanvas("Screen", nullptr, CanvasId::MapUI)->GetRectTransform();
        view = StageHudTemplates::BuildStageProgress(screen);
        // Each goal and limit type gets a sprite name of its own, so a wrong lookup shows up as a
        // wrong name.
        visuals.goals = {{StageGoalType::ServeCustomer, "ServeIcon"},
                         {StageGoalType::CollectMoney, "CoinIcon"}};
        visuals.constraints = {{StageConstraintType::CustomersSpawned, "GroupsIcon"},
                               {StageConstraintType::TimeDuration, "ClockIcon"}};
        particles = Engine::GameObject::Create("Coins")->AddComponent<UIParticles>();
        // Built last, because it takes the manager, the view, the particles and the filled
        // visuals.
        controller = std::make_unique<StageProgressUIController>(manager, *view, particles, visuals);
    }
    void TearDown() override {
        // The controller goes before the runtime is reset, while the view and the particles it was
        // built on are still there.
        controller.reset();
        Engine::Runtime::Reset();
    }
    // Puts a stage on the manager double without announcing it; the test must invoke stageStarted
    // itself. A nonzero stageTime decides the limit type even when clientAmount is given too: 75
    // and 12 make a time limit that starts at 75.
    void Stage(int index, StageGoalType type, std::vector<int> goals, int stageTime, int clientAmount) {
        stages.push_back(
            StageModelFactory().Create(data, HudStage(type, std::move(goals), stageTime, clientAmount)));
        // The list is filled up to the index with the same model, so index 2 gives three equal
        // pointers and the current index is valid. The stages vector owns the models and keeps
        // earlier ones alive until the fixture ends.
        manager.stages.assign(static_cast<std::size_t>(index) + 1, stages.back().get());
        manager.currentStageIndex = index;
        manager.currentStageGoalType = type;
        manager.constraintType =
            stageTime != 0 ? StageConstraintType::TimeDuration : StageConstraintType::CustomersSpawned;
        manager.constraintProgress = stageTime != 0 ? stageTime : clientAmount;
        manager.goalProgress = 0;
    }
    // Both values are set before the single event, so a listener that reads the manager sees them
    // change together.
    void Progress(int goal, int limit) {
        manager.goalProgress = goal;
        manager.constraintProgress = limit;
        manager.stageProgress.Invoke();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Runtime::Step();
    }
    std::string Text(const char* name) const { return Part<Engine::Text>(view, name)->GetText(); }
    Engine::Color LimitColor() const { return Part<Engine::Text>(view, "ConstraintProgress")->GetColor(); }
    std::string Sprite(const char* name) const { return Part<Engine::Image>(view, name)->Sprite(); }
    bool AlertPlaying() const { return Part<Engine::Animation>(view, "ConstraintProgress")->IsPlaying(); }
    bool SignShown() const { return Object(view, "ClosedBoard/Sign")->ActiveSelf(); }
    bool BoardShown() const { return Object(view, "ClosedBoard")->ActiveSelf(); }
    bool Sparkling() const {
        return Part<Engine::ParticleSystem>(view, "GoalIcon/GoalReceivedFeedback")->IsPlaying();
    }

    Engine::RectTransform* screen = nullptr;
    StageProgressUIView* view = nullptr;
    StagesVisualDatabase visuals;
    UIParticles* particles = nullptr;
    Testing::StageManagerModelDouble manager;
    StageData data{1};
    std::vector<std::unique_ptr<IStageModel>> stages;
    std::unique_ptr<StageProgressUIController> controller;
};

TEST_F(StageProgressUITest, AStartShowsTheStagesGoalsIconsAndLimitAndReachedStarsStayFullUntilTheNextStart) {
    // The view is hidden first, so that the check after the start proves that the start itself
    // shows it.
    view->SetActive(false);
    Stage(1, StageGoalType::CollectMoney, {10, 20, 30}, 75, 12);
    manager.stageStarted.Invoke();
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    GoalFillBarUI& bar = *view->GoalFillBar();
    // The three goals take the first three stars; the other two of the bar's five are neither full
    // nor empty.
    EXPECT_EQ(StarFaces(bar), "EEE--");
    EXPECT_EQ(Sprite("GoalIcon"), "CoinIcon");
    EXPECT_EQ(Sprite("ConstraintIcon"), "ClockIcon");
    EXPECT_EQ(Text("ConstraintProgress"),
              Quorvane::Formatters::TimeFormatter::Format(75, TimeFormatterUnit::All));
    EXPECT_EQ(Text("GoalProgress"), "0");

    // 20 reaches the goals 10 and 20 but not 30, so two stars turn full.
    Progress(20, 40);
    EXPECT_EQ(StarFaces(bar), "FFE--");
    EXPECT_FLOAT_EQ(bar.Value(), 20);
    EXPECT_EQ(Text("GoalProgress"), "20");
    EXPECT_EQ(Text("ConstraintProgress"),
              Quorvane::Formatters::TimeFormatter::Format(40, TimeFormatterUnit::All));
    // Progress drops below the first goal: the count follows it down to 5, while the two stars
    // already reached stay full.
    Progress(5, 39);
    EXPECT_EQ(StarFaces(bar), "FFE--");
    EXPECT_EQ(Text("GoalProgress"), "5");

    // A doubled reward shows on the bar and the count.
    manager.rewardDoubled.Invoke(30);
    // The manager's goalProgress is still 5 here, so the 30 can only have come from the event's
    // argument.
    EXPECT_EQ(StarFaces(bar), "FFF--");
    EXPECT_EQ(Text("GoalProgress"), "30");

    // A continued stage is limited by customers; the stars are set anew.
    manager.constraintType = StageConstraintType::CustomersSpawned;
    manager.constraintProgress = 4;
    manager.goalProgress = 15;
    manager.stageContinued.Invoke();
    // 15 reaches only the goal of 10. The stars that were full before the continue must be
    // cleared, or this would still read "FFF--".
    EXPECT_EQ(StarFaces(bar), "FEE--");
    EXPECT_EQ(Sprite("ConstraintIcon"), "GroupsIcon");
    EXPECT_EQ(Text("ConstraintProgress"), "4");
    EXPECT_EQ(Text("GoalProgress"), "15");
}

TEST_F(StageProgressUITest, TheFirstStageHidesTheClosedBoardAndLaterOnesCloseItWhenTheLimitIsReached) {
    Stage(0, StageGoalType::ServeCustomer, {1, 2, 3}, 0, 3);
    manager.stageStarted.Invoke();
    // Index 0 is the first stage; the board is expected only from the later ones, here index 2.
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(Sprite("GoalIcon"), "ServeIcon");
    EXPECT_EQ(Sprite("ConstraintIcon"), "GroupsIcon");
    EXPECT_EQ(Text("ConstraintProgress"), "3");

    Stage(2, StageGoalType::ServeCustomer, {4, 6, 8}, 0, 8);
    manager.stageStarted.Invoke();
    EXPECT_TRUE(BoardShown());
    EXPECT_FALSE(SignShown());
    // Reaching the limit is what brings out the sign and starts the board's clip; the start alone
    // shows the board without its sign.
    manager.constraintFinished.Invoke();
    EXPECT_TRUE(SignShown());
    EXPECT_TRUE(Part<Engine::Animation>(view, "ClosedBoard")->IsPlaying());

    // The next start puts the board back at its first frame.
    manager.stageStarted.Invoke();
    EXPECT_TRUE(BoardShown());
    EXPECT_FALSE(SignShown());
    EXPECT_FALSE(Part<Engine::Animation>(view, "ClosedBoard")->IsPlaying());

    // The sign shows on the HUD itself, covering nothing of the floor below it.
    const auto* hud = dynamic_cast<const Engine::RectTransform*>(view->GetTransform());
    const auto* sign =
        dynamic_cast<const Engine::RectTransform*>(Object(view, "ClosedBoard/Sign")->GetTransform());
    // Corner 0 is the lower left and corner 2 the upper right, so these two bound the rectangle on
    // both axes. The slack of 0.001 below absorbs float rounding when an edge of the sign lies
    // exactly on an edge of the HUD.
    const std::array<Engine::Vector3, 4> outer = hud->GetWorldCorners(), inner = sign->GetWorldCorners();
    for (const Engine::Vector3& corner : inner) {
        EXPECT_GE(corner.x, outer[0].x - 1e-3f);
        EXPECT_LE(corner.x, outer[2].x + 1e-3f);
        EXPECT_GE(corner.y, outer[0].y - 1e-3f) << "the sign hangs below the HUD, over the floor";
        EXPECT_LE(corner.y, outer[2].y + 1e-3f);
    }
}

// Continue and start are both tried, as each has to clear the colour and the alert by itself.
TEST_F(StageProgressUITest, TheLimitsAttentionColourAndAlertsLastUntilTheNextStartOrContinue) {
    Stage(1, StageGoalType::CollectMoney, {10, 20, 30}, 20, 12);
    manager.stageStarted.Invoke();
    EXPECT_EQ(LimitColor(), Engine::Color::White());
    EXPECT_FALSE(AlertPlaying());

    manager.attentionThresholdReached.Invoke();
    EXPECT_EQ(LimitColor(), Engine::Color(0.92f, 0.34f, 0.34f, 1));
    manager.constraintAlert.Invoke();
    EXPECT_TRUE(AlertPlaying());

    for (Engine::Event<>* restart : {&manager.stageContinued, &manager.stageStarted}) {
        // The warning is raised again in each pass; otherwise the second event would find the
        // colour and alert already cleared by the first and prove nothing.
        manager.attentionThresholdReached.Invoke();
        manager.constraintAlert.Invoke();
        restart->Invoke();
        EXPECT_EQ(LimitColor(), Engine::Color::White());
        EXPECT_FALSE(AlertPlaying());
    }
}

TEST_F(StageProgressUITest, TheStarsOfCloseGoalsStandApartOnTheBarInsideTheHud) {
    // The closest goals of the game's stages lie a sixth of the last apart (3, 5, 6).
    const std::vector<std::vector<int>> goalSets{{1, 2, 3}, {3, 5, 6}, {6, 9, 11}, {45, 85, 140}};
    // Turns the world corners into a position and size, taking the lower left corner as origin and
    // the distance to the upper right one as width and height.
    const auto screenRect = [](const Engine::Component& part) {
        const auto corners =
            static_cast<const Engine::RectTransform*>(part.GetTransform())->GetWorldCorners();
        return Engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y);
    };
    for (const std::vector<int>& goals : goalSets) {
        // The limit is set to the last goal only to have a valid customer count; the spacing under
        // test comes from the goals.
        Stage(1, StageGoalType::ServeCustomer, goals, 0, goals.back());
        manager.stageStarted.Invoke();
        // One frame runs before the corners are read, so that the rectangles are those of the HUD
        // as a frame leaves it.
        Frames(1);
        const Engine::Rect hud = screenRect(*view);
        const std::vector<GoalIconUI*>& icons = view->GoalFillBar()->GoalIcons();
        for (std::size_t i = 0; i < goals.size(); ++i) {
            const Engine::Rect star = screenRect(*icons[i]);
            EXPECT_TRUE(star.x >= hud.x && star.x + star.width <= hud.x + hud.width)
                << "goal " << goals[i] << "'s star leaves the HUD";
            // The first star has no neighbour on its left to be measured against.
            if (i == 0)
                continue;
            const Engine::Rect before = screenRect(*icons[i - 1]);
            // Stars that merely touch read as one blot with their numbers run together: a quarter of a
            // star's width stays free between them.
            EXPECT_GE(star.x - (before.x + before.width), star.width / 4)
                << "the stars of goals " << goals[i - 1] << " and " << goals[i] << " run together";
        }
    }
}

TEST_F(StageProgressUITest, TheTimeLeftStaysOnOneLineInsideTheBarUncut) {
    // "1m 27s" is wider than its 80-pixel label at the bar's 22-pixel size: wrapped onto two lines, the
    // label's rectangle cut both lines at its top and bottom.
    Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
    // 87 seconds are one minute and 27 seconds, the text the test is about.
    Stage(1, StageGoalType::ServeCustomer, {2, 4, 6}, 87, 0);
    manager.stageStarted.Invoke();
    Frames(1);
    auto* label = Part<Engine::Text>(view, "ConstraintProgress");
    // The package is taken out before the first ASSERT, since a failing ASSERT leaves the test at
    // once and would otherwise leave this localization installed for later tests.
    Platform::LocalizationPackage::Install(nullptr);
    ASSERT_NE(label->GetText().find("1m 27s"), std::string::npos) << label->GetText();
    Testing::TempFolder folder;
    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shot);
    const auto corners = static_cast<Engine::RectTransform*>(label->GetTransform())->GetWorldCorners();
    const int left = static_cast<int>(corners[0].x), right = static_cast<int>(corners[2].x);
    // World y grows upwards while the rows of the shot count from the top, so the label's upper
    // corner becomes the smaller row. In a shot 720 high, a corner at y 700 lies on row 20.
    const int top = shot.height - static_cast<int>(corners[2].y),
              bottom = shot.height - static_cast<int>(corners[0].y);
    // Both start outside the picture on the wrong side, so the first bright pixel replaces them.
    // If none is found, inkBottom stays at -1 and the ASSERT below reports that no time was drawn.
    int inkTop = shot.height, inkBottom = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (const auto p = shot.At(x, y); p[0] > 200 && p[1] > 200 && p[2] > 200) {
                // Only pixels bright in all three channels count as letters, which fits the white
                // that the limit has after a start.
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    ASSERT_GE(inkBottom, 0) << "no time drawn in " << left << ".." << right << ", " << top << ".." << bottom;
    // The first and last rows of the label must be free of ink. The scan ends at row bottom - 1,
    // so letters reaching that row count as cut.
    EXPECT_GT(inkTop, top) << "the letters are cut at the label's top";
    EXPECT_LT(inkBottom, bottom - 1) << "the letters are cut at the label's bottom";
}

TEST_F(StageProgressUITest, CoinsLandingInABurstKeepOneSparkleUntilASecondAfterTheLast) {
    Stage(1, StageGoalType::CollectMoney, {10, 20, 30}, 20, 12);
    manager.stageStarted.Invoke();
    auto* sparkle = Part<Engine::ParticleSystem>(view, "GoalIcon/GoalReceivedFeedback");
    particles->OnParticleReachedDestination().Invoke();
    EXPECT_TRUE(Sparkling());
    // Five coins land 20 frames apart, 100 frames or about 1.7 seconds in all. A sparkle timed
    // from the first coin would stop within the burst, so staying on shows that each landing
    // renews the second.
    for (int i = 0; i < 5; ++i) {
        Frames(20);
        // A restart would put the effect back at its start.
        const float playedFor = sparkle->Time();
        EXPECT_GT(playedFor, 0);
        particles->OnParticleReachedDestination().Invoke();
        EXPECT_TRUE(Sparkling());
        // The play time is compared just before and after the landing with no frame between, so
        // any difference would mean a restart.
        EXPECT_FLOAT_EQ(sparkle->Time(), playedFor);
    }
    // About 54 frames after the last coin the second is not over yet; the next 12 or so take it
    // past 60, and the sparkle must be off.
    Frames(static_cast<int>(0.9f / kFrame));
    EXPECT_TRUE(Sparkling());
    Frames(static_cast<int>(0.2f / kFrame));
    EXPECT_FALSE(Sparkling());
    EXPECT_EQ(view->ParticlePivot(), Part<Engine::Transform>(view, "GoalIcon"));
}

TEST_F(StageProgressUITest, ADisposedControllerNoLongerFollowsTheStage) {
    Stage(1, StageGoalType::CollectMoney, {10, 20, 30}, 20, 12);
    manager.stageStarted.Invoke();
    controller->Dispose();
    // Disposing twice must do no harm.
    controller->Dispose();
    Progress(20, 10);
    manager.rewardDoubled.Invoke(30);
    manager.attentionThresholdReached.Invoke();
    manager.constraintAlert.Invoke();
    manager.constraintFinished.Invoke();
    particles->OnParticleReachedDestination().Invoke();
    // Hidden before the last two events, so that a controller still listening to the start would
    // show the view again and fail the check at the end.
    view->SetActive(false);
    manager.stageStarted.Invoke();
    manager.stageContinued.Invoke();
    // The stars are as the start left them, although progress of 20 and a doubled reward of 30
    // were announced after the dispose.
    EXPECT_EQ(StarFaces(*view->GoalFillBar()), "EEE--");
    EXPECT_EQ(LimitColor(), Engine::Color::White());
    EXPECT_FALSE(AlertPlaying() || SignShown() || Sparkling());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

// Runs the banner with a real model and controller. The model gets a display time of 2 seconds,
// and the sounds double writes into the log, where the tests count what was played.
class StageObjectiveUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<HudHost>();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        screen = ViewBuilder::MakeCanvas("Screen", nullptr, CanvasId::MapUI)->GetRectTransform();
        view = StageHudTemplates::BuildStageObjective(screen);
        model = std::make_unique<StageObjectiveUIModel>(2.0f, *host, sounds);
        model->OnHide().Add([this] { ++hides; });
        controller = std::make_unique<StageObjectiveUIController>(*model, *view);
        // The controller listens to the model only after this call, not from its construction.
        controller->Initialize();
    }
    void TearDown() override {
        // The controller holds the model by reference, so it is destroyed first.
        controller.reset();
        model.reset();
        Engine::Runtime::Reset();
    }
    std::unique_ptr<IStageModel> MakeStage(StageGoalType type, std::vector<int> goals, int stageTime,
                                           int clientAmount) {
        return StageModelFactory().Create(data, HudStage(type, std::move(goals), stageTime, clientAmount));
    }
    // Adding a half before the cut to int rounds to the nearest frame. 0.4 seconds are 24 frames,
    // even if the float division comes out slightly below 24.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            Engine::Runtime::Step();
    }
    // The lines shown, each with the value of its parameter.
    std::vector<std::string> Lines() const {
        std::vector<std::string> shown;
        for (const char* name : {"ServeGoal", "CollectGoal", "ServeRestriction", "TimeRestriction"}) {
            auto* line = Part<LocalizationParamsManager>(view, name);
            if (!line->GetGameObject()->ActiveSelf())
                continue;
            const char* parameter = std::string(name).ends_with("Goal")
                                        ? StageObjectiveUIView::GOAL_PARAM_NAME
                                        : StageObjectiveUIView::RESTRICTION_PARAM_NAME;
            shown.push_back(std::string(name) + " " + line->GetParameterValue(parameter).value_or("?"));
        }
        return shown;
    }
    int ObjectiveSounds() const {
        return static_cast<int>(std::count(log.begin(), log.end(), "PlayStageObjectiveStart"));
    }
    bool Shown() const { return view->GetGameObject()->ActiveSelf(); }
    Engine::Animation& Clips() const { return *view->GetGameObject()->GetComponent<Engine::Animation>(); }

    HudHost* host = nullptr;
    Engine::RectTransform* screen = nullptr;
    StageObjectiveUIView* view = nullptr;
    ComboTest::CallLog log;
    // Declared after the log, which it is built on; members are constructed in the order of
    // declaration.
    ComboTest::Sounds sounds{log};
    std::unique_ptr<StageObjectiveUIModel> model;
    std::unique_ptr<StageObjectiveUIController> controller;
    StageData data{1};
    int hides = 0;
};

// The goal type picks the goal line and the limit type picks the restriction line, so all four
// pairs are tried. The goal line shows the first goal, 6 of 6, 9 and 12, and a limit of 7
// customers is written as "07".
TEST_F(StageObjectiveUITest, TheBannerShowsTheLinesOfTheStagesGoalAndLimitTypes) {
    struct Case {
        StageGoalType type;
        int stageTime;
        std::vector<std::string> lines;
    };
    for (const Case& c : std::vector<Case>{
             {StageGoalType::ServeCustomer, 0, {"ServeGoal 6", "ServeRestriction 07"}},
             {StageGoalType::CollectMoney, 90, {"CollectGoal 6", "TimeRestriction ?"}},
             {StageGoalType::ServeCustomer, 90, {"ServeGoal 6", "TimeRestriction ?"}},
             {StageGoalType::CollectMoney, 0, {"CollectGoal 6", "ServeRestriction 07"}},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " with time " + std::to_string(c.stageTime));
        auto stage = MakeStage(c.type, {6, 9, 12}, c.stageTime, 7);
        std::vector<std::string> expected = c.lines;
        // The "?" in the table only holds a place; the expected text is taken from the stage, so
        // the test does not depend on how a time is written.
        if (c.stageTime != 0)
            expected.back() = "TimeRestriction " + stage->GetConstraintFormatedValue();
        model->Show(*stage);
        EXPECT_EQ(Lines(), expected);
        // Three seconds cover the display time of two and the fade-out, so the next case starts
        // with the banner gone.
        Seconds(3);
    }
}

TEST_F(StageObjectiveUITest, TheBannerFadesInWithItsSoundAndOutAfterTheDisplayTime) {
    auto stage = MakeStage(StageGoalType::ServeCustomer, {6, 9, 12}, 0, 7);
    model->Show(*stage);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Clips().CurrentClip(), StageObjectiveUIView::FADE_IN);
    // The sound does not come with the call to Show but during the following half second.
    EXPECT_EQ(ObjectiveSounds(), 0);
    Seconds(0.5f);
    EXPECT_EQ(ObjectiveSounds(), 1);
    // Now 2.1 seconds have passed since Show, just over the display time of 2, so the hide event
    // has fired once and the fade-out is running.
    Seconds(1.6f);
    EXPECT_EQ(hides, 1);
    // Play goes on from the display time; the banner leaves with its fade-out.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Clips().CurrentClip(), StageObjectiveUIView::FADE_OUT);
    Seconds(0.4f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ObjectiveSounds(), 1);

    // A stage announced while the banner fades out keeps it up for its whole display.
    model->Show(*stage);
    Seconds(2.1f);
    // This comes 2.1 seconds after the previous Show, during the fade-out. The end of that older
    // fade must not hide the banner shown anew.
    model->Show(*stage);
    Seconds(0.4f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Clips().CurrentClip(), StageObjectiveUIView::FADE_IN);
    // One sound from the first display and one from each of the two calls since.
    EXPECT_EQ(ObjectiveSounds(), 3);
}

TEST_F(StageObjectiveUITest, ADisposedControllerLeavesTheBannerAloneAndInitializeSubscribesOnce) {
    // SetUp has already initialized the controller; the single sound below shows that the second
    // call did not add another subscription.
    controller->Initialize();
    auto stage = MakeStage(StageGoalType::ServeCustomer, {6, 9, 12}, 0, 7);
    model->Show(*stage);
    Seconds(0.5f);
    EXPECT_EQ(ObjectiveSounds(), 1);
    Seconds(2.5f);
    controller->Dispose();
    model->Show(*MakeStage(StageGoalType::CollectMoney, {6, 9, 12}, 0, 7));
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    // The lines still belong to the first stage, because the collect stage was shown after the
    // dispose.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ServeGoal 6", "ServeRestriction 07"}));
    // Called on the view directly, as its clip would do; after the dispose nobody turns it into a
    // sound, so the count stays at 1.
    view->PlayStageObjectiveSound();
    EXPECT_EQ(ObjectiveSounds(), 1);
}

}  // namespace StageHud

namespace StageHud {

// Ties the number of stars built by the template to the game's stage data: a stage with more goals
// than the bar has stars fails here. It has no fixture and therefore resets the runtime itself.
TEST(StageHudTemplatesTest, TheHudsBarHasAStarForEveryGoalOfEachStageOfTheStageData) {
    std::ifstream file(std::string(VELMORA_RESOURCES_DIR) + "/Settings/Remote/stage-settings.json");
    const auto settings = Quorvane::Json::Value::parse(file);
    std::size_t mostGoals = 0;
    for (const auto& level : settings.at("levels"))
        mostGoals = std::max(mostGoals, level.at("goal").at("values").size());
    // If no goals were found, the comparison below would hold for any bar, so the test stops here.
    // Nothing of the engine has been set up yet that would need a reset.
    ASSERT_GT(mostGoals, 0u);

    Engine::Runtime::Reset();
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    auto* screen = ViewBuilder::MakeCanvas("Screen", nullptr, CanvasId::MapUI)->GetRectTransform();
    StageProgressUIView* view = StageHudTemplates::BuildStageProgress(screen);
    EXPECT_GE(view->GoalFillBar()->GoalIcons().size(), mostGoals);
    Engine::Runtime::Reset();
}

}  // namespace StageHud
