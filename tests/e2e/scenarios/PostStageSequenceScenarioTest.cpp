// Back on the saga map after a won stage: the stage's stars fill, the stars fly into the progress widget,
// the next restaurant's building plays its level's cutscene and the animations end; a rendered frame shows
// the widget's new star.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/camera/CameraDrag.h"
#include "app/camera/ICameraBoundsManager.h"
#include "app/shell/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "service/AnimatedGoalIconUI.h"
#include "service/IStageModel.h"
#include "tests/e2e/bot/ScopedListener.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "ui/kit/UIParticles.h"
#include "ui/kit/UIParticlesManager.h"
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
    static bool AllFull(const SagaStageView& node) {
        return std::all_of(node.Stars().begin(), node.Stars().end(),
                           [](AnimatedGoalIconUI* star) { return star->IsFull(); });
    }
};

TEST_F(PostStageSequenceScenarioTest,
       AWonSecondStageFillsItsStarsFliesThemInGlidesToTheLevelledBuildingAndEnds) {
    // The second restaurant's first level takes five stars: the first stage's three (while its
    // progression is still hidden by the restaurant-level tutorial) and the second's.
    std::ofstream(dataDir / "remote-config.json") << R"({"restaurantSettings": {"restaurantSettings": [
        {"restaurantId": 0, "startingStage": 0, "cloudOffset": 2, "goals": [0]},
        {"restaurantId": 1, "startingStage": 12, "cloudOffset": 2, "goals": [5, 10, 16, 22]},
        {"restaurantId": 2, "startingStage": 24, "cloudOffset": 2, "goals": [4, 11, 18, 24]}]}})";
    StartGame();
    IStageManagerModel& manager = StageManager();
    ASSERT_EQ(manager.HighestStage(), 0);
    UIParticles* stars = GameSession::Current()->UIManager()->Particles()->StageCompletion();
    ASSERT_NE(stars, nullptr);
    bool animationsFinished = false;
    ScopedListener<> ended(Saga().OnSagaMapAnimationsFinished(), [&] { animationsFinished = true; });
    for (int stage : {0, 1}) {
        StartBot();
        StandIns::StagePlayer::SetHoldAtPopup(false);
        manager.Stages().at(static_cast<size_t>(stage))->Select();
        ASSERT_TRUE(PlayUntilStopped(120)) << "stage " << stage << " never ended";
        StandIns::StagePlayer::SetHoldAtPopup(true);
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
    AnimatedGoalIconUI& star = *Widget().Parts().stars.at(1);
    const Engine::Canvas* canvas = star.GetComponentInParent<Engine::Canvas>()->RootCanvas();
    const Engine::Camera* camera =
        canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* rect = dynamic_cast<const Engine::RectTransform*>(star.GetTransform());
    ASSERT_NE(rect, nullptr);
    std::array<Engine::Vector3, 4> corners = rect->GetWorldCorners();
    for (auto& corner : corners)
        corner = camera->WorldToScreenPoint(corner);
    int area = 0, golden = 0;
    for (int y = std::max(shot.height - static_cast<int>(corners[1].y), 0);
         y < std::min(shot.height - static_cast<int>(corners[0].y), shot.height); ++y) {
        for (int x = std::max(static_cast<int>(corners[0].x), 0);
             x < std::min(static_cast<int>(corners[2].x), shot.width); ++x) {
            const std::array<int, 3> at = shot.At(x, y);
            ++area;
            golden += at[0] > 180 && at[1] > 150 && at[2] < 120;
        }
    }
    ASSERT_GT(area, 0) << "the star is off the screen";
    EXPECT_GT(golden * 4, area) << "a full star is golden";
}

}  // namespace
