// The stage screens as the player meets them, the bot tapping the floor on screen: the pre-stage popup's
// play button, a stage, the results' bar and next button, and the way back to the saga map.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/map/MapView.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/SceneTransitionsManager.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/central/CustomerCentralView.h"
#include "floor/tables/TableView.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/goals/GoalIconUI.h"
#include "service/goals/PreStageGoals.h"
#include "service/goals/PreStageGoalsSet.h"
#include "service/screens/StageManagerUIController.h"
#include "service/screens/StageManagerUIView.h"
#include "service/screens/StageResultPopup.h"
#include "service/screens/StageTimesUpPopup.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/localization/LocalizationParamsManager.h"

namespace {

using Rgb = std::array<int, 3>;

// Plays the real game with the bot and reads the stage screens either from their models and views
// or from captured frames. The tests share two helpers: TapPlay goes from a map node through the
// popup to a started stage, and PlayStageZeroToSettledResults goes on to a results screen that has
// stopped moving. The static accessors look the session's objects up anew on each call, so they
// work only after StartGame. The hold at the results must be set before the bot starts.
class StageScreensScenarioTest : public ScenarioTest {
protected:
    // Throws instead of asserting, because gtest's fatal assertions need a function that returns
    // void and this one returns a reference. The player is never cached, so the polled predicates
    // below see the current one.
    static StagePlayer& Saga() {
        auto* saga = StagePlayer::Current();
        if (saga == nullptr || saga->StageUI() == nullptr)
            throw std::runtime_error("the session has no stage player");
        return *saga;
    }
    // Asks IsValueCreated first, so polling before the popup exists gives false and never reads
    // the value. The signature also lets Play take this function directly as its condition.
    static bool PopupOpen() {
        return Saga().StageUI()->View().IsValueCreated() && Saga().StageUI()->View().Value().IsOpen();
    }
    // The cast is to a reference, so a view of another type throws std::bad_cast here instead of
    // handing out a null.
    static StageManagerUIView& Popup() {
        return dynamic_cast<StageManagerUIView&>(Saga().StageUI()->View().Value());
    }
    static StageResultPopup& Results() { return *Saga().ResultPopup(); }
    static FadeToBlackSceneTransition& Fade() {
        return GameSession::Current()->UIManager()->SceneTransitions()->FadeToBlackSceneTransition();
    }
    /// The player's tap on a screen button.
    static void Tap(ButtonBehaviourUI* button, const char* what) {
        // A fatal failure returns from this helper only: the calling test runs on with its next
        // line after a missing button.
        ASSERT_NE(button, nullptr) << what;
        button->Press();
    }
    /// Taps the next stage's node, then the popup's play button, and plays until the stage has started.
    void TapPlay() {
        IStageManagerModel& manager = StageManager();
        // The node is chosen by HighestStage, not by NextStageIndex, and at() throws if the index
        // is past the last node. A test that wants another stage has to move the highest stage
        // first.
        manager.Stages().at(static_cast<std::size_t>(manager.HighestStage()))->Select();
        ASSERT_TRUE(Play(PopupOpen, 5 * FramesPerSecond)) << "the pre-stage popup never opened";
        bool started = false;
        // Listens before the tap, so a start raised during the press itself is still caught. The
        // listener refers to a local and is removed when this function returns.
        ScopedListener<> start(manager.OnStageStarted(), [&] { started = true; });
        Tap(Popup().PlayButton(), "the popup's play button");
        ASSERT_TRUE(Play([&] { return started; }, 5 * FramesPerSecond)) << "the play tap started nothing";
    }
    /// Plays stage 0 with the bot from a fresh save and holds at its results once their bar has filled
    /// and the stars' bounce has settled.
    void PlayStageZeroToSettledResults() {
        StartGame();
        // Comes after StartGame, since Saga() throws without a stage player, and before the bot
        // plays, so the results are still up when the tests look at them.
        Saga().SetHoldAtResults(true);
        StartBot();
        TapPlay();
        ASSERT_TRUE(PlayUntilStopped(120));
        ASSERT_TRUE(Play([] { return Saga().ResultsReady(); }, 5 * FramesPerSecond));
        // The condition is never true, so this plays exactly one second of frames; the false it
        // returns is expected and ignored.
        Play([] { return false; }, FramesPerSecond);
    }
    /// The camera the map's screen is drawn by: its canvas's own, or the main one.
    static const Engine::Camera* ResultsCamera() {
        // Goes up to the root canvas, since the popup may sit in a nested one. The choice of
        // camera matters to the pixel tests: projecting with the wrong one would sample the wrong
        // place.
        const Engine::Canvas* canvas = Results().GetComponentInParent<Engine::Canvas>()->RootCanvas();
        return canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Engine::Camera::main();
    }
    /// The result bar's stars that show full, among those of the stage's goals.
    static int FullStars() {
        const auto& icons = Results().GoalFillBar()->GoalIcons();
        int full = 0;
        // Stops at the shorter of the two lists, so icons beyond the stage's goals are not
        // counted. Each full icon adds 1: of three goals with two full icons the result is 2.
        for (std::size_t i = 0; i < Results().Goals().size() && i < icons.size(); ++i)
            full += icons[i]->IsFull();
        return full;
    }
};

// Each event adds a line to one log together with what is on screen at that moment, so the final
// comparison checks the order of the events and the state of the screen in each.
TEST_F(StageScreensScenarioTest, ThePlayerTapsPlayWinsStageZeroTapsNextAndTheSagaMapOpensStageOnesPopup) {
    StartGame();
    Saga().SetHoldAtResults(true);
    IStageManagerModel& manager = StageManager();
    std::vector<std::string> log;
    // The index is read when the popup opens, so the same listener logs "popup 0" before the stage
    // and "popup 1" after the win.
    ScopedListener<bool> opened(
        manager.OnOpen(), [&](bool) { log.push_back("popup " + std::to_string(manager.NextStageIndex())); });
    ScopedListener<> started(manager.OnStageStarted(), [&] { log.emplace_back("started"); });
    ScopedListener<> finished(manager.OnStageFinished(), [&] {
        // Looked up inside the event: the suffix appears only if the results are already active
        // when the finish is raised, not some frames later.
        log.push_back(std::string("finished") +
                      (Results().GetGameObject()->ActiveSelf() ? " at results" : ""));
    });
    ScopedListener<> sagaMap(manager.OnOpenSagaMap(), [&] {
        // A missing image or one that is not yet opaque logs a plain "saga map", so the comparison
        // below fails with a readable difference rather than a crash.
        const Engine::Image* black = Fade().GetImage();
        log.push_back(std::string("saga map") +
                      (black != nullptr && black->GetColor().a > 0.99f ? " under black" : ""));
    });
    StartBot();
    TapPlay();
    ASSERT_TRUE(PlayUntilStopped(120)) << "the first stage never ended";
    EXPECT_TRUE(Results().GetGameObject()->ActiveSelf()) << "the results show as the stage stops";
    ASSERT_TRUE(Play([] { return Saga().ResultsReady(); }, 5 * FramesPerSecond)) << "the bar never filled";
    EXPECT_EQ(manager.GetObtainedStars(), 3);
    // Compares the stars drawn in the bar with the model's count, which the line above has fixed
    // at 3.
    EXPECT_EQ(FullStars(), manager.GetObtainedStars());
    EXPECT_TRUE(Results().Panels().wonderful.title->IsActiveAndEnabled());

    Tap(Results().NextButton(), "the results' next button");
    ASSERT_TRUE(Play([&] { return !log.empty() && log.back() == "popup 1"; }, 5 * FramesPerSecond))
        << "the saga map never opened the next stage";
    // Compares the whole log, so a repeated or extra event fails as well as a wrong order. The
    // parentheses round the vector keep the macro from splitting its arguments at the commas in
    // the braces.
    EXPECT_EQ(log, (std::vector<std::string>{"popup 0", "started", "finished at results",
                                             "saga map under black", "popup 1"}));
    EXPECT_FALSE(Results().GetGameObject()->ActiveSelf());
    // The popup the saga map opened shows the next stage.
    EXPECT_EQ(Popup().GetParts().stageTitleParamManager->GetParameterValue("SN"),
              std::optional<std::string>("2"));
    PreStageGoals* row = Popup().GetParts().preStageGoals;
    const std::size_t goals = manager.NextStage()->Goals().size();
    // The row has one set of icons for each number of goals, at index count minus one: three goals
    // use set 2. This is asserted before the same index is used on the sets below.
    ASSERT_EQ(row->LastSetIndex(), static_cast<int>(goals) - 1);
    for (const auto& star : row->Sets()[goals - 1]->GoalsIcon())
        EXPECT_TRUE(star->IsEmpty()) << "stage 1 has no stars yet";
}

// The pixels of a star's face: how many hold the full and the empty face's colour.
struct StarPixels {
    // The full and empty counts are parts of the area. They need not add up to it, because blended
    // edges and the background match neither colour.
    int full = 0;
    int empty = 0;
    int area = 0;
};

// Matches the two face colours exactly, so a star that is tinted, dimmed or half faded counts as
// neither full nor empty.
StarPixels PixelsOf(const Testing::Frame& shot, const Engine::Image& face, const Engine::Camera& camera) {
    const Rgb full{0xF2, 0xC9, 0x4C};
    const Rgb empty{0x6D, 0x5A, 0x4A};
    StarPixels pixels;
    Testing::OnScreen(shot, face, camera).ForEachPixel([&](int x, int y) {
        ++pixels.area;
        // The comparison adds 1 or 0, so a pixel counts only when all three channels match.
        pixels.full += shot.At(x, y) == full;
        pixels.empty += shot.At(x, y) == empty;
    });
    return pixels;
}

TEST_F(StageScreensScenarioTest, AHeadlessScreenshotOfStageZerosResultsShowsThreeFullStars) {
    // The helper's own fatal assertions would end only the helper; this wrapper ends the test too,
    // so nothing is captured from a half-played stage.
    ASSERT_NO_FATAL_FAILURE(PlayStageZeroToSettledResults());
    ASSERT_EQ(StageManager().GetObtainedStars(), 3);

    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shot);
    const Engine::Camera* camera = ResultsCamera();
    ASSERT_NE(camera, nullptr);
    const auto& icons = Results().GoalFillBar()->GoalIcons();
    ASSERT_GE(icons.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* full =
            icons[i]->GetTransform()->Find("Full")->GetGameObject()->GetComponent<Engine::Image>();
        const StarPixels pixels = PixelsOf(shot, *full, *camera);
        ASSERT_GT(pixels.area, 0) << "star " << i << " is off the screen";
        // More than a quarter of the face's rectangle must have the full colour: with an area of
        // 400 pixels, at least 101. Asking for the whole rectangle would fail on the pixels around
        // the star's shape.
        EXPECT_GT(pixels.full * 4, pixels.area) << "star " << i << " shows no full face";
        EXPECT_EQ(pixels.empty, 0) << "star " << i << " shows its empty face";
    }
}

