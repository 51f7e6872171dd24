/*
 * Drives real order models through cooking, selection, collection and removal, and checks the
 * world views, timers and sounds that follow. The manager model announces orders to two
 * controllers, one for the world views and one for the timers, and the tests look up an order's
 * view or timer through them. Tests that use orders add their products and call NewStageSetup
 * before asking for an order. Order views and dish models return to pools when an order is
 * removed, whereas timers are destroyed, so a kept timer needs a weak handle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/audio/IAudioLoop.h"
#include "engine/animation/Animator.h"
#include "engine/input/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "floor/order_views/OrderManagerControllerFactory.h"
#include "floor/order_views/OrderManagerUIControllerFactory.h"
#include "floor/order_views/OrderManagerUIView.h"
#include "floor/order_views/OrderManagerView.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/order_views/OrderProductVisualIdNames.h"
#include "floor/order_views/OrderTemplates.h"
#include "floor/order_views/OrderTimerUIView.h"
#include "floor/order_views/OrderView.h"
#include "floor/order_views/OrderViewFactory.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tests/FloorTestSupport.h"
#include "foundation/json/Json.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "service/counter/ApplianceModelFactory.h"
#include "service/tests/ComboTestDoubles.h"
#include "ui/controls/WorldClickable.h"
#include "ui/controls/WorldSpaceAnchor.h"

namespace {

using namespace FloorTesting;

/// A cooking loop that remembers whether it was stopped.
class TestLoop final : public IAudioLoop {
public:
    void Stop() override { ++stops; }
    // A count instead of a flag, so that a test can tell a loop stopped once from one stopped
    // twice.
    int stops = 0;
};

/// The log the base double writes, made before it.
struct SoundLog {
    ComboTest::CallLog calls;
};

/// Counts the sounds the orders play; each cooking sound is a loop of its own.
class TestSounds final : private SoundLog, public ComboTest::Sounds {
public:
    // Bases are built in the order they are listed, so the log already exists when Sounds receives
    // it. Swapping the two bases would pass on a log that is not built yet.
    TestSounds() : Sounds(calls) {}
    bool PlayOrderReady() override {
        ++orderReady;
        return true;
    }
    // The caller gets a plain pointer and the list keeps ownership, so a loop's stop count can
    // still be read after its order is gone.
    IAudioLoop* PlayCooking() override {
        loops.push_back(std::make_unique<TestLoop>());
        return loops.back().get();
    }

    /// Loops started and not stopped yet.
    int Playing() const {
        int playing = 0;
        for (const auto& loop : loops)
            playing += loop->stops == 0 ? 1 : 0;
        return playing;
    }
    std::vector<std::unique_ptr<TestLoop>> loops;
    int orderReady = 0;
};

// The map's orders over real models, with their world views and timers built from the templates.
class OrderViewTest : public FloorTest {
protected:
    // The controllers are built last because they take the manager and the views. The timers'
    // controller also takes the world view, since each timer is anchored to a pivot on its order's
    // view.
    void SetUp() override {
        FloorTest::SetUp();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        OrderTemplates::Register();
        database = OrderProductVisualDatabase::Instance();
        ASSERT_NE(database, nullptr);
        random = std::make_unique<CyclingRandom>();
        orderFactory = std::make_unique<OrderModelFactory>(products, *host, *random);
        applianceFactory = std::make_unique<ApplianceModelFactory>(products, *host, analyticsManager);
        manager = std::make_unique<OrderManagerModel>(*orderFactory, *applianceFactory);
        view = Engine::GameObject::Create("OrderManager")->AddComponent<OrderManagerView>();
        uiView = Engine::GameObject::CreateWith<Engine::RectTransform>("OrderTimers")
                     ->AddComponent<OrderManagerUIView>();
        controller = OrderManagerControllerFactory::Create(*manager, *view, sounds, database);
        uiController = OrderManagerUIControllerFactory::Create(*manager, *view, *uiView);
    }
    // Undoes the setup backwards: both controllers refer to the manager, so they are destroyed
    // while it still exists.
    void TearDown() override {
        uiController.reset();
        controller.reset();
        manager.reset();
        FloorTest::TearDown();
    }
    // Null when the order has no view, because a cast of null stays null; tests use this to prove
    // that a view is gone.
    OrderView* ViewOf(const IOrderModel& order) const {
        return dynamic_cast<OrderView*>(controller->GetOrderView(order));
    }
    OrderTimerUIView* TimerOf(const IOrderModel& order) const {
        return dynamic_cast<OrderTimerUIView*>(uiController->GetOrderTimer(order));
    }
    static bool Shown(const Engine::Component* c) { return c->GetGameObject()->ActiveSelf(); }
    // Needs both the renderer switched on and the colour equal: a disabled outline keeps a colour,
    // so the colour alone would prove nothing.
    static bool Outlined(const OrderView& v, Engine::Color color) {
        const Engine::SpriteRenderer* outline = v.ProductView()->OutlineRenderer();
        return outline->Enabled() && outline->GetColor() == color;
    }
    static bool NotOutlined(const OrderView& v) { return !v.ProductView()->OutlineRenderer()->Enabled(); }
    IOrderModel& Cooking(IOrderModel& order) {
        order.StartProcessing();
        return order;
    }
    // Takes a new order through the whole cooking cycle. Processing for exactly PrepareDuration
    // makes it complete before the end is announced.
    IOrderModel& Ready(IOrderModel& order) {
        order.StartProcessing();
        order.Process(order.PrepareDuration());
        order.EndProcessing();
        return order;
    }
    ObjectPool* Pool(const char* name) const { return ObjectPoolManager::Instance()->GetPool(name); }

    const OrderProductVisualDatabase* database = nullptr;
    TestSounds sounds;
    TestProducts products;
    TestAnalyticsManager analyticsManager;
    std::unique_ptr<CyclingRandom> random;
    std::unique_ptr<OrderModelFactory> orderFactory;
    std::unique_ptr<ApplianceModelFactory> applianceFactory;
    std::unique_ptr<OrderManagerModel> manager;
    OrderManagerView* view = nullptr;
    OrderManagerUIView* uiView = nullptr;
    std::unique_ptr<IOrderManagerController> controller;
    std::unique_ptr<IOrderManagerUIController> uiController;
};

TEST_F(OrderViewTest, TheDishTableHoldsEveryLookOnceWithARegisteredModelADrawnPictureAndANameInEachLanguage) {
    const auto styles = ReadResource("Sprites/styles.json");
    const auto english = ReadResource("Localization/en.json");
    const auto german = ReadResource("Localization/de.json");
    std::set<OrderProductVisualId> seen;
    for (const OrderProductVisualDatabaseEntry& entry : database->OrderProducts()) {
        SCOPED_TRACE(OrderProductVisualIdNames::Name(entry.id));
        // The insert reports false for an id already in the set, which is how a second entry for
        // one look is found.
        EXPECT_TRUE(seen.insert(entry.id).second) << "listed twice";
        EXPECT_NE(Engine::Resources::LoadPrefab(entry.templateName), nullptr) << entry.templateName;
        EXPECT_TRUE(styles.contains(entry.icon)) << entry.icon;
        EXPECT_TRUE(styles.contains(OrderTemplates::DishSprite(entry.id)));
        const std::string term = database->GetProductNameTermById(entry.id);
        EXPECT_EQ(term, "Main/dish_" + std::to_string(static_cast<int>(entry.id)));
        // The term is looked up first, so a missing translation fails the check without its text
        // being read.
        EXPECT_TRUE(english.contains(term) && !english[term].get<std::string>().empty()) << term;
        EXPECT_TRUE(german.contains(term) && !german[term].get<std::string>().empty()) << term;
    }
    // As no id is repeated, equal counts mean that the table is as long as the list of names; a
    // look added to one of them alone fails here.
    EXPECT_EQ(seen.size(), OrderProductVisualIdNames::Names.size());
    EXPECT_EQ(database->GetProductNameTermById(OrderProductVisualId::ChocolateCake), "Main/dish_13");
    // Compares addresses, so GetById has to return the table's own entry and not a copy.
    EXPECT_EQ(&database->GetById(OrderProductVisualId::Burger), &database->OrderProducts().back());
    EXPECT_TRUE(styles.contains(database->GetProductUpgrade().icon));
    // An id without an entry must throw instead of yielding some default look.
    EXPECT_THROW(database->GetById(static_cast<OrderProductVisualId>(34)), Quorvane::KeyNotFoundException);
}

// Follows one dish through its life: hidden while it waits, shown with sound and timer while it
// cooks, spinning with a completed timer when ready, and without a timer once collected.
TEST_F(OrderViewTest, ADishShowsNothingUntilItCooksThenCooksSpinsAndIsCollected) {
    products.AddDish(Dish(OrderProductId::Product0, 2, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& dish = manager->AddOrder();
    OrderView* v = ViewOf(dish);
    OrderTimerUIView* timer = TimerOf(dish);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(view->Orders(), (std::vector<IOrderView*>{v}));
    EXPECT_EQ(v->GetTransform()->Parent(), view->OrdersContainer());
    EXPECT_FALSE(Shown(v));
    EXPECT_FALSE(Shown(timer));
    EXPECT_EQ(timer->Anchor()->Pivot(), v->UIPivot());

    // The view is still hidden here but must already follow the order, so that it appears in the
    // right place when cooking starts.
    dish.SetPosition({2, 0, 1});
    EXPECT_EQ(v->Position(), (Engine::Vector3{2, 0, 1}));
    Cooking(dish);
    EXPECT_TRUE(Shown(v));
    EXPECT_EQ(v->OrderAnimation()->CurrentClip(), OrderView::COOKING);
    EXPECT_TRUE(NotOutlined(*v));
    EXPECT_EQ(v->GetGameObject()->Layer(), Engine::LayerMask::NameToLayer("WorldInteractable"));
    EXPECT_EQ(sounds.Playing(), 1);
    EXPECT_TRUE(Shown(timer));
    EXPECT_TRUE(timer->CookingActive());
    EXPECT_FALSE(timer->Complete());

    dish.Process(1);
    // One second of the 2 s preparation gives 0.5.
    EXPECT_FLOAT_EQ(timer->CookingProgressionFill(), 0.5f);
    dish.Process(1.2f);
    // 2.2 s of 2 s gives 1.1: the fill is passed on without being capped at 1.
    EXPECT_GT(timer->CookingProgressionFill(), 1.0f);
    dish.EndProcessing();
    // The end of cooking does two things with sound: it stops the loop and plays the ready sound,
    // once.
    EXPECT_EQ(sounds.Playing(), 0);
    EXPECT_EQ(sounds.orderReady, 1);
    EXPECT_EQ(v->OrderAnimation()->CurrentClip(), OrderView::READY);
    EXPECT_TRUE(v->OrderAnimation()->IsPlaying());
    EXPECT_FALSE(timer->CookingActive());
    EXPECT_TRUE(timer->Complete());

    auto* tray = Engine::GameObject::Create("Tray")->GetTransform();
    // Collecting hides the timer, while the view stays with the order and moves under whatever
    // parent the order is given.
    dish.Collect();
    dish.SetParent(tray);
    EXPECT_EQ(v->GetTransform()->Parent(), tray);
    EXPECT_FALSE(Shown(timer));
}

TEST_F(OrderViewTest, ADishRemovedWhileCookingStopsItsSoundAndLeavesNoViewOrTimer) {
    products.AddDish(Dish(OrderProductId::Product0, 2, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& dish = Cooking(manager->AddOrder());
    OrderView* v = ViewOf(dish);
    const Engine::Weak<OrderTimerUIView> timer(TimerOf(dish));
    ASSERT_EQ(sounds.Playing(), 1);
    // Read while the view is in use, so the check below holds whatever number of idle views the
    // pool started with.
    const std::size_t idle = Pool(OrderViewFactory::POOL_NAME)->IdleCount();

    manager->RemoveOrder(dish);
    EXPECT_EQ(sounds.Playing(), 0);
    // Exactly one stop: removal and the return to the pool must not both stop the same loop.
    EXPECT_EQ(sounds.loops.front()->stops, 1);
    EXPECT_TRUE(view->Orders().empty());
    EXPECT_EQ(Pool(OrderViewFactory::POOL_NAME)->IdleCount(), idle + 1);
    // The plain pointer can still be used because the view went back to its pool and was not
    // destroyed.
    EXPECT_FALSE(Shown(v));
    EXPECT_EQ(controller->GetOrderView(dish), nullptr);
    EXPECT_EQ(uiController.get() != nullptr, true);
    // The timer is checked one frame after the removal, through the weak handle.
    Frames(1);
    EXPECT_EQ(timer.Get(), nullptr);
}

TEST_F(OrderViewTest, SelectingOutlinesMarksAndBouncesAndDeselectingOutlinesBlack) {
    products.AddDish(Dish(OrderProductId::Product0, 1, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& dish = Ready(manager->AddOrder());
    OrderView* v = ViewOf(dish);
    dish.SetInteractable(true);
    EXPECT_TRUE(Outlined(*v, Engine::Color::Black()));
    EXPECT_FALSE(v->BounceAnimation()->IsPlaying());

    dish.Select();
    EXPECT_TRUE(Outlined(*v, v->ProductView()->OutlineRenderer()->GetColor()));
    EXPECT_NE(v->ProductView()->OutlineRenderer()->GetColor(), Engine::Color::Black());
    EXPECT_TRUE(Shown(v->SelectionPivot()->GetTransform()));
    EXPECT_TRUE(v->BounceAnimation()->IsPlaying());
    // The selected colour is read from the view, not written down here, so the test holds for any
    // colour but black.
    const Engine::Color selected = v->ProductView()->OutlineRenderer()->GetColor();

    dish.Deselect();
    EXPECT_TRUE(Outlined(*v, Engine::Color::Black()));
    EXPECT_FALSE(Shown(v->SelectionPivot()->GetTransform()));

    struct Case {
        OrderViewOutlineState state;
        bool enabled;
        Engine::Color color;
    };
    // The cases run on one view, so their order matters. Expired brings the selected colour back,
    // NonOutlined then switches the renderer off with that colour still set, and Deselected
    // switches it on in black. The cast value 7 must end like Deselected.
    for (const Case& c : {Case{OrderViewOutlineState::Expired, true, selected},
                          Case{OrderViewOutlineState::NonOutlined, false, selected},
                          Case{OrderViewOutlineState::Deselected, true, Engine::Color::Black()},
                          Case{static_cast<OrderViewOutlineState>(7), true, Engine::Color::Black()}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        v->SetOutlineState(c.state);
        EXPECT_EQ(v->ProductView()->OutlineRenderer()->Enabled(), c.enabled);
        EXPECT_EQ(v->ProductView()->OutlineRenderer()->GetColor(), c.color);
    }
    v->SetOutlineState(OrderViewOutlineState::Highlighted);
    EXPECT_NE(v->ProductView()->OutlineRenderer()->GetColor(), selected);

    // The dish is served while selected, with no Deselect in between, so serving itself has to
    // hide the selection mark.
    dish.Collect();
    dish.Select();
    dish.Serve();
    EXPECT_FALSE(Shown(v->SelectionPivot()->GetTransform()));
}

// There are two layers of pooling: the order view has one pool, and each dish model has a pool of
// its own. Reusing the view therefore means giving back the old model, fetching another and
// clearing the state the last order left.
TEST_F(OrderViewTest, APooledViewComesBackUnselectedRewoundAndWithItsNewDishOutlinedDeselected) {
    products.AddDish(Dish(OrderProductId::Product0, 1, {0, 5}));
    products.AddAppliance(OrderProductId::Product5);
    manager->NewStageSetup(1, 1);
    IOrderModel& first = Ready(manager->AddOrder());
    OrderView* v = ViewOf(first);
    first.SetInteractable(true);
    // The next steps leave as much behind as they can: a selection, preview mode, disabled
    // renderers and a running animation. Each would show on the next order if it were not reset.
    first.Select();
    v->SetPreviewMode(true);
    v->SetRenderersActive(false);
    OrderProductView* steak = v->ProductView();
    ASSERT_TRUE(v->OrderAnimation()->IsPlaying());
    manager->RemoveOrder(first);
    // The steak goes back to its own pool, not along with the view that carried it.
    EXPECT_EQ(steak->Pool(), Pool("TSteak"));
    EXPECT_FALSE(Shown(steak));

    IOrderModel* coffee = manager->AddAppliance();
    ASSERT_NE(coffee, nullptr);
    // The rest of the test relies on getting the same view; a fresh one would pass the reset
    // checks without proving anything.
    ASSERT_EQ(ViewOf(*coffee), v) << "the idle view is reused";
    EXPECT_FALSE(Shown(v->SelectionPivot()->GetTransform()));
    EXPECT_FALSE(v->OrderAnimation()->IsPlaying());
    EXPECT_FALSE(v->BounceAnimation()->IsPlaying());
    OrderProductView* cup = v->ProductView();
    ASSERT_NE(cup, steak);
    EXPECT_EQ(cup->Pool(), Pool("Coffee"));
    EXPECT_EQ(cup->GetTransform()->Parent()->GetGameObject()->Name(), "OrderProductPivot");
    EXPECT_TRUE(Outlined(*v, Engine::Color::Black()));
    // The cup has to come out enabled and untinted even though preview mode and hidden renderers
    // were set on the view before.
    for (const auto& renderer : cup->Renderers()) {
        EXPECT_TRUE(renderer->Enabled());
        EXPECT_EQ(renderer->GetColor(), Engine::Color::White());
    }
    EXPECT_TRUE(Shown(cup));

    // A counter item is Ready before its views exist: it stays hidden, without a timer, until the
    // counter makes it interactable.
    EXPECT_FALSE(Shown(v));
    coffee->SetInteractable(true);
    EXPECT_TRUE(Shown(v));
    EXPECT_TRUE(Outlined(*v, Engine::Color::Black()));
    // Interactable or not, an item that never cooks in front of the player has no progress to
    // show, so its timer stays hidden.
    EXPECT_FALSE(Shown(TimerOf(*coffee)));
}

TEST_F(OrderViewTest, TwoDishesOfOneLookTakeTwoModelsFromOnePoolAndGiveThemBoth) {
    products.AddDish(Dish(OrderProductId::Product0, 1, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& a = manager->AddOrder();
    IOrderModel& b = manager->AddOrder();
    ASSERT_NE(ViewOf(a)->ProductView(), ViewOf(b)->ProductView());
    EXPECT_EQ(ViewOf(a)->ProductView()->Pool(), ViewOf(b)->ProductView()->Pool());
    // Taken while both models are in use, so the clear must raise it by exactly two, whatever size
    // the pool has.
    const std::size_t idle = Pool("TSteak")->IdleCount();
    manager->Clear();
    EXPECT_EQ(Pool("TSteak")->IdleCount(), idle + 2);
    EXPECT_TRUE(view->Orders().empty());
}

// Starting to cook opens the tap area, and the order decides what a tap means: an invalid one
// while it is not interactable, a real one once it is.
TEST_F(OrderViewTest, ATapOnTheViewIsTheOrdersTapAndOnlyAnInteractableViewTakesTaps) {
    products.AddDish(Dish(OrderProductId::Product0, 2, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& dish = Cooking(manager->AddOrder());
    OrderView* v = ViewOf(dish);
    int interacted = 0, invalid = 0;
    dish.OnInteracted().Add([&](IOrderModel&) { ++interacted; });
    dish.OnInvalidInteraction().Add([&](IOrderModel&) { ++invalid; });
    // A cooking dish takes the tap although the order is not interactable: the tap is an invalid one.
    ASSERT_TRUE(v->TapArea()->Interactable());
    v->TapArea()->Click();
    EXPECT_EQ(invalid, 1);
    dish.SetInteractable(true);
    v->TapArea()->Click();
    EXPECT_EQ(interacted, 1);

    // The dish is still cooking, yet an explicit false closes the tap area that cooking had
    // opened, moves the view to the default layer and drops the outline.
    dish.SetInteractable(false);
    EXPECT_EQ(v->GetGameObject()->Layer(), Engine::LayerMask::NameToLayer("Default"));
    EXPECT_FALSE(v->TapArea()->Interactable());
    EXPECT_TRUE(NotOutlined(*v));
}

// Disposing must do what removing each order would have done: stop the loop, hide the view and
// empty the list, although the order itself remains in the manager.
TEST_F(OrderViewTest, DisposingTheControllersTakesBackEveryViewAndStopsEverySound) {
    products.AddDish(Dish(OrderProductId::Product0, 2, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& dish = Cooking(manager->AddOrder());
    OrderView* v = ViewOf(dish);
    controller->Dispose();
    uiController->Dispose();
    EXPECT_EQ(sounds.Playing(), 0);
    EXPECT_FALSE(Shown(v));
    EXPECT_TRUE(view->Orders().empty());
    // The models go on without the views.
    dish.Process(2);
    dish.EndProcessing();
    manager->AddOrder();
    // Still just the loop from the first cooking. Finishing that dish and adding another order
    // must reach no disposed controller, and TearDown later destroys both.
    EXPECT_EQ(sounds.loops.size(), 1u);
}

}  // namespace
