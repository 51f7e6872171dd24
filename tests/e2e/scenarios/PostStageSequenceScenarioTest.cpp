// Back on the saga map after a won stage: the stage's stars fill, the stars fly into the progress widget,
// the next restaurant's building plays its level's cutscene and the animations end; a rendered frame shows
// the widget's new star. The same sequence through the executable: a won stage replayed by scripted taps,
// its screenshot and its save.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/UIManager.h"
#include "app/tests/TutorialsDoneSave.h"
#include "common/camera/CameraDrag.h"
#include "common/camera/ICameraBoundsManager.h"
#include "common/stage/IStageModel.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "engine/testing/TestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "service/goals/AnimatedGoalIconUI.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/bot/ScopedListener.h"
#include "tests/e2e/scenarios/SaveFile.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "tests/e2e/scenarios/TapEvents.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "ui/kit/particles/UIParticles.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/IRestaurantManagerView.h"
#include "world/restaurants/RestaurantManagerUIView.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapUIView.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/ISagaStageController.h"
#include "world/saga_map/SagaMapAnimationOrchestrator.h"
#include "world/saga_map/SagaMapController.h"
#include "world/saga_map/SagaStageView.h"

namespace {

// The second restaurant's first level takes five stars: the first stage's three (while its progression is
// still hidden by the restaurant-level tutorial) and the second's.
constexpr const char* kLevelAtFiveStars = R"({"restaurantSettings": {"restaurantSettings": [
    {"restaurantId": 0, "startingStage": 0, "cloudOffset": 2, "goals": [0]},
    {"restaurantId": 1, "startingStage": 12, "cloudOffset": 2, "goals": [5, 10, 16, 22]},
    {"restaurantId": 2, "startingStage": 24, "cloudOffset": 2, "goals": [4, 11, 18, 24]}]}})";

// The player starts the second stage from its node and the pre-stage popup's Play.
constexpr const char* kSecondStageStartTaps = R"([{"type": "tap", "frame": 250, "target": "SagaStage_1"},
                                       {"type": "tap", "frame": 280, "target": "PlayButton"}])";

/// The share of the element's pixels in the frame that look golden, as a full star does.
float GoldenShare(const Testing::Frame& shot, const Engine::Component& element) {
    const Engine::Canvas* canvas = element.GetComponentInParent<Engine::Canvas>()->RootCanvas();
    const Engine::Camera* camera =
        canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Engine::Camera::main();
    if (camera == nullptr)
        return 0;
    int area = 0, golden = 0;
    Testing::OnScreen(shot, element, *camera).ForEachPixel([&](int x, int y) {
        const std::array<int, 3> at = shot.At(x, y);
        ++area;
        golden += at[0] > 180 && at[1] > 150 && at[2] < 120;
    });
    return area > 0 ? static_cast<float>(golden) / static_cast<float>(area) : 0;
}

class PostStageSequenceScenarioTest : public ScenarioTest {
protected:
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }
    static SagaStageView& Node(int index) {
        auto& path = dynamic_cast<SagaMapController&>(*Saga().Controller());
        return dynamic_cast<SagaStageView&>(path.Stages().at(static_cast<size_t>(index))->View());
    }
    static RestaurantManagerUIView& Widget() {
        return dynamic_cast<RestaurantManagerUIView&>(*Saga().UIView()->ProgressWidget());
    }
    static RestaurantTransforms& Anchor(int id) {
        return *Saga().View()->RestaurantManager().RestaurantPivots().at(static_cast<size_t>(id));
    }
    /// The widget's name as its label shows it.
    static std::string NameLabel() {
        return Widget().Parts().restaurantName->GetComponent<Engine::Text>()->GetText();
    }
    static bool AllFull(const SagaStageView& node) {
        return std::all_of(node.Stars().begin(), node.Stars().end(),
                           [](AnimatedGoalIconUI* star) { return star->IsFull(); });
    }
};

