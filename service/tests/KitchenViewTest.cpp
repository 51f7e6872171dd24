/*
 * Checks that stove objects show what the kitchen models do. StoveViewTest binds one model to one
 * view through a controller and then drives the model, reading the result off the view.
 * KitchenViewTest puts stove objects into the KitchenTest kitchen: its controller listens to the
 * manager and must exist before the workshop is initialised, or the cooks would open without
 * stoves. There, rush events, dishes and upgrades enter at the models and come out as fire, bursts
 * and looks. A last test reads the resource files for pictures and upgrade terms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/upgrades/WorkshopVisualDatabase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestSupport.h"
#include "foundation/json/Json.h"
#include "service/kitchen/KitchenTemplates.h"
#include "service/kitchen/WorkerManagerController.h"
#include "service/kitchen/WorkerManagerView.h"
#include "service/kitchen/WorkstationController.h"
#include "service/kitchen/WorkstationModel.h"
#include "service/kitchen/WorkstationView.h"
#include "service/kitchen/WorkstationViewFactory.h"
#include "service/tests/KitchenTestSupport.h"

namespace {

using namespace KitchenTesting;

// One stove object from the template over a stove model, as the kitchen pairs them.
class StoveViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        KitchenTemplates::Register();
        place = Engine::GameObject::Create("StovePlace")->GetTransform();
        place->SetPosition({3, 0, 2});
        view = dynamic_cast<WorkstationView*>(&WorkstationViewFactory::Create(place));
        ASSERT_NE(view, nullptr);
        view->PlayFireAnimation();  // the controller must put it out
        controller = WorkstationControllerFactory::Create(model, *view);
    }
    void TearDown() override {
        // The controller works on the view, which goes with the scene at the reset, so it is
        // released first.
        controller.reset();
        Engine::Runtime::Reset();
    }
    // "fire", "rush" or "none": which fire burns.
    std::string Fire() const {
        // No case expects "both", so two fires burning together fail the comparison.
        if (view->FireShown() && view->ComboFireShown())
            return "both";
        return view->FireShown() ? "fire" : view->ComboFireShown() ? "rush" : "none";
    }

    Engine::Transform* place = nullptr;
    WorkstationModel model{{}, Engine::Quaternion::Identity(), {}};
    WorkstationView* view = nullptr;
    std::unique_ptr<IWorkstationController> controller;
};

TEST_F(StoveViewTest, AStoveSwitchesBetweenTheRushAndTheOrdinaryFireAtOnceAndBurnsOnlyWhileCooking) {
    struct Step {
        const char* call;
        const char* fire;
    };
    // The boost arrives before, during and after cooking. It changes which fire burns but lights
    // none by itself: in the first row boost alone gives none, start then gives rush, and unboost
    // swaps to fire without a new start.
    const std::vector<std::vector<Step>> cases = {
        {{"boost", "none"}, {"start", "rush"}, {"unboost", "fire"}, {"boost", "rush"}, {"stop", "none"}},
        {{"start", "fire"}, {"boost", "rush"}, {"stop", "none"}, {"unboost", "none"}, {"boost", "none"}},
        {{"boost", "none"}, {"unboost", "none"}, {"start", "fire"}, {"unboost", "fire"}, {"stop", "none"}},
    };
    model.UpdateLevel(1);
    EXPECT_EQ(Fire(), "none");
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        // Model and view are shared by the rows. Each row ends with cooking stopped, but the first
        // leaves the boost on; without this line the start in the second row would show rush
        // instead of fire.
        model.SetBoost(false);
        for (const Step& step : cases[c]) {
            SCOPED_TRACE(step.call);
            const std::string call = step.call;
            if (call == "boost" || call == "unboost")
                model.SetBoost(call == "boost");
            else if (call == "start")
                model.StartCooking();
            else
                model.StopCooking();
            EXPECT_EQ(Fire(), step.fire);
        }
    }
}

TEST_F(StoveViewTest, AFinishedDishBurstsOnlyDuringTheRushAndTheLookFollowsTheCooksLevel) {
    model.UpdateLevel(1);
    model.StartCooking();
    model.CompleteCooking();
    EXPECT_FALSE(view->CookingCompleteShown());
    model.SetBoost(true);
    model.CompleteCooking();
    EXPECT_TRUE(view->CookingCompleteShown());

    struct Case {
        int level;
        int shown;
    };
    EXPECT_EQ(view->ShownLevel(), 1);
    // Levels outside 0 to 3 keep the last look: after 3, both 4 and -1 still show 3, and 2 changes
    // it again.
    for (const Case& c : std::vector<Case>{{0, 0}, {3, 3}, {4, 3}, {-1, 3}, {2, 2}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        model.UpdateLevel(c.level);
        EXPECT_EQ(view->ShownLevel(), c.shown);
    }
    // Once disposed, the controller passes nothing on: the look stays at 2 although the model goes
    // to 1, and the rush fire keeps burning although cooking stops.
    controller->Dispose();
    model.UpdateLevel(1);
    model.StopCooking();
    EXPECT_EQ(view->ShownLevel(), 2);
    EXPECT_TRUE(view->ComboFireShown());
}

// The cook figures the stove object draws, with where each stands.
std::vector<const Engine::SpriteRenderer*> ShownCooks(const WorkstationView& view) {
    std::vector<const Engine::SpriteRenderer*> cooks;
    for (const Engine::SpriteRenderer* sprite :
         view.GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(false))
        if (sprite->Sprite() == "MapCook")
            cooks.push_back(sprite);
    return cooks;
}

TEST_F(StoveViewTest, AHiredCookStandsAtItsStoveWhileItCooksAndAStoveWithoutOneHasNobody) {
    // Level 0 is the cold stove of a cook not hired: nobody stands at it, not even while a dish would cook.
    model.UpdateLevel(0);
    model.StartCooking();
    EXPECT_TRUE(ShownCooks(*view).empty());
    // Cooking has been on since level 0 and is not started again, so the cook has to appear
    // through the level change alone.
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        model.UpdateLevel(level);
        const std::vector<const Engine::SpriteRenderer*> cooks = ShownCooks(*view);
        ASSERT_EQ(cooks.size(), 1u) << "one cook at the cooking stove";
        const Engine::Vector3 cook = cooks.front()->GetTransform()->Position();
        // At the stove, on its kitchen side, drawn under the stove's front so the dish stays in sight.
        const Engine::Vector3 local = view->GetTransform()->InverseTransformPoint(cook);
        EXPECT_LT(local.Magnitude(), 1.0f);
        EXPECT_GT(local.y, 0.0f);
        EXPECT_GT(cooks.front()->GetTransform()->LossyScale().x, 0.7f) << "too small to read";
    }
}

// The real kitchen with its stove objects made by the presentation under a row of places at x = 10 + 2i.
class KitchenViewTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        KitchenTemplates::Register();
        auto* row = Engine::GameObject::Create("Stoves");
        std::vector<Engine::Transform*> pivots;
        // Three places, at x = 10, 12 and 14, so a fourth cook finds none.
        for (int i = 0; i < 3; ++i) {
            pivots.push_back(
                Engine::GameObject::Create("Place" + std::to_string(i), row->GetTransform())->GetTransform());
            pivots.back()->SetPosition({10.0f + 2.0f * static_cast<float>(i), 0, 0});
        }
        stoveRow = row->AddComponent<WorkerManagerView>();
        stoveRow->SetWorkstationPivots(pivots);
    }
    // The controller was made over the manager, so it goes before the base class destroys that
    // manager. It may be null if the kitchen was not opened.
    void TearDown() override {
        if (controller)
            controller->Dispose();
        controller.reset();
        KitchenTest::TearDown();
    }
    void OpenWithStoves() {
        manager = std::make_unique<WorkerManagerModel>(std::make_unique<WorkstationModelFactory>(), *orders,
                                                       entities, rush);
        // Takes the part of the handler in Open: it gives each new cook a stove at the matching
        // place, if there is one. Made after the manager and before the workshop, it is there when
        // the cooks are announced.
        controller = std::make_unique<WorkerManagerController>(*manager, *stoveRow);
        workshop = std::make_unique<WorkshopModel>(nullptr, workshopSettings, *queue, *manager);
        workshop->Initialize(MapId::Restaurant1);
    }
    // Records, at each dish the stove finishes, whether its burst shows.
    void BurstsOf(int cook) {
        // The handler shares ownership of the list, so the list lives as long as the event keeps
        // the handler. Lists are stored in the order of the calls, not by cook number. The kitchen
        // must be open, since both the stove and its model are looked up here.
        auto bursts = std::make_shared<std::vector<bool>>();
        WorkstationView* stove = StoveOf(cook);
        manager->Workstations().at(static_cast<size_t>(cook))->OnCookingComplete().Add([bursts, stove] {
            bursts->push_back(stove->CookingCompleteShown());
        });
        burstLists.push_back(bursts);
    }
    WorkstationView* StoveOf(int cook) const {
        // A cook number beyond the places throws std::out_of_range, while a place with no stove
        // under it gives null.
        Engine::Transform* pivot = stoveRow->WorkstationPivots().at(static_cast<size_t>(cook));
        return pivot->GetGameObject()->GetComponentInChildren<WorkstationView>(true);
    }

    WorkerManagerView* stoveRow = nullptr;
    std::unique_ptr<WorkerManagerController> controller;
    std::vector<std::shared_ptr<std::vector<bool>>> burstLists;
};

TEST_F(KitchenViewTest, EachCookGetsAStoveUnderItsPlaceWhoseFireAndBurstFollowTheRush) {
    AddCook(1);
    AddCook(0);
    OpenWithStoves();
    ASSERT_EQ(manager->Workstations().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("cook " + std::to_string(i));
        WorkstationView* stove = StoveOf(i);
        ASSERT_NE(stove, nullptr);
        EXPECT_EQ(manager->Workstations()[static_cast<size_t>(i)]->Position(), stove->Position());
        EXPECT_EQ(manager->Workstations()[static_cast<size_t>(i)]->FoodPosition(), stove->FoodPosition());
        EXPECT_EQ(cooks[static_cast<size_t>(i)]->Workstation(),
                  manager->Workstations()[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(StoveOf(2), nullptr);
    EXPECT_EQ(StoveOf(0)->ShownLevel(), 1);
    EXPECT_EQ(StoveOf(1)->ShownLevel(), 0);
    cooks[1]->Upgrade(UpgradableEntityRewardType::SoftCurrency);
    EXPECT_EQ(StoveOf(1)->ShownLevel(), 1);

    // Cook 0 takes the first dish; the rush begins while it cooks and ends before the second dish.
    WorkstationView* stove = StoveOf(0);
    BurstsOf(0);
    Incoming();
    ToStove();
    EXPECT_TRUE(stove->FireShown());
    rush.started.Invoke();
    EXPECT_TRUE(stove->ComboFireShown());
    EXPECT_FALSE(stove->FireShown());
    // Cook 1 is hired by now but has no dish, so the rush lights nothing at its stove.
    EXPECT_FALSE(StoveOf(1)->FireShown() || StoveOf(1)->ComboFireShown());
    // The rush halves the remaining time, so 3.2 s is more than enough; the list with one entry
    // also shows that the dish finished once.
    Seconds(DISH_SECONDS + 0.2f);
    EXPECT_EQ(*burstLists[0], (std::vector<bool>{true}));
    EXPECT_FALSE(stove->FireShown() || stove->ComboFireShown());
}

TEST_F(KitchenViewTest, ADishFinishedOutsideTheRushHasNoBurstAndACookWithoutAPlaceGetsNoStove) {
    AddCook(1);
    OpenWithStoves();
    Incoming();
    ToStove();
    WorkstationView* stove = StoveOf(0);
    BurstsOf(0);
    // The rush begins and ends while the dish cooks, with no frame between, and must leave neither
    // the rush fire nor a later burst.
    rush.started.Invoke();
    rush.ended.Invoke();
    EXPECT_TRUE(stove->FireShown());
    Seconds(DISH_SECONDS + 0.2f);
    EXPECT_EQ(*burstLists[0], (std::vector<bool>{false}));

    // The second opening replaces the manager, so the controller and workshop built on it are
    // taken down first. The cook from the first opening stays: with three more there are four for
    // three places.
    controller->Dispose();
    controller.reset();
    workshop->Dispose();
    workshop.reset();
    AddCook(1);
    AddCook(1);
    AddCook(1);
    Testing::LogCapture log;
    OpenWithStoves();
    EXPECT_EQ(manager->Workstations().size(), 3u);
    EXPECT_EQ(cooks[3]->Workstation(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no stove place for cook 3"));
}

TEST(WorkshopVisualDatabaseTest, EveryStoveLevelHasADrawnPictureAndEachUpgradeTermANameInBothLanguages) {
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    const WorkshopVisualDatabase* database = WorkshopVisualDatabase::Instance();
    ASSERT_NE(database, nullptr);
    const auto styles = ReadResource("Sprites/styles.json");
    const auto english = ReadResource("Localization/en.json");
    const auto german = ReadResource("Localization/de.json");
    EXPECT_TRUE(styles.contains(database->GetUpgradeIcon()));
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto icon = database->GetIconByLevel(level);
        // Stops here on an empty result, since the next check dereferences the icon.
        ASSERT_TRUE(icon.has_value());
        EXPECT_TRUE(styles.contains(*icon)) << *icon;
        EXPECT_TRUE(styles.contains("StoveLevel" + std::to_string(level)));
    }
    EXPECT_TRUE(styles.contains("MapCook")) << "the cook at a stove has no picture";
    // One step past either end of 0 to 3 gives no icon rather than the nearest one.
    EXPECT_FALSE(database->GetIconByLevel(4).has_value());
    EXPECT_FALSE(database->GetIconByLevel(-1).has_value());
    struct Case {
        int level;
        std::string term;
    };
    // Levels 0 and 1 share the level 1 term. A term passes only if both language files contain it.
    for (const Case& c : std::vector<Case>{{0, "Main/upgrade_stove_level_1"},
                                           {1, "Main/upgrade_stove_level_1"},
                                           {3, "Main/upgrade_stove_level_3"}}) {
        EXPECT_EQ(database->GetUpgradedTermByLevel(c.level), c.term);
        EXPECT_TRUE(english.contains(c.term) && german.contains(c.term)) << c.term;
    }
    EXPECT_TRUE(english.contains("Main/upgrade_stove_level_2") &&
                german.contains("Main/upgrade_stove_level_2"));
}

}  // namespace
