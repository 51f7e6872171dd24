// A returning player's way from the saga map into a stage and back, by scripted taps only: the frontier
// node, the pre-stage popup's Play, no taps until the stage is lost, the results' map button. Played here
// for the order of what happens, then by the executable to the same frame for its screenshot, whose pixels
// at the map's elements are those this process draws there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/map/MapUIController.h"
#include "app/shell/UIManager.h"
#include "app/tests/TutorialsDoneSave.h"
#include "common/journal/StartupJournal.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/SceneNames.h"
#include "common/shell/SceneTransitionsManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Image.h"
#include "service/screens/StageResultPopup.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/bot/StagePlayer.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/SagaMapUIView.h"

namespace {

using Rgb = std::array<int, 3>;

// The node tap once the loading screen's fade has lifted off the map, Play once the popup has opened, and
// the map button, tapped every second until the results of the lost stage take it.
constexpr int kNodeFrame = 260;
constexpr int kPlayFrame = 320;
constexpr int kFirstMapTap = 1200;
constexpr int kLastMapTap = 9000;

std::string Taps() {
    std::string taps = R"([{"type": "tap", "frame": )" + std::to_string(kNodeFrame) +
                       R"(, "target": "SagaStage_0"}, {"type": "tap", "frame": )" +
                       std::to_string(kPlayFrame) + R"(, "target": "PlayButton"})";
    for (int frame = kFirstMapTap; frame <= kLastMapTap; frame += 60)
        taps += R"(, {"type": "tap", "frame": )" + std::to_string(frame) + R"(, "target": "MapButton"})";
    return taps + "]";
}

class SagaMapRoundTripScenarioTest : public ScenarioTest {
protected:
    void TearDown() override {
        input.reset();
        ScenarioTest::TearDown();
    }
    static FadeToBlackSceneTransition& Fade() {
        return GameSession::Current()->UIManager()->SceneTransitions()->FadeToBlackSceneTransition();
    }
    static float Black() {
        const Engine::Image* black = Fade().GetImage();
        return black != nullptr && black->IsActiveAndEnabled() ? black->GetColor().a : 0.0f;
    }
    /// Where a scripted tap on the named object lands: a screen element's centre, or a map object's
    /// position as the saga map's camera shows it.
    static Engine::Vector2 PointOf(const std::string& name) {
        std::string error;
        const auto point = Engine::ScriptedInput::ScreenPointOf(name, error);
        return point ? *point : Engine::Vector2(-1, -1);
    }
    static Rgb PixelAt(const Testing::Frame& frame, Engine::Vector2 screen) {
        const int x = static_cast<int>(screen.x), y = frame.height - 1 - static_cast<int>(screen.y);
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
            return {-1, -1, -1};
        return frame.At(x, y);
    }

