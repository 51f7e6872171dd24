// What a player sees of the saga map's coin, gem and energy counters: whatever the map, a scrolled upgrade
// menu, the shop or the narrator show at the same time, none of it draws inside the counters (a frame
// with that thing switched off is the same there), and each counter's number is drawn in its label. And
// the restaurant's button by the screen's side shows whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/LiveBundleOfferSave.h"
#include "app/tests/TutorialsDoneSave.h"
#include "common/camera/CameraDrag.h"
#include "economy/energy/EnergyUIView.h"
#include "economy/wallets/HardCurrencyUIView.h"
#include "economy/wallets/SoftCurrencyUIView.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIView.h"
#include "world/saga_map/ISagaMapView.h"

namespace {

struct Counter {
    std::string name;
    Engine::Component* view;
};

class TopBarCountersScreenshotTest : public ScenarioTest {
protected:
    /// Starts on the saga map of a player whose highest stage is the one given, after the map's opening.
    void StartOnTheMap(int highestStage) {
        Testing::PlantSaveJson(dataDir, Testing::HighestStageSaveJson(highestStage));
        StartGame();
        ASSERT_TRUE(Play([] { return Saga().IsOpen(); }, FramesPerSecond * 2));
        Wait(FramesPerSecond * 3);
    }
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }
    void Wait(int frames) {
        Play([] { return false; }, frames);
    }
    static std::vector<Counter> Counters() {
        ISagaMapUIView& ui = *Saga().UIView();
        return {{"the coins", ui.SoftCurrencyWallet()},
                {"the gems", ui.HardCurrencyWallet()},
                {"the energy", ui.EnergyView()}};
    }
    Testing::Frame Shot() const {
        Testing::Frame frame = Testing::CaptureFrame(folder.Path());
        EXPECT_TRUE(frame);
        return frame;
    }
    /// The frame as it is, then with `thing` switched off (and on again): inside each counter, the two
    /// are the same.
    void ExpectNothingOfItInTheCounters(const std::string& what, Engine::GameObject& thing) {
        const Testing::Frame shown = Shot();
        thing.SetActive(false);
        const Testing::Frame without = Shot();
        thing.SetActive(true);
        ASSERT_TRUE(shown && without);
        for (const Counter& counter : Counters()) {
            ASSERT_NE(counter.view, nullptr) << counter.name;
            const Testing::ScreenRect rect = Testing::OnScreen(shown, *counter.view, *Saga().Camera());
            ASSERT_GT(rect.right - rect.left, 100) << counter.name;
            int differing = 0;
            rect.ForEachPixel([&](int x, int y) { differing += shown.At(x, y) != without.At(x, y) ? 1 : 0; });
            EXPECT_EQ(differing, 0) << differing << " pixels of " << what << " show inside " << counter.name
                                    << " (" << rect.left << ".." << rect.right << ", " << rect.top << ".."
                                    << rect.bottom << " from the top)";
        }
    }
    /// Each counter's number is drawn in its label: light letters inside the label's rectangle.
    void ExpectTheCountersNumbersInTheirLabels() {
        const Testing::Frame shown = Shot();
        ASSERT_TRUE(shown);
        for (const Counter& counter : Counters()) {
            auto* label = counter.view->GetComponentInChildren<Engine::Text>();
            ASSERT_NE(label, nullptr) << counter.name;
            ASSERT_FALSE(label->GetText().empty()) << counter.name;
            const Testing::ScreenRect rect = Testing::OnScreen(shown, *label, *Saga().Camera());
            int letters = 0;
            rect.ForEachPixel([&](int x, int y) {
                const auto p = shown.At(x, y);
                letters += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
            });
            EXPECT_GT(letters, 20) << "no number drawn in " << counter.name << "'s label (\""
                                   << label->GetText() << "\")";
        }
    }
    static Engine::GameObject& MapObject() {
        auto* view = dynamic_cast<Engine::Component*>(Saga().View());
        return *view->GetGameObject();
    }
};