TEST_F(PostStageSequenceScenarioTest,
       AWonSecondStageFillsItsStarsFliesThemInGlidesToTheLevelledBuildingAndEnds) {
    std::ofstream(dataDir / "remote-config.json") << kLevelAtFiveStars;
    StartGame();
    IStageManagerModel& manager = StageManager();
    ASSERT_EQ(manager.HighestStage(), 0);
    UIParticles* stars = GameSession::Current()->UIManager()->Particles()->StageCompletion();
    ASSERT_NE(stars, nullptr);
    bool animationsFinished = false;
    ScopedListener<> ended(Saga().OnSagaMapAnimationsFinished(), [&] { animationsFinished = true; });
    for (int stage : {0, 1}) {
        StartBot();
        StagePlayer::SetHoldAtPopup(false);
        manager.Stages().at(static_cast<size_t>(stage))->Select();
        ASSERT_TRUE(PlayUntilStopped(120)) << "stage " << stage << " never ended";
        StagePlayer::SetHoldAtPopup(true);
        bot.reset();
        if (stage == 1)
            break;
        animationsFinished = false;
        ASSERT_TRUE(Play([&] { return animationsFinished; }, FramesPerSecond * 30));
    }

    // The first frame each moment of the sequence was seen, counted from the stage's end.
    std::map<std::string, int> seen;
    int frame = 0;
    int landed = 0;
    // The camera looks at the building (within the map's bounds) for its cutscene.
    const ICameraBoundsManager& bounds = Saga().View()->CameraBounds();
    const float building = std::clamp(Anchor(1).CameraPivot()->Position().z,
                                      bounds.SafeBottom()->Position().z, bounds.SafeTop()->Position().z);
    ScopedListener<> arrivals(stars->OnParticleReachedDestination(), [&] { ++landed; });
    ScopedListener<> finished(Saga().OnSagaMapAnimationsFinished(), [&] { seen.emplace("finished", frame); });
    auto note = [&](const std::string& what, bool now) {
        if (now)
            seen.emplace(what, frame);
    };
    ASSERT_TRUE(Play(
        [&] {
            ++frame;
            note("stage filled", Saga().IsOpen() && AllFull(Node(1)));
            note("stars fly", !stars->Particles().empty());
            note("stars landed", landed >= 3);
            note("widget star", Widget().Parts().stars.at(1)->IsFull());
            const float cameraZ = Saga().CameraDrag()->GetTransform()->Position().z;
            note("camera at the building",
                 seen.count("widget star") > 0 && std::abs(cameraZ - building) < 0.05f);
            return seen.count("finished") > 0;
        },
        FramesPerSecond * 30))
        << "the animations never finished";
    ASSERT_EQ(manager.Stages().at(1)->Stars(), 3);
    for (const char* moment :
         {"stage filled", "stars fly", "stars landed", "widget star", "camera at the building"})
        ASSERT_TRUE(seen.count(moment)) << moment << " was never seen";
    EXPECT_LE(seen["stage filled"], seen["stars fly"]);
    EXPECT_LT(seen["stars fly"], seen["stars landed"]);
    EXPECT_LE(seen["stars landed"], seen["widget star"]);
    // The cutscene and its pause of a second come before the end.
    EXPECT_GT(seen["finished"] - seen["camera at the building"], FramesPerSecond);
    // The next stage is the frontier, the input is back and nothing is left collected.
    EXPECT_EQ(manager.Stages().at(2)->Progress(), StageProgress::Unlocked);
    SagaMapAnimationOrchestrator* sequence = Saga().AnimationOrchestrator();
    ASSERT_NE(sequence, nullptr);
    EXPECT_FALSE(sequence->InputBlocked());
    EXPECT_TRUE(sequence->Stages().empty());
    EXPECT_TRUE(sequence->Restaurants().empty());

    // The frame shows the widget's second star filled.
    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("VELMORA_KEEP_FRAME"))
        std::filesystem::copy_file(folder.Path() / "frame.png", keep,
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_GT(GoldenShare(shot, *Widget().Parts().stars.at(1)), 0.25f) << "a full star is golden";
    // The widget names the restaurant in the player's language, not by its term.
    EXPECT_EQ(NameLabel(), "Log Cabin");
    // The frontier shows below the widget, whose rectangle hangs from the screen's top.
    Engine::Camera& camera = *Saga().Camera();
    float widgetBottom = static_cast<float>(shot.height);
    for (const Engine::Vector3& corner :
         dynamic_cast<Engine::RectTransform*>(Widget().GetTransform())->GetWorldCorners())
        widgetBottom =
            std::min(widgetBottom, Engine::RectTransformUtility::WorldToScreenPoint(&camera, corner).y);
    // The node is a disc 1.6 units wide; its top lies 0.8 above its centre.
    const Engine::Vector3 nodeTop =
        camera.WorldToScreenPoint(Node(2).Position() + Engine::Vector3{0, 0.8f, 0.8f});
    EXPECT_LT(nodeTop.y, widgetBottom) << "the frontier's node lies under the progress widget";
}