// Captures the same moment with and without the table sprites that lie under the panel. If the
// panel hides them, the pixel at each sprite's point is the same in both frames.
TEST_F(StageScreensScenarioTest, WithTheResultsOpenTheTablesUnderTheirPanelShowNothingThroughIt) {
    ASSERT_NO_FATAL_FAILURE(PlayStageZeroToSettledResults());

    // The tables' sprites (tops, chairs, menus, notices, money) whose point the panel covers.
    const Engine::Camera* screenCamera = ResultsCamera();
    // The tables are projected with the main camera and the panel with the camera of its canvas;
    // both end as screen points, which is what makes them comparable.
    const Engine::Camera* floorCamera = Engine::Camera::main();
    ASSERT_NE(screenCamera, nullptr);
    ASSERT_NE(floorCamera, nullptr);
    auto* panel = dynamic_cast<Engine::RectTransform*>(Results().GetTransform()->Find("Panel"));
    ASSERT_NE(panel, nullptr);
    // Corner 0 serves as the lower left and corner 2 as the upper right in the test below, after
    // all four have been turned into screen points.
    std::array<Engine::Vector3, 4> corners = panel->GetWorldCorners();
    for (auto& corner : corners)
        corner = screenCamera->WorldToScreenPoint(corner);
    std::vector<Engine::SpriteRenderer*> badges;
    std::vector<Engine::Vector2> points;
    for (ITableView* table : map->View()->CustomerCentral()->Tables()) {
        for (Engine::SpriteRenderer* sprite : dynamic_cast<TableView*>(table)
                                                  ->GetGameObject()
                                                  ->GetComponentsInChildren<Engine::SpriteRenderer>()) {
            const Engine::Vector3 at = floorCamera->WorldToScreenPoint(sprite->GetTransform()->Position());
            // The one-pixel margin keeps the sampled pixel off the panel's edge once its
            // coordinates are cut to whole numbers. With a left edge at 100, a sprite at 100.6 is
            // left out and one at 101.5 is kept.
            if (at.x > corners[0].x + 1 && at.x < corners[2].x - 1 && at.y > corners[0].y + 1 &&
                at.y < corners[2].y - 1) {
                badges.push_back(sprite);
                points.emplace_back(at.x, at.y);
            }
        }
    }
    // Without a sprite under the panel the loop at the end would compare nothing and the test
    // would pass without proving anything.
    ASSERT_FALSE(points.empty()) << "no table lies under the results' panel";

    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shot);
    // Only the collected renderers are switched off and no frames are played between the captures,
    // so the game has not moved on when the second one is taken.
    for (Engine::SpriteRenderer* sprite : badges)
        sprite->SetEnabled(false);
    const Testing::Frame without = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(without);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Screen points count up from the bottom and the frame's rows down from the top, hence the
        // flip: in a frame 720 high, y 100.7 is cut to 100 and becomes row 619.
        const int x = static_cast<int>(points[i].x), y = shot.height - 1 - static_cast<int>(points[i].y);
        EXPECT_EQ(shot.At(x, y), without.At(x, y))
            << badges[i]->GetGameObject()->Name() << " shows through the panel at " << x << ", " << y;
    }
}

