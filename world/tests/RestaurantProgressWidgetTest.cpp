// The next restaurant's progress widget: its static look for a restaurant's stars and the stars of a
// finished stage flying in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "floor/tests/FloorSounds.h"
#include "foundation/routines/CoroutineRunner.h"
#include "service/tests/StageManagerModelDouble.h"
#include "ui/kit/particles/UIParticles.h"
#include "ui/tests/UIKitTestSupport.h"
#include "world/restaurants/IRestaurantManagerUIView.h"
#include "world/restaurants/IRestaurantManagerView.h"
#include "world/restaurants/RestaurantManagerUIController.h"
#include "world/tests/SagaMapTestDoubles.h"

namespace {

using Journal = std::vector<std::string>;

// Rounds to whole percent, so a float just under 0.6 still reads 60 in the journal and does not
// turn into 59.
std::string Ratio(float ratio) {
    return std::to_string(static_cast<int>(std::lround(ratio * 100)));
}

/// The widget's view, noting what it is told; a bar animation arrives at once.
class WidgetView final : public IRestaurantManagerUIView {
public:
    WidgetView(Journal& journal, Engine::Transform* pivot) : journal(journal), pivot(pivot) {}
    Engine::Event<>& OnPlayGoalSound() override { return goalSound; }
    Engine::Event<>& OnClick() override { return click; }
    Engine::Transform* ParticlesPivot() const override { return pivot; }
    void AnimatedBounceFillbar(float) override { journal.emplace_back("bounce"); }
    // Yields once, so a caller that waits for the stars is held up instead of running straight
    // through.
    Engine::Routine AnimatedFillStars(int numberOfStars) override {
        journal.push_back("fill stars " + std::to_string(numberOfStars));
        co_yield nullptr;
    }
    // The ratio is noted before the callback runs, and the callback runs inside this call, so
    // whatever it triggers follows in the journal.
    void AnimatedUpdateFillbar(float ratio, std::function<void()> callback) override {
        journal.push_back("bar to " + Ratio(ratio));
        if (callback)
            callback();
    }
    void AnimatedBounceIcon() override { journal.emplace_back("icon bounce"); }
    void FillStars(int numberOfStars) override { stars = numberOfStars; }
    void SetRestaurantNameTerm(const std::string& term) override { name = term; }
    void UpdateFillbar(float ratio) override { bar = ratio; }
    void SetRestaurantIcon(const std::string& sprite) override { icon = sprite; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }

    // Starts at -1, as does the bar, a value no expected row contains, so a widget that sets
    // nothing fails the check.
    int stars = -1;
    float bar = -1;
    bool shown = false;
    std::string name;
    std::string icon;
    Engine::Event<> goalSound;
    Engine::Event<> click;

private:
    Journal& journal;
    Engine::Transform* pivot;
};

class NoAnchors final : public IRestaurantManagerView {
public:
    const std::vector<RestaurantTransforms*>& RestaurantPivots() const override { return none; }

private:
    std::vector<RestaurantTransforms*> none;
};

// Stands in for the upgrades with empty lists and events that are not raised. Asking for a single
// worker, dish or appliance throws, so a widget that starts to depend on one is noticed.
class NoUpgrades final : public IUpgradableEntityManagerModel {
public:
    Engine::Event<MapId, bool>& OnUpgradeAvailable() override { return available; }
    IUpgradableEntity& GetWorkerEntity(MapId, int) override { throw std::logic_error("no cooks"); }
    IOrderProductModel& GetProductEntity(MapId, int) override { throw std::logic_error("no dishes"); }
    IOrderProductModel& GetApplianceEntity(MapId, int) override { throw std::logic_error("no appliances"); }
    const std::vector<IOrderProductModel*>& GetProducts(MapId) override { return products; }
    const std::vector<IOrderProductModel*>& GetAppliances(MapId) override { return products; }
    const std::vector<IUpgradableEntity*>& GetWorkerEntities(MapId) override { return workers; }
    Engine::Event<IUpgradableEntity&>& OnWorkerUnlocked() override { return workerUnlocked; }
    void CheckUpgradeAvailable() override {}
    void NotifyMaxUpgradesRestaurant(int) override {}
    bool CheckForUpgrades(MapId) override { return false; }
    void Dispose() override {}

private:
    Engine::Event<MapId, bool> available;
    std::vector<IOrderProductModel*> products;
    std::vector<IUpgradableEntity*> workers;
    Engine::Event<IUpgradableEntity&> workerUnlocked;
};

// Waits for the inner routine to end and then sets the flag, which gives the test a way to see
// completion. The flag must outlive the routine, as just its address is kept.
Engine::Routine RunThenMark(Engine::Routine inner, bool* finished) {
    co_yield std::move(inner);
    *finished = true;
}

class RestaurantProgressWidgetTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("StageCompletionParticles",
                                                                         canvasObject->GetTransform());
        // The object stays inactive until the particles have their sprite template and speed, so
        // they are not active while half configured.
        go->SetActive(false);
        particles = go->AddComponent<UIParticles>();
        particles->SetSpriteTemplate({"Star", [](Engine::Transform* parent) {
                                          return Engine::GameObject::CreateWith<Engine::RectTransform>(
                                              "Star", parent);
                                      }});
        particles->GetTuning().speed = 2000;
        go->SetActive(true);
        pivot = Rect("FillBar", {270, 800}, {200, 20});
        host = Engine::GameObject::Create("SagaMap")->AddComponent<CoroutineRunner>();
    }
    // Builds the widget over a single restaurant with the given goals. The controller is given
    // references to the progression and the view, so both are made first, and an earlier
    // controller must be gone before this is called again.
    void Make(std::vector<int> goals) {
        progression = std::make_unique<SagaMapTesting::ProgressionDouble>(
            std::vector<std::vector<int>>{std::move(goals)});
        view = std::make_unique<WidgetView>(journal, pivot);
        widget = std::make_unique<RestaurantManagerUIController>(
            *progression, anchors, *view, stageManager, particles, sounds, nullptr, nullptr, upgrades);
        widget->Initialize();
    }
    void TearDown() override {
        // Destroys the controller while its view, its progression and the engine objects are still
        // there.
        widget.reset();
        UIKitTest::TearDown();
    }
    /// Runs the stars' flight and steps until it ends, at most `frames` frames; answers the frames taken.
    int Fly(int amount, int frames = 300) {
        bool done = false;
        host->StartCoroutine(RunThenMark(widget->PlayStageParticles(amount, {270, 100, 0}), &done));
        int stepped = 0;
        // The frame limit turns a flight that never finishes into a failed expectation instead of
        // an endless loop.
        while (!done && stepped < frames) {
            Step();
            ++stepped;
        }
        EXPECT_TRUE(done) << "the flight did not end";
        return stepped;
    }
    Journal journal;
    UIParticles* particles = nullptr;
    CoroutineRunner* host = nullptr;
    Testing::StageManagerModelDouble stageManager;
    Engine::RectTransform* pivot = nullptr;
    NoAnchors anchors;
    NoUpgrades upgrades;
    FloorTesting::FloorSounds sounds;
    std::unique_ptr<SagaMapTesting::ProgressionDouble> progression;
    std::unique_ptr<WidgetView> view;
    std::unique_ptr<RestaurantManagerUIController> widget;
};