TEST_F(PostStageSequenceScenarioTest,
       TheExecutableReplayingAWonStageShowsTheStarsInTheWidgetAndSavesTheNextNode) {
    // A player who has won the first stage and is yet to play the second: its win lifts the second
    // restaurant a level and shows the restaurant's progression from then on.
    auto save = nlohmann::json::parse(Testing::TutorialsDoneSaveJson());
    save["model"]["gameSessionData"]["stageManagerData"] = {
        {"stages",
         {{{"id", 0}, {"progress", 2}, {"tries", 1}, {"stars", 3}},
          {{"id", 1}, {"progress", 1}, {"tries", 0}, {"stars", 0}}}},
        {"highestStage", 1}};
    const std::filesystem::path run = dataDir / "run";
    for (const std::filesystem::path& data : {dataDir, run}) {
        Testing::WriteFile(data / "GameSaves" / "ActiveSave.json", save.dump());
        Testing::WriteFile(data / "remote-config.json", kLevelAtFiveStars);
    }

    // In this process: the bot wins the stage started by the scripted taps, and what its taps and the
    // sequence's moments were, by frame, is noted for the executable's run of the same frames.
    StagePlayer::SetPlaying(false);
    std::unique_ptr<Engine::ScriptedInput> start =
        Engine::ScriptedInput::Parse(kSecondStageStartTaps, "start");
    start->Attach();
    StartGame();
    IStageManagerModel& manager = StageManager();
    ASSERT_EQ(manager.HighestStage(), 1);
    ASSERT_EQ(NameLabel(), "Log Cabin");
    bool started = false;
    ScopedListener<> starts(manager.OnStageStarted(), [&] { started = true; });
    ASSERT_TRUE(Play([&] { return started; }, FramesPerSecond * 10)) << "the taps started no stage";
    ASSERT_EQ(manager.CurrentStageIndex(), 1);
    StartBot();
    ASSERT_TRUE(PlayUntilStopped(120)) << "the stage never ended";
    ASSERT_EQ(manager.GetObtainedStars(), 3)
        << "the bot did not win every star (frame " << Engine::Time::frameCount() << ", goal "
        << manager.StageGoalComplete() << ")";
    const std::vector<ScreenTapper::Played> floorTaps = taps->PlayedTaps();
    bot.reset();
    StagePlayer& player = *StagePlayer::Current();
    ASSERT_TRUE(Play([&] { return player.ResultsReady(); }, FramesPerSecond * 10));
    const int leaveFrame = Engine::Time::frameCount() + 1;
    std::unique_ptr<Engine::ScriptedInput> leave =
        Engine::ScriptedInput::Parse("[" + TapEvents::On(leaveFrame, "MapButton") + "]", "leave");
    leave->Attach();

    UIParticles* stars = GameSession::Current()->UIManager()->Particles()->StageCompletion();
    ASSERT_NE(stars, nullptr);
    int flying = 0, finished = 0;
    ScopedListener<> ended(Saga().OnSagaMapAnimationsFinished(),
                           [&] { finished = Engine::Time::frameCount(); });
    ASSERT_TRUE(Play(
        [&] {
            if (flying == 0 && !stars->Particles().empty())
                flying = Engine::Time::frameCount();
            return finished > 0;
        },
        FramesPerSecond * 30))
        << "the map's animations never finished";
    ASSERT_GT(flying, 0) << "no star flew";
    // The bar's last move after the level has ended.
    const int shotFrame = finished + FramesPerSecond / 2;
    ASSERT_TRUE(Play([&] { return Engine::Time::frameCount() >= shotFrame; }, FramesPerSecond));
    RestaurantManagerUIView& widget = Widget();
    ASSERT_TRUE(widget.GetGameObject()->ActiveInHierarchy());
    // Six stars: the first level (five) reached, one of the next five on the bar's third fifth.
    EXPECT_NEAR(widget.Parts().fillBarUI->GetComponent<Engine::Slider>()->Value(), 0.44f, 0.001f);
    EXPECT_EQ(manager.Stages().at(2)->Progress(), StageProgress::Unlocked);
    const Testing::Frame here = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(here);
    ASSERT_GT(GoldenShare(here, *widget.Parts().stars.at(1)), 0.25f) << "the level's star is not drawn full";

    // The executable: the same taps, the floor's at their screen points, to the same frame.
    std::string events = std::string(kSecondStageStartTaps);
    events.pop_back();
    for (const ScreenTapper::Played& tap : floorTaps)
        events += ", " + TapEvents::At(tap.frame, tap.point);
    events += ", " + TapEvents::On(leaveFrame, "MapButton") + "]";
    const std::filesystem::path input = dataDir / "taps.json", screenshot = dataDir / "map.png";
    Testing::WriteFile(input, events);
    const E2e::GameRun game = E2e::RunHeadless(run, {"--frames", std::to_string(shotFrame), "--input",
                                                     input.string(), "--screenshot", screenshot.string()});
    ASSERT_EQ(game.exitCode, 0) << game.All();
    EXPECT_NE(game.out.find("stage 1 ended won: 3 stars"), std::string::npos) << game.out;
    // The save holds the won stage and the next one open.
    const nlohmann::json saved = SaveFile::Read(run)["model"]["gameSessionData"]["stageManagerData"];
    ASSERT_GE(saved["stages"].size(), 3u) << saved.dump();
    EXPECT_EQ(saved["stages"][1]["progress"], 2) << saved.dump();
    EXPECT_EQ(saved["stages"][1]["stars"], 3) << saved.dump();
    EXPECT_EQ(saved["stages"][2]["progress"], 1) << saved.dump();
    EXPECT_EQ(saved["highestStage"], 2) << saved.dump();
    // Its screenshot shows the widget's new star, and the widget and the won node's stars as this process
    // draws them.
    const Testing::Frame shown = Testing::ReadFrame(screenshot);
    ASSERT_TRUE(shown);
    EXPECT_GT(GoldenShare(shown, *widget.Parts().stars.at(1)), 0.25f) << "the level's star is not drawn full";
    std::vector<std::pair<std::string, const Engine::Component*>> elements = {
        {"the widget's bar", widget.Parts().fillBarUI},
        {"the widget's name", widget.Parts().restaurantName},
        {"the widget's third star", widget.Parts().stars.at(2)}};
    for (AnimatedGoalIconUI* star : Node(1).Stars())
        elements.emplace_back("a star of the won node", star);
    for (const auto& [what, element] : elements) {
        const Engine::Canvas* canvas = element->GetComponentInParent<Engine::Canvas>()->RootCanvas();
        const Engine::Camera* camera =
            canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Engine::Camera::main();
        ASSERT_NE(camera, nullptr) << what;
        int differing = 0, area = 0;
        Testing::OnScreen(here, *element, *camera).ForEachPixel([&](int x, int y) {
            ++area;
            differing += here.At(x, y) != shown.At(x, y);
        });
        ASSERT_GT(area, 0) << what << " is off the screen";
        EXPECT_EQ(differing, 0) << what << " differs from this process's frame";
    }
}

}  // namespace