    std::unique_ptr<Engine::ScriptedInput> input;
};

TEST_F(SagaMapRoundTripScenarioTest,
       ALostStageReturnsToTheMapAfterTheFadeAndTheExecutablesScreenshotShowsIt) {
    // Nobody but the scripted taps plays, as in the executable.
    StagePlayer::SetPlaying(false);
    StartGame();
    ISagaMapManager& saga = *GameSession::Current()->SagaManager();
    IStageManagerModel& stages = StageManager();
    StageResultPopup* results = map->UIController()->MapUIView().StageResultPopup();
    ASSERT_NE(results, nullptr);
    std::vector<std::string> log;
    ScopedListener<> closed(saga.OnSagaMapClose(), [&] { log.emplace_back("map closed"); });
    ScopedListener<> started(stages.OnStageStarted(), [&] { log.emplace_back("stage started"); });
    ScopedListener<> stopped(stages.OnStageStopped(), [&] {
        log.emplace_back(stages.StageGoalComplete() ? "stage won" : "stage lost");
    });
    ScopedListener<> mapTap(results->OnMapClick(), [&] { log.emplace_back("map button"); });
    ScopedListener<> opening(saga.OnSagaMapOpenStarted(), [&] {
        log.push_back(std::string("map open started") +
                      (results->GetGameObject()->ActiveInHierarchy() ? " over the results" : "") +
                      (Black() > 0.99f ? " under black" : ""));
    });
    const std::string taps = Taps();
    input = Engine::ScriptedInput::Parse(taps, "round-trip.json");
    input->Attach();

    ASSERT_TRUE(Play([&] { return !log.empty() && log.back().starts_with("map open started"); },
                     kLastMapTap + FramesPerSecond))
        << "the map never opened again";
    ASSERT_TRUE(Play([] { return Black() == 0.0f; }, 2 * FramesPerSecond)) << "the black never lifted";
    EXPECT_EQ(log, (std::vector<std::string>{"map closed", "stage started", "stage lost", "map button",
                                             "map open started under black"}));
    EXPECT_TRUE(saga.IsOpen());
    // A little later, once the map's post-stage sequence has run.
    Play([] { return false; }, FramesPerSecond);
    const int shotFrame = Engine::Time::frameCount();
    const std::vector<std::pair<std::string, Engine::Vector2>> points{
        {"the frontier node", PointOf("SagaStage_0")},
        {"the next node", PointOf("SagaStage_1")},
        {"the coin counter", PointOf("SoftCurrencyWallet")},
        {"the bottom bar's button", PointOf("BottomBarElementUIView")}};
    const Testing::Frame here = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(here);

    // The executable, from the same save and with the same taps, to the same frame.
    const std::filesystem::path runData = dataDir / "run";
    Testing::PlantTutorialsDoneSave(runData);
    std::ofstream(runData / "round-trip.json") << taps;
    const std::filesystem::path shot = runData / "map.png";
    const E2e::GameRun run =
        E2e::RunHeadless(runData, {"--frames", std::to_string(shotFrame), "--input",
                                   (runData / "round-trip.json").string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_NE(run.out.find("stage 0 started"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("stage 0 ended lost"), std::string::npos) << run.out;
    const Testing::Frame frame = Testing::ReadFrame(shot);
    ASSERT_TRUE(frame);
    for (const auto& [what, point] : points) {
        ASSERT_GE(point.x, 0) << what << " is not on the screen";
        EXPECT_NE(PixelAt(here, point), (Rgb{0, 0, 0})) << what << " is black here";
        EXPECT_EQ(PixelAt(frame, point), PixelAt(here, point))
            << what << " at " << point.x << ", " << point.y << " (frame " << shotFrame << ")";
    }
}

TEST_F(SagaMapRoundTripScenarioTest,
       AMapBoundBeforeTheSceneHasLoadedOpensWithItsBottomBarOnceTheSceneIsThere) {
    // The saga map's scene arrives half a second after the gameplay map has reported itself initialised.
    Engine::SceneManager::HoldBack(SceneNames::SagaMap, 30);
    bool boundBeforeTheScene = false;
    ScopedListener<Engine::Scene*, Engine::LoadSceneMode> loaded(
        Engine::SceneManager::SceneLoaded(), [&](Engine::Scene* scene, Engine::LoadSceneMode) {
            if (scene->Name() != SceneNames::SagaMap)
                return;
            const auto& steps = StartupJournal::Steps();
            boundBeforeTheScene =
                std::find(steps.begin(), steps.end(), "SagaMapManager.UpdateActiveMap") != steps.end();
        });
    StagePlayer::SetPlaying(false);
    StartGame();
    ISagaMapManager& saga = *GameSession::Current()->SagaManager();
    ASSERT_TRUE(Play([&] { return saga.IsOpen(); }, 2 * FramesPerSecond)) << "the map never opened";
    EXPECT_TRUE(boundBeforeTheScene) << "the gameplay map was bound after the scene loaded";
    // Taps reach the map once the loading screen's black fade has lifted.
    Play([] { return false; }, 2 * FramesPerSecond);

    // The bar is the gameplay map's: its first button opens that map's upgrade menu.
    input = Engine::ScriptedInput::Parse(R"([{"type":"tap","frame":)" +
                                             std::to_string(Engine::Time::frameCount() + 1) +
                                             R"(,"target":"BottomBarElementUIView"}])",
                                         "bar.json");
    input->Attach();
    Play([] { return false; }, FramesPerSecond);
    EXPECT_TRUE(model->UpgradeManager().IsOpen()) << "the bar's button did not open the map's menu";
    Engine::GameObject* menu = Engine::GameObject::Find("UpgradeManagerUIView");
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->GetComponentInParent<SagaMapUIView>(), nullptr) << "the menu is not on the map's screen";
}

}  // namespace