TEST_F(StageScreensScenarioTest, TheResultsDimTheHudsTopBar) {
    ASSERT_NO_FATAL_FAILURE(PlayStageZeroToSettledResults());
    Engine::RectTransform* bar = GameSession::Current()->UIManager()->PersistentUIView()->TopBar();
    ASSERT_NE(bar, nullptr);
    const Engine::Canvas* canvas = bar->GetGameObject()->GetComponentInParent<Engine::Canvas>()->RootCanvas();
    const Engine::Camera* camera =
        canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    // Hidden for one capture and shown again before the frames are checked, so a failed capture
    // cannot leave the popup inactive.
    Results().GetGameObject()->SetActive(false);
    const Testing::Frame barAlone = Testing::CaptureFrame(folder.Path());
    Results().GetGameObject()->SetActive(true);
    ASSERT_TRUE(shot && barAlone);
    // Away from the settings button, at the bar's left end: dimmed only when the results draw over it.
    const Testing::ScreenRect onScreen = Testing::OnScreen(shot, *bar, *camera);
    // Rows grow downwards, so bottom is the larger number; a bar with no height on screen would
    // make the sample below meaningless.
    ASSERT_GT(onScreen.bottom, onScreen.top);
    // Samples 40 pixels in from the left at half height: with rows 10 to 70, that is row 40.
    const int x = onScreen.left + 40, y = (onScreen.top + onScreen.bottom) / 2;
    EXPECT_NE(shot.At(x, y), barAlone.At(x, y))
        << "the top bar shows over the results' dim at " << x << ", " << y;
}

