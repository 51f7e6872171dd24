// The headless executable seats stage 0's first group by scripted taps on the animal and a free table; its
// screenshot after the group has decided shows the animal on its chair and the order balloon over it. The
// same run played in this process tells where those two stand on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/map/MapView.h"
#include "app/session/GameSession.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/customers/CustomerView.h"
#include "floor/customers/ICustomerModel.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/tables/ITableModel.h"
#include "floor/tables/TableUIView.h"
#include "service/waiter/WaiterView.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/scenarios/FloorViews.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "ui/shell/ToastView.h"

namespace {

// The player starts the first stage from the saga map: its node, then the popup's Play.
constexpr const char* kStartTaps = R"([{"type": "tap", "frame": 250, "target": "SagaStage_0"},
                                       {"type": "tap", "frame": 280, "target": "PlayButton"}])";
// Then the first group stands in the line by frame 480 of a headless run; the table takes it 20 frames
// later.
constexpr const char* kSeatingTaps = R"([{"type": "tap", "frame": 250, "target": "SagaStage_0"},
                                         {"type": "tap", "frame": 280, "target": "PlayButton"},
                                         {"type": "tap", "frame": 480, "target": "CustomerView"},
                                         {"type": "tap", "frame": 500, "target": "Table0"}])";
// How long after the order is ready the screenshot is taken.
constexpr int kAfterDeciding = 30;

// The RGB at a screen point (pixels from the bottom left, as the engine counts them); none outside.
std::array<int, 3> At(const Testing::Frame& frame, Engine::Vector2 screen) {
    const int x = static_cast<int>(screen.x), y = frame.height - 1 - static_cast<int>(screen.y);
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
        return {-1, -1, -1};
    return frame.At(x, y);
}

bool White(const Testing::Frame& frame, Engine::Vector2 screen) {
    const std::array<int, 3> p = At(frame, screen);
    return p[0] > 240 && p[1] > 240 && p[2] > 240;
}

// The share of the pixels within `radius` of the point for which `test(point)` holds.
template <class P>
float Share(Engine::Vector2 centre, int radius, P&& test) {
    int hits = 0, all = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx, ++all)
            hits +=
                test(Engine::Vector2(centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)));
    return static_cast<float>(hits) / static_cast<float>(all);
}

class SeatedGroupScreenshotTest : public ScenarioTest {
protected:
    /// Starts the game with the seating taps and plays until the tapped group sits at table 0 and has
    /// ordered.
    void SeatTheFirstGroup() {
        StagePlayer::SetPlaying(false);
        seatingTaps = Engine::ScriptedInput::Parse(kSeatingTaps, "taps");
        seatingTaps->Attach();
        StartGame();
        table = model->CustomerCentral().Tables().front();
        ASSERT_EQ(table->Id(), 0);
        ASSERT_TRUE(Play([&] { return table->State() == TableState::OrderAvailable; }, 60 * FramesPerSecond))
            << "the tapped group never sat at table 0 and ordered";
    }
    /// The screen point of a screen element's centre, as its canvas's camera shows it.
    static Engine::Vector2 ScreenPointOf(Engine::RectTransform& rect) {
        Engine::Canvas* canvas = rect.GetGameObject()->GetComponentInParent<Engine::Canvas>();
        canvas->RootCanvas()->UpdateRootTransform();
        const Engine::Vector2 centre = rect.Rect().Center();
        return Engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(),
                                                                rect.TransformPoint({centre.x, centre.y, 0}));
    }
    /// The order balloons shown, over any table.
    static std::vector<Engine::RectTransform*> ShownBalloons() {
        std::vector<Engine::RectTransform*> shown;
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
            for (Engine::GameObject* root : scene->GetRootGameObjects())
                for (TableUIView* view : root->GetComponentsInChildren<TableUIView>(false))
                    if (Engine::Transform* balloon = view->GetTransform()->Find("OrdersUI");
                        balloon != nullptr && balloon->GetGameObject()->ActiveInHierarchy())
                        shown.push_back(dynamic_cast<Engine::RectTransform*>(balloon));
        return shown;
    }

    std::unique_ptr<Engine::ScriptedInput> seatingTaps;
    ITableModel* table = nullptr;
};

