// What a new player sees of the first stage's tutorial: the narrator's bubble over the floor at the first
// line, in the executable's headless screenshot; and the tutorial's hand over table 0 covering only its
// own spot, the kitchen's stoves, the bin and the waiter showing around it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/map/MapView.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "service/kitchen/TrashView.h"
#include "service/kitchen/WorkstationView.h"
#include "service/waiter/WaiterView.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/scenarios/FirstLaunchScenario.h"
#include "world/companion/CompanionView.h"

namespace {

using Rgb = std::array<int, 3>;

// The RGB at a screen point (pixels from the bottom left, as the engine counts them); none outside.
Rgb PixelAt(const Testing::Frame& frame, Engine::Vector2 screen) {
    const int x = static_cast<int>(screen.x), y = frame.height - 1 - static_cast<int>(screen.y);
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
        return {-1, -1, -1};
    return frame.At(x, y);
}

// The share of a grid of points over the screen rectangle for which `test(pixel)` holds.
template <class P>
float ShareIn(const Testing::Frame& frame, Engine::Rect rect, P&& test) {
    int hits = 0, all = 0;
    for (float x = rect.x + 2; x < rect.x + rect.width - 2; x += 3)
        for (float y = rect.y + 2; y < rect.y + rect.height - 2; y += 3, ++all)
            hits += test(PixelAt(frame, Engine::Vector2(x, y)));
    return all > 0 ? static_cast<float>(hits) / static_cast<float>(all) : 0;
}

class FirstLaunchScreenshotTest : public FirstLaunchScenario {
protected:
    static Engine::RectTransform& BubblePart(const std::string& path) {
        Engine::Transform* part =
            GameSession::Current()->UIManager()->PersistentUIView()->CompanionView().GetTransform()->Find(
                "Bubble");
        if (part != nullptr && path != "Bubble")
            part = part->Find(path);
        return *dynamic_cast<Engine::RectTransform*>(part);
    }
    /// The screen points of the floor's kitchen stoves, bin and waiter, named.
    std::vector<std::pair<std::string, Engine::Vector2>> FloorPoints() const {
        std::vector<std::pair<std::string, Engine::Vector2>> points;
        const auto add = [&](const std::string& name, const Engine::Component* view) {
            ASSERT_NE(view, nullptr) << name;
            const Engine::Vector3 screen =
                Engine::Camera::main()->WorldToScreenPoint(view->GetTransform()->Position());
            points.emplace_back(name, Engine::Vector2(screen.x, screen.y));
        };
        for (WorkstationView* stove :
             map->View()->GetGameObject()->GetComponentsInChildren<WorkstationView>(false))
            add("a stove", stove);
        add("the bin", map->View()->Trash());
        add("the waiter", map->View()->Waiter());
        return points;
    }
};

TEST_F(FirstLaunchScreenshotTest, TheTutorialsHandCoversOnlyItsSpotOverTheFloor) {
    StartSession();
    PlayUntilTheTutorialStarts();
    TutorialHand& hand = *Tutorial().Hand();
    ASSERT_TRUE(Play([&] { return hand.GetGameObject()->ActiveInHierarchy(); }, FramesPerSecond * 10))
        << "the hand never pointed at table 0";
    const std::vector<std::pair<std::string, Engine::Vector2>> floor = FloorPoints();
    ASSERT_GE(floor.size(), 3u);
    const Engine::Vector3 handOnScreen =
        Engine::Camera::main()->WorldToScreenPoint(hand.GetTransform()->Position());
    const Engine::Vector2 handPoint(handOnScreen.x, handOnScreen.y);

    const Testing::Frame shown = Testing::CaptureFrame(folder.Path());
    hand.Hide();
    const Testing::Frame hidden = Testing::CaptureFrame(folder.Path());
    hand.Show();
    ASSERT_TRUE(shown && hidden);
    for (const auto& [what, point] : floor)
        EXPECT_EQ(PixelAt(shown, point), PixelAt(hidden, point))
            << "the hand hides " << what << " at " << point.x << ", " << point.y;
    EXPECT_NE(PixelAt(shown, handPoint), PixelAt(hidden, handPoint)) << "the hand is not drawn at its spot";
}

TEST_F(FirstLaunchScreenshotTest, TheFirstLineShowsInTheNarratorsBubbleOverTheFloor) {
    // In this process: when the black has lifted and the first line types, and where the bubble stands.
    StartSession();
    PlayUntilTheTutorialStarts();
    ASSERT_TRUE(Play([] { return !Black(); }, FramesPerSecond * 2));
    // The bubble's show clip has ended and some letters are typed.
    Wait(FramesPerSecond / 2);
    const int shotFrame = Now();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().term, "Main/tutorial_1_1");
    const Engine::Rect bubble = ScreenRectOf(BubblePart("Bubble")), body = ScreenRectOf(BubblePart("Body"));
    ASSERT_GT(bubble.width, 100);