// With n goals the bar has n + 1 segments, the first of which is full at level 0. The ratio is
// (level + 1 + progress to the next goal) / (n + 1), and the icons are level + 1.
TEST_F(RestaurantProgressWidgetTest, ShowsAStarPerLevelAndOneMoreAndABarCutIntoOneSegmentMoreThanTheGoals) {
    struct Row {
        std::vector<int> goals;
        int stars;
        int icons;
        float bar;
    };
    // For the goals 4, 8, 12 and 16, six stars are level 1 and halfway from 4 to 8, so the bar is
    // (2 + 0.5) / 5 = 0.5. At 16 no goal is left and the bar is 5 / 5.
    const std::vector<Row> rows{{{4, 8, 12, 16}, 0, 1, 0.2f},  {{4, 8, 12, 16}, 6, 2, 0.5f},
                                {{4, 8, 12, 16}, 16, 5, 1.0f}, {{10}, 0, 1, 0.5f},
                                {{10}, 5, 1, 0.75f},           {{6, 12}, 9, 2, 2.0f / 3 + 0.5f / 3}};
    for (const Row& row : rows) {
        Make(row.goals);
        progression->Restaurant(0).SetStars(row.stars);
        widget->UpdateDisplayedRestaurant();
        EXPECT_EQ(view->stars, row.icons) << row.stars << " stars";
        EXPECT_NEAR(view->bar, row.bar, 1e-5f) << row.stars << " stars of " << row.goals.size() << " goals";
        EXPECT_TRUE(view->shown);
        // The next pass replaces the progression and view, so the controller that refers to them
        // is destroyed first.
        widget.reset();
    }
}

TEST_F(RestaurantProgressWidgetTest,
       StarsThatCrossAGoalStopTheBarAtTheSegmentBorderThenBounceFillTheStarAndMoveOn) {
    Make({4, 8, 12, 16});
    progression->Restaurant(0).SetStars(6);
    widget->UpdateDisplayedRestaurant();
    // The model already holds the stage's three stars when the sequence runs.
    progression->Restaurant(0).SetStars(9);
    Fly(3);
    // Going from 6 to 9 stars crosses the goal at 8. Each of the three arriving stars sends the
    // bar to the border, 3 / 5 = 60, and not to a value of its own. After the bounce and the third
    // star icon it moves on to (3 + 0.25) / 5 = 65.
    const Journal expected{"bar to 60", "bar to 60", "bar to 60", "bounce", "fill stars 3", "bar to 65"};
    EXPECT_EQ(journal, expected);
    // One sound per star, also when the stars share the same bar target.
    EXPECT_EQ(std::count(sounds.calls.begin(), sounds.calls.end(), "PlayStarParticleCollected"), 3);
}

TEST_F(RestaurantProgressWidgetTest, StarsWithinALevelMoveTheBarWithoutBounce) {
    Make({4, 8, 12, 16});
    progression->Restaurant(0).SetStars(5);
    widget->UpdateDisplayedRestaurant();
    progression->Restaurant(0).SetStars(7);
    Fly(2);
    // Five and seven stars both lie between the goals 4 and 8, so no border is involved. Both
    // arrivals aim at the final ratio, (2 + 0.75) / 5 = 55.
    EXPECT_EQ(journal, (Journal{"bar to 55", "bar to 55"}));
}

TEST_F(RestaurantProgressWidgetTest, WithTheParticlesSwitchedOffTheFlightStillEndsAndTheBarReachesItsRatio) {
    Make({4, 8, 12, 16});
    progression->Restaurant(0).SetStars(2);
    widget->UpdateDisplayedRestaurant();
    progression->Restaurant(0).SetStars(5);
    // Switched off after the widget was shown, so the flight starts with no particles to wait for.
    particles->SetEnabled(false);
    EXPECT_LE(Fly(3), 3);
    // No star arrives, so the border at 2 / 5 = 40 is requested once instead of three times. The
    // goal at 4 is still celebrated, and the bar ends at (2 + 0.25) / 5 = 45 for five stars.
    EXPECT_EQ(journal, (Journal{"bar to 40", "bounce", "fill stars 2", "bar to 45"}));
}

}  // namespace