TEST_F(SeatedGroupScreenshotTest, TheAnimalSitsOnItsChairUnderTheOrderBalloon) {
    // In this process: the same run, to learn when the order is ready and where the two stand; the
    // scripted taps start the stage, as in the executable.
    ASSERT_NO_FATAL_FAILURE(SeatTheFirstGroup());
    const int shotFrame = Engine::Time::frameCount() + kAfterDeciding;
    ASSERT_TRUE(Play([&] { return Engine::Time::frameCount() >= shotFrame; }, kAfterDeciding + 1));
    ASSERT_EQ(table->State(), TableState::OrderAvailable);
    const ICustomerGroupModel* group = table->ActiveCustomer();
    ASSERT_NE(group, nullptr);
    const Engine::SpriteRenderer* animal = FloorViews::AnimalOf(*group->Customers().front());
    ASSERT_NE(animal, nullptr);
    const Engine::Vector3 onScreen =
        Engine::Camera::main()->WorldToScreenPoint(animal->GetTransform()->Position());
    const Engine::Vector2 animalPoint(onScreen.x, onScreen.y);
    const std::vector<Engine::RectTransform*> balloons = ShownBalloons();
    ASSERT_EQ(balloons.size(), 1u);
    const Engine::Vector2 balloonPoint = ScreenPointOf(*balloons.front());
    EXPECT_GT(balloonPoint.y, animalPoint.y) << "the balloon stands above the animal";

    // The executable: the same taps through --input, the picture through --screenshot, and the same
    // frames with only the stage's start for comparison.
    const std::filesystem::path input = dataDir / "taps.json", shot = dataDir / "seated.png",
                                bare = dataDir / "untouched.png";
    Testing::WriteFile(input, kSeatingTaps);
    std::filesystem::create_directories(dataDir / "run");
    std::filesystem::create_directories(dataDir / "bare");
    const std::string frames = std::to_string(shotFrame);
    const E2e::GameRun run = E2e::RunHeadless(
        dataDir / "run", {"--frames", frames, "--input", input.string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_NE(run.err.find("Sending event customer_placed"), std::string::npos) << "the taps seated nobody";
    const std::filesystem::path startOnly = dataDir / "start.json";
    Testing::WriteFile(startOnly, kStartTaps);
    const E2e::GameRun untouched = E2e::RunHeadless(
        dataDir / "bare", {"--frames", frames, "--input", startOnly.string(), "--screenshot", bare.string()});
    ASSERT_EQ(untouched.exitCode, 0) << untouched.All();
    const Testing::Frame seated = Testing::ReadFrame(shot), empty = Testing::ReadFrame(bare);
    ASSERT_TRUE(seated && empty);

    // Where the untouched run shows the bare table, the seated one shows the animal on the chair and the
    // balloon, white around the dish it asks for, above it.
    const auto differs = [&](Engine::Vector2 p) { return At(seated, p) != At(empty, p); };
    const std::string where = " (animal at " + std::to_string(animalPoint.x) + ", " +
                              std::to_string(animalPoint.y) + ", balloon at " +
                              std::to_string(balloonPoint.x) + ", " + std::to_string(balloonPoint.y) +
                              ", frame " + frames + ")";
    EXPECT_GT(Share(animalPoint, 4, differs), 0.5f) << "no animal drawn on the chair" << where;
    EXPECT_GT(Share(balloonPoint, 6, differs), 0.5f) << "no balloon drawn over the table" << where;
    EXPECT_GT(Share(balloonPoint, 6, [&](Engine::Vector2 p) { return White(seated, p); }), 0.1f)
        << "the balloon is not white" << where;
}

TEST_F(SeatedGroupScreenshotTest, TheWaiterTakingTheOrderStandsClearOfTheOrderBalloon) {
    ASSERT_NO_FATAL_FAILURE(SeatTheFirstGroup());
    // The player sends the waiter; he walks to the table's point and takes the order under the balloon.
    std::unique_ptr<Engine::ScriptedInput> order = Engine::ScriptedInput::Parse(
        R"([{"type": "tap", "frame": )" + std::to_string(Engine::Time::frameCount() + 2) +
            R"(, "target": "Table0"}])",
        "order");
    order->Attach();
    const Engine::Transform* waiter = map->View()->Waiter()->GetTransform();
    ASSERT_TRUE(Play([&] { return (waiter->Position() - table->WaiterPosition()).Magnitude() < 0.05f; },
                     20 * FramesPerSecond))
        << "the waiter never reached the table";
    const std::vector<Engine::RectTransform*> balloons = ShownBalloons();
    ASSERT_EQ(balloons.size(), 1u);
    std::array<Engine::Vector3, 4> corners = balloons.front()->GetWorldCorners();
    Engine::Canvas* canvas = balloons.front()->GetGameObject()->GetComponentInParent<Engine::Canvas>();
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector2 p =
            Engine::RectTransformUtility::WorldToScreenPoint(canvas->RootCanvas()->EventCamera(), corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // The penguin's body and head: his centre and the points a quarter of his size around it.
    const float reach = waiter->LossyScale().x / 4;
    for (const Engine::Vector3 offset :
         {Engine::Vector3(0, 0, 0), Engine::Vector3(-reach, 0, 0), Engine::Vector3(reach, 0, 0),
          Engine::Vector3(0, 0, reach), Engine::Vector3(0, 0, -reach)}) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(waiter->Position() + offset);
        EXPECT_FALSE(p.x > left && p.x < right && p.y > bottom && p.y < top)
            << "the balloon (" << left << ".." << right << ", " << bottom << ".." << top
            << ") hides the waiter at " << p.x << ", " << p.y;
    }
}

TEST_F(SeatedGroupScreenshotTest, TheToastOfATapOnTheFloorDrawsOverTheTablesOrderBalloon) {
    ASSERT_NO_FATAL_FAILURE(SeatTheFirstGroup());
    // The first tap sends the waiter for the order; the second, while he goes, answers with a toast.
    const int frame = Engine::Time::frameCount();
    std::unique_ptr<Engine::ScriptedInput> taps = Engine::ScriptedInput::Parse(
        R"([{"type": "tap", "frame": )" + std::to_string(frame + 2) + R"(, "target": "Table0"},
            {"type": "tap", "frame": )" +
            std::to_string(frame + 40) + R"(, "target": "Table0"}])",
        "taps");
    taps->Attach();
    ToastView& toast = GameSession::Current()->UIManager()->PersistentUIView()->Toast();
    ASSERT_TRUE(Play([&] { return toast.Visible(); }, 5 * FramesPerSecond))
        << "the second tap showed no toast";
    EXPECT_EQ(toast.Term(), "Main/feedback_order_taken");
    const std::vector<Engine::RectTransform*> balloons = ShownBalloons();
    ASSERT_EQ(balloons.size(), 1u);
    const auto drawOrder = [](const Engine::Component& element) {
        return element.GetGameObject()->GetComponentInParent<Engine::Canvas>()->SortingOrder();
    };
    EXPECT_GT(drawOrder(toast), drawOrder(*balloons.front()))
        << "the toast draws under the order balloon it stands over";
}

}  // namespace