    // The executable, from its own empty data folder, to the same frame.
    const std::filesystem::path shot = dataDir / "first-line.png";
    std::filesystem::create_directories(dataDir / "run");
    const E2e::GameRun run = E2e::RunHeadless(
        dataDir / "run", {"--frames", std::to_string(shotFrame), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const Testing::Frame frame = Testing::ReadFrame(shot);
    ASSERT_TRUE(frame);
    const std::string where = " (bubble at " + std::to_string(bubble.x) + ", " + std::to_string(bubble.y) +
                              ", frame " + std::to_string(shotFrame) + ")";
    // The bubble's panel (#F4E9D8) fills most of its rectangle; its line has dark letters in it.
    EXPECT_GT(ShareIn(frame, bubble,
                      [](Rgb p) {
                          return p == Rgb{244, 233, 216};
                      }),
              0.5f)
        << "no bubble drawn" << where;
    EXPECT_GT(ShareIn(frame, body, [](Rgb p) { return p[0] < 80 && p[1] < 80 && p[2] < 80; }), 0.01f)
        << "no letters typed in the bubble" << where;
    // In a stage it leaves the HUD (the top 215 pixels: goal bar, stars, guests, pause) free, and the
    // table the tutorial's hand points at.
    const float hudBottom = static_cast<float>(frame.height) - 215;
    EXPECT_LE(bubble.y + bubble.height, hudBottom) << "the bubble covers the HUD" << where;
    // Behind the HUD, above the floor's far edge, the restaurant's back wall shows, not a black band.
    const Engine::Rect hud(0, hudBottom, static_cast<float>(frame.width), 215);
    EXPECT_LT(ShareIn(frame, hud,
                      [](Rgb p) {
                          return p == Rgb{0, 0, 0};
                      }),
              0.02f)
        << "black behind the HUD" << where;
    TutorialHand* hand = Tutorial().Hand();
    ASSERT_TRUE(Play([&] { return hand->GetGameObject()->ActiveInHierarchy(); }, FramesPerSecond * 10));
    const Engine::Vector3 handOnScreen =
        Engine::Camera::main()->WorldToScreenPoint(hand->GetTransform()->Position());
    EXPECT_FALSE(ScreenRectOf(BubblePart("Bubble")).Contains(Engine::Vector2(handOnScreen.x, handOnScreen.y)))
        << "the bubble covers the hand at " << handOnScreen.x << ", " << handOnScreen.y << where;
    // Around it, the floor shows: neither black nor one colour over everything.
    const Engine::Rect floor(0, bubble.y + bubble.height, static_cast<float>(frame.width),
                             hudBottom - (bubble.y + bubble.height));
    EXPECT_LT(ShareIn(frame, floor, [](Rgb p) { return p == Rgb{0, 0, 0}; }), 0.5f) << "black over the floor";
    const Rgb first = PixelAt(frame, Engine::Vector2(floor.x + 2, floor.y + 2));
    EXPECT_LT(ShareIn(frame, floor, [&](Rgb p) { return p == first; }), 0.95f) << "one colour over the floor";
}

}  // namespace