TEST_F(StageScreensScenarioTest, ThePlayersTapOnNextLandsOnlyWhereNothingCoversTheButtonOnScreen) {
    ASSERT_NO_FATAL_FAILURE(PlayStageZeroToSettledResults());
    // A screen over everything, taking every tap.
    auto* cover = Engine::GameObject::CreateWith<Engine::RectTransform>("Cover");
    // Sorted at 100 to lie above the game's screens. It needs the raycaster and the image below as
    // well, as a canvas alone catches no taps.
    cover->AddComponent<Engine::Canvas>()->SetSortingOrder(100);
    cover->AddComponent<Engine::GraphicRaycaster>();
    cover->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0.5f));

    Saga().LeaveResults();
    // One full second in which the tap could land, so the check after it does not pass merely
    // because no frame has run.
    Play([] { return false; }, FramesPerSecond);
    EXPECT_TRUE(Saga().AtResults()) << "the tap went through the covering screen";
    Engine::GameObject::Destroy(cover);
    // LeaveResults is not called again: the tap asked for above is still pending and must land
    // once the cover is gone.
    EXPECT_TRUE(Play([] { return !Saga().AtResults(); }, FramesPerSecond)) << "the waiting tap never landed";
}

TEST_F(StageScreensScenarioTest, ATimeStageShowsTheTimesUpPopupBeforeTheResultsWithTheStarsItObtained) {
    StartGame();
    Saga().SetHoldAtResults(true);
    IStageManagerModel& manager = StageManager();
    constexpr int TimeStage = 6;
    // Moves the save on to the time stage and reopens the map there before TapPlay, which selects
    // the node of the highest stage.
    manager.SetNextStageIndex(TimeStage);
    manager.OpenSagaMap();
    ASSERT_TRUE(manager.NextStage()->HasTimeConstraint());
    StageTimesUpPopup* timesUp = map->UIView()->StageTimesUpPopup();
    std::vector<std::string> log;
    // Records whether the popup is active at the moment of each event. It must be up when the time
    // runs out and still up when the results are announced.
    ScopedListener<> up(manager.OnTimesUp(), [&] {
        log.push_back(std::string("times up") + (timesUp->GetGameObject()->ActiveSelf() ? " shown" : ""));
    });
    ScopedListener<> shown(manager.OnShowResults(), [&] {
        log.push_back(std::string("results") +
                      (timesUp->GetGameObject()->ActiveSelf() ? " after the clip" : ""));
    });
    // At a person's pace: the bot at its fastest serves every group before the clock runs out, and the
    // stage would end on its last group instead.
    StartBot(1.0f);
    TapPlay();
    // TapPlay picks its node from HighestStage, so this confirms that the stage being played is
    // the one set above.
    ASSERT_EQ(manager.CurrentStageIndex(), TimeStage);
    ASSERT_TRUE(PlayUntilStopped(300));
    EXPECT_EQ(log, std::vector<std::string>{"times up shown"}) << "no results before the clip has played";
    // Allows more time than the other tests do, since the time's-up clip has to play out before
    // the bar can fill.
    ASSERT_TRUE(Play([] { return Saga().ResultsReady(); }, 7 * FramesPerSecond));
    EXPECT_EQ(log, (std::vector<std::string>{"times up shown", "results after the clip"}));
    EXPECT_FALSE(timesUp->GetGameObject()->ActiveSelf());
    // Needed for the next line to mean something: with no stars obtained, an empty bar would match
    // as well.
    EXPECT_GT(manager.GetObtainedStars(), 0) << "the bot wins this stage";
    EXPECT_EQ(FullStars(), manager.GetObtainedStars());
}

}  // namespace