TEST_F(TopBarCountersScreenshotTest, AfterStageThreeTheMapsNodesAndStarsStayOutOfTheCounters) {
    StartOnTheMap(3);
    ExpectNothingOfItInTheCounters("the map", MapObject());
    ExpectTheCountersNumbersInTheirLabels();
}

TEST_F(TopBarCountersScreenshotTest, TheUpgradeMenusCardsScrolledUpStayOutOfTheCounters) {
    StartOnTheMap(3);
    model->UpgradeManager().RequestRestaurantOpen(0, BottomBarRequestSource::SagaMapRestaurant);
    Wait(FramesPerSecond);
    Engine::GameObject* menu = Engine::GameObject::Find("UpgradeManagerUIView");
    ASSERT_NE(menu, nullptr);
    Engine::Transform* content = menu->GetTransform()->Find("ScrollView")->Find("Content");
    ASSERT_NE(content, nullptr);
    // The list dragged up by two cards' height: its first cards pass under the counters.
    auto* rect = dynamic_cast<Engine::RectTransform*>(content);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Engine::Vector2(0, 300));
    Wait(2);
    ExpectNothingOfItInTheCounters("the cards", *content->GetGameObject());
    ExpectTheCountersNumbersInTheirLabels();
}

TEST_F(TopBarCountersScreenshotTest, TheShopOpenOverTheMapLetsNoNodeShowWhereTheCountersStand) {
    StartOnTheMap(6);
    TapNamed("HardCurrencyWallet");
    ASSERT_NE(Engine::GameObject::Find("Shop"), nullptr) << "the gem counter opens the shop";
    ExpectNothingOfItInTheCounters("the map", MapObject());
}

TEST_F(TopBarCountersScreenshotTest, ANarratorsLineOnTheMapLeavesTheCountersFree) {
    StartOnTheMap(3);
    GameSession::Current()->CompanionModel()->Show("Tap the restaurant to see what it needs.");
    Wait(FramesPerSecond);
    Engine::GameObject* bubble = Engine::GameObject::Find("CompanionView");
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->ActiveInHierarchy()) << "the line does not show";
    ExpectNothingOfItInTheCounters("the narrator's bubble", *bubble);
    ExpectTheCountersNumbersInTheirLabels();
}

TEST_F(TopBarCountersScreenshotTest, TheFirstRestaurantsButtonAndItsLabelStandWholeOnTheScreen) {
    // After the first stage the map opens by the first restaurant, whose building stands at the left. As
    // the map is dragged on, the button sinks to the screen's bottom, nearer the camera, where it shows
    // largest: as long as any of it shows, none of it is cut at the sides.
    StartOnTheMap(1);
    Engine::GameObject* button = Engine::GameObject::Find("RestaurantUI");
    ASSERT_NE(button, nullptr);
    auto* rect = dynamic_cast<Engine::RectTransform*>(button->GetTransform());
    const Engine::Camera& camera = *Saga().Camera();
    CameraDrag& rig = *Saga().CameraDrag();
    const Engine::Vector3 opening = rig.GetTransform()->Position();
    for (float z = opening.z - 1; z < 12; z += 0.5f) {
        const std::string where =
            z < opening.z ? std::string("at the opening") : "with the map at " + std::to_string(z);
        if (z >= opening.z) {
            rig.SetPosition({opening.x, opening.y, z}, true);
            Wait(2);
        }
        float left = 1e9f, right = -1e9f, top = -1e9f;
        for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
            const Engine::Vector3 screen = camera.WorldToScreenPoint(corner);
            left = std::min(left, screen.x);
            right = std::max(right, screen.x);
            top = std::max(top, screen.y);
        }
        if (top <= 0)
            break;
        EXPECT_GE(left, 0) << where << ", the button is cut at the screen's left edge (" << left << ".."
                           << right << ")";
        EXPECT_LE(right, static_cast<float>(Engine::Screen::width()))
            << where << ", the button is cut at the screen's right edge (" << left << ".." << right << ")";
    }
}

}  // namespace
