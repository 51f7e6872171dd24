/*
 * Checks what the player sees of the waiter: the tags over his queued actions, and his own pose,
 * tray and rush effect. Each fixture builds a controller over its views and a double whose events
 * the test raises by hand. The results are read back from tag looks, animator parameters,
 * transforms and food slots. They are read right after Invoke with no frame in between, so a
 * reaction has to happen inside the event call itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/orders/OrderModel.h"
#include "floor/tests/FloorTestSupport.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/providers/TimeProvider.h"
#include "service/tests/WaiterDouble.h"
#include "service/waiter/ChainedActionsTagManagerController.h"
#include "service/waiter/ChainedActionsTagManagerModel.h"
#include "service/waiter/ChainedActionsTagManagerView.h"
#include "service/waiter/ChainedActionsTagModelFactory.h"
#include "service/waiter/ChainedActionsTagView.h"
#include "service/waiter/ChainedActionsTagViewFactory.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "service/waiter/WaiterAction.h"
#include "service/waiter/WaiterController.h"
#include "service/waiter/WaiterTemplates.h"
#include "service/waiter/WaiterView.h"

namespace {

using namespace FloorTesting;

// The action queue's events, raised by the test as the queue raises them.
class ActionQueue final : public IWaiterInteractionHandler {
public:
    // The queries give constants and the commands do nothing, so only the three events below drive
    // the tags. Even Clear raises no reset; a test invokes that event itself.
    bool LockForOnlyOneAction() const override { return false; }
    void SetLockForOnlyOneAction(bool) override {}
    Engine::Event<const WaiterAction&>& OnActionAdded() override { return added; }
    Engine::Event<>& OnActionExecuted() override { return executed; }
    Engine::Event<>& OnActionsReset() override { return reset; }
    void Disable() override {}
    void Enable() override {}
    void Clear() override {}
    bool Enabled() const override { return true; }
    void Dispose() override {}

    Engine::Event<const WaiterAction&> added;
    Engine::Event<> executed;
    Engine::Event<> reset;
};

// The pooled tags over a fake action queue, through the real tag model, controllers and views.
class ActionTagsTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        WaiterTemplates::Register();
        auto* go = Engine::GameObject::Create("ChainedActionsManager");
        managerView = go->AddComponent<ChainedActionsTagManagerView>();
        // The template has to be set before the view factory is built, because the factory is
        // given TagTemplate() in its constructor.
        managerView->SetTagTemplate(*Engine::Resources::LoadPrefab(ChainedActionsTagView::TEMPLATE_NAME));
        model = std::make_unique<ChainedActionsTagManagerModel>(
            queue, std::make_unique<ChainedActionsTagModelFactory>());
        model->Initialize();
        viewFactory = std::make_unique<ChainedActionsTagViewFactory>(managerView->TagTemplate());
        controller = std::make_unique<ChainedActionsTagManagerController>(*model, *managerView, *viewFactory);
        controller->Initialize();
    }
    void TearDown() override {
        // The controller was built over references to the model, the manager view and the factory,
        // so it goes first.
        controller.reset();
        model.reset();
        FloorTest::TearDown();
    }
    // The action is a temporary that ends with this statement, so a position needed after the
    // event has to be copied out of it.
    void Add(Engine::Vector3 tagPosition) { queue.added.Invoke(WaiterAction({}, tagPosition)); }
    // The shown tags under the manager, oldest first: "H" highlighted and animated, "f" faint, "?" else.
    std::string Looks() const {
        std::string looks;
        for (const ChainedActionsTagView* tag : Shown()) {
            const bool animated = tag->NextAnimation() != nullptr && tag->NextAnimation()->IsPlaying();
            // All three signs have to agree. A tag caught half switched, such as one highlighted
            // but still faint, gives "?" and fails the comparison instead of passing for the look
            // it is nearest to.
            looks += tag->Highlighted() && !tag->Faint() && animated    ? "H"
                     : tag->Faint() && !tag->Highlighted() && !animated ? "f"
                                                                        : "?";
        }
        return looks;
    }
    // Views waiting in the pool must not turn up here: the tests expect no looks at all once the
    // last tag is gone, while the pool still counts its idle views.
    std::vector<ChainedActionsTagView*> Shown() const {
        return managerView->GetGameObject()->GetComponentsInChildren<ChainedActionsTagView>(false);
    }

    // Declared before the model that refers to it, so it is destroyed after the model.
    ActionQueue queue;
    ChainedActionsTagManagerView* managerView = nullptr;
    std::unique_ptr<ChainedActionsTagManagerModel> model;
    std::unique_ptr<ChainedActionsTagViewFactory> viewFactory;
    std::unique_ptr<ChainedActionsTagManagerController> controller;
};

TEST_F(ActionTagsTest, ThreeTapsWhileTheWaiterWalksLeaveOneHighlightedTagAndThreeFaintThatLightUpInTurn) {
    // The first and last places are equal on purpose: two actions at one spot still get a tag
    // each.
    const std::vector<Engine::Vector3> places = {{1, 4, 2}, {-3, 3, 5}, {2, 4.5f, -1}, {1, 4, 2}};
    for (Engine::Vector3 place : places)
        Add(place);
    EXPECT_EQ(Looks(), "Hfff");
    const std::vector<ChainedActionsTagView*> shown = Shown();
    // Stops the test on a wrong count, since the loop below indexes shown by the places.
    ASSERT_EQ(shown.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const Engine::Vector3 at = shown[i]->GetTransform()->Position();
        EXPECT_NEAR((at - places[i]).Magnitude(), 0, 1e-4f) << "tag " << i << " stands over its target";
    }
    EXPECT_EQ(model->Tags().size(), 4u);

    // Each end takes the oldest tag and lights the next one, so four tags need four ends: "Hfff"
    // becomes "Hff", then "Hf", "H" and nothing.
    for (const char* looks : {"Hff", "Hf", "H", ""}) {
        queue.executed.Invoke();
        EXPECT_EQ(Looks(), looks);
    }
    // Each gone tag went back to the pool, which hands the same views out again.
    ObjectPool* pool = ObjectPoolManager::Instance()->GetPool(ChainedActionsTagViewFactory::POOL_NAME);
    EXPECT_EQ(pool->IdleCount(), places.size());
    // A reused view lowers the idle count from 4 to 3; a newly made one would leave it at 4.
    Add({0, 4, 0});
    EXPECT_EQ(Looks(), "H");
    EXPECT_EQ(pool->IdleCount(), places.size() - 1);
}

TEST_F(ActionTagsTest, AnActionEndingAtOnceAResetAndALateEndLeaveNoTag) {
    struct Case {
        const char* name;
        std::vector<char> steps;  // 'a' an action added, 'e' one ended, 'r' the queue reset
        const char* looks;
    };
    // The fourth case shows that an end without a tag is not saved up: if it were, it would use up
    // the first new tag and leave "H" instead of "Hf". In the last case the reset drops the first
    // tag, two more give "Hf", and the end leaves "H".
    const std::vector<Case> cases = {
        {"an action that ends within its tap", {'a', 'e'}, ""},
        {"a reset takes every tag at once", {'a', 'a', 'a', 'r'}, ""},
        {"the waiter's own end after a reset changes nothing", {'a', 'a', 'r', 'e'}, ""},
        {"an end with no tag, then new actions", {'e', 'a', 'a'}, "Hf"},
        {"a tag behind a reset lights up alone", {'a', 'r', 'a', 'a', 'e'}, "H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so tags left by the case before, such as the "Hf" of the
        // fourth, are cleared first.
        queue.reset.Invoke();
        for (char step : c.steps) {
            if (step == 'a')
                Add({0, 4, 0});
            else if (step == 'e')
                queue.executed.Invoke();
            else
                queue.reset.Invoke();
        }
        EXPECT_EQ(Looks(), c.looks);
        // A look has one letter per tag, so its length is also the number of marks the model
        // should hold: 2 for "Hf", 0 for an empty one.
        EXPECT_EQ(model->Tags().size(), std::string(c.looks).size());
    }
}

TEST_F(ActionTagsTest, DisposingTheControllerTakesEveryViewBackAndLaterTagsShowNothing) {
    Add({0, 4, 0});
    Add({1, 4, 0});
    controller->Dispose();
    EXPECT_EQ(Looks(), "");
    // The model still hears the queue after the disposal, which makes this its third mark, but no
    // controller is left to give it a view.
    Add({2, 4, 0});
    EXPECT_EQ(Looks(), "");
    EXPECT_EQ(model->Tags().size(), 3u) << "the model keeps its marks; only their views are gone";
}

// The waiter's view from its template, driven by its controller over the waiter's events.
class WaiterPresentationTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        auto* go = Engine::GameObject::Create("Waiter");
        // The view is placed before the controller is made, because making the controller hands
        // the view's position to the waiter as his start.
        go->GetTransform()->SetPosition(kStart);
        view = WaiterTemplates::BuildWaiter(*go);
        controller = std::make_unique<WaiterController>(waiter, *view);
    }
    void TearDown() override {
        controller.reset();
        dishes.clear();
        FloorTest::TearDown();
    }
    // A dish whose world object follows its parent as the order's controller makes it do.
    IOrderModel& Dish() {
        // Held by pointer, so the references returned for earlier dishes stay valid when the
        // vector grows; the tray test keeps three at once.
        dishes.push_back(
            std::make_unique<OrderModel>(soup, Quorvane::TimeProvider::Instance(), *host, false));
        auto* shown = Engine::GameObject::Create("Dish")->GetTransform();
        // Without this listener the dish's object would never hang under a food slot, and the
        // slots' child counts would stay 0.
        dishes.back()->OnSetParent().Add(
            [shown](Engine::Transform* parent) { shown->SetParent(parent, false); });
        return *dishes.back();
    }
    float Param(const char* name) const { return view->Animator()->GetFloat(name); }
    bool Flag(const char* name) const { return view->Animator()->GetBool(name); }

    static constexpr Engine::Vector3 kStart{2, 0, 3};
    WaiterDouble waiter;
    TestProducts products;
    // The name is qualified because the fixture's own Dish() hides it here. The reference points
    // to what products hands out, so products has to be declared first.
    IOrderProductModel& soup = products.AddDish(FloorTesting::Dish(OrderProductId::Product0, 3.0f, {0, 7}));
    std::vector<std::unique_ptr<OrderModel>> dishes;
    WaiterView* view = nullptr;
    std::unique_ptr<WaiterController> controller;
};

TEST_F(WaiterPresentationTest, TheWaiterStartsWhereHisViewStandsAndTheViewFollowsHim) {
    EXPECT_EQ(waiter.position, kStart);
    EXPECT_EQ(waiter.initialPosition, kStart);
    waiter.positionChange.Invoke({-1, 0, 4});
    EXPECT_EQ(view->Position(), (Engine::Vector3{-1, 0, 4}));
    controller->Dispose();
    // The view keeps the place from before the disposal although the event still fires.
    waiter.positionChange.Invoke({5, 0, 5});
    EXPECT_EQ(view->Position(), (Engine::Vector3{-1, 0, 4})) << "a disposed controller moves nothing";
}

// The floor lies in x and z with y up: a walk toward the kitchen or the door turns the waiter up or down.
TEST_F(WaiterPresentationTest, AWalkFacesTheSignsOfItsXAndZDifferences) {
    struct Case {
        const char* name;
        Engine::Vector3 destination;
        float horizontal, vertical;
    };
    // Differences are taken from kStart (2, 0, 3), and only their signs count. (7, 0, 3) differs
    // by 5 in x and gives 1, 0; (-4, 0, -2) differs by -6 and -5 and gives -1, -1. No case raises
    // a position change, so he stands at kStart for each of them.
    const std::vector<Case> cases = {
        {"straight along x", {7, 0, 3}, 1, 0},
        {"toward the kitchen", {2, 0, 9}, 0, 1},
        {"toward the door, to the left", {-4, 0, -2}, -1, -1},
        {"to where he stands", kStart, 0, 0},
        {"a height change is no direction", {2, 5, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        waiter.startToMove.Invoke(c.destination);
        EXPECT_EQ(Param(WaiterView::HORIZONTAL), c.horizontal);
        EXPECT_EQ(Param(WaiterView::VERTICAL), c.vertical);
    }
}

TEST_F(WaiterPresentationTest, DishesRideOnTheTrayAndTheHandsGoDownOnlyWhenBothPlacesAreEmpty) {
    // Slots 0 and 1 are indexed below, so a tray of another size ends the test here.
    ASSERT_EQ(view->FoodSlots().size(), 2u);
    IOrderModel& first = Dish();
    IOrderModel& second = Dish();
    IOrderModel& third = Dish();
    waiter.foodCollected.Invoke(first);
    EXPECT_EQ(Param(WaiterView::HANDS_UP), 1);
    EXPECT_EQ(view->FoodSlots()[0].Get()->ChildCount(), 1);
    EXPECT_EQ(first.Position(), view->FoodSlots()[0].Get()->Position());
    waiter.foodCollected.Invoke(second);
    EXPECT_EQ(view->FoodSlots()[1].Get()->ChildCount(), 1);
    EXPECT_EQ(view->GetFreeFoodSlot(), nullptr);
    // The third dish is offered to the view directly, so the refusal can be read from the return
    // value; the child counts then show that nothing was hung on a slot.
    EXPECT_FALSE(view->TryPlaceOrder(third)) << "a full tray takes nothing";
    EXPECT_EQ(view->FoodSlots()[0].Get()->ChildCount() + view->FoodSlots()[1].Get()->ChildCount(), 2);

    // The waiter's position and his event both get the new place, so the waiter and the view agree
    // when the dish is put down.
    waiter.position = {6, 0, 1};
    waiter.positionChange.Invoke(waiter.position);
    waiter.foodReleased.Invoke(first);
    EXPECT_EQ(first.Position(), (Engine::Vector3{6, 0, 1})) << "a released dish stands where the waiter is";
    EXPECT_EQ(Param(WaiterView::HANDS_UP), 1) << "the other dish is still carried";
    // Releasing the first dish frees slot 0 while slot 1 stays taken, so the free slot need not be
    // the one after the last dish.
    EXPECT_EQ(view->GetFreeFoodSlot(), view->FoodSlots()[0].Get());
    waiter.foodReleased.Invoke(second);
    EXPECT_EQ(Param(WaiterView::HANDS_UP), 0);
    EXPECT_FALSE(view->IsHoldingAnyFood());
}

TEST_F(WaiterPresentationTest, HeWalksInEveryStateButIdleDancesOnAWonStopAndShowsTheRush) {
    for (WaiterState state : {WaiterState::MovingToCollectOrder, WaiterState::MovingToCollectFood,
                              WaiterState::MovingToCollectCookingFood, WaiterState::MovingToDeliveryFood,
                              WaiterState::MovingToDumpFood, WaiterState::MovingWithoutAction}) {
        // Back to idle before each state, so a moving flag left over from the state before cannot
        // satisfy the check.
        waiter.stateChange.Invoke(WaiterState::Idle);
        EXPECT_FALSE(Flag(WaiterView::MOVING));
        waiter.stateChange.Invoke(state);
        EXPECT_TRUE(Flag(WaiterView::MOVING)) << static_cast<int>(state);
    }
    EXPECT_FALSE(view->ComboShown());
    waiter.boostChanged.Invoke(true);
    EXPECT_TRUE(view->ComboShown());
    waiter.boostChanged.Invoke(false);
    EXPECT_FALSE(view->ComboShown());

    waiter.stageWon.Invoke();
    EXPECT_TRUE(Flag(WaiterView::DANCING));
    // The rush and the raised hands are switched on first, so that the stage start has something
    // to clear; otherwise the last two checks would pass without it.
    waiter.boostChanged.Invoke(true);
    view->RaiseHands();
    waiter.stageStarted.Invoke();
    EXPECT_FALSE(Flag(WaiterView::DANCING));
    EXPECT_EQ(Param(WaiterView::HANDS_UP), 0);
    EXPECT_FALSE(view->ComboShown()) << "a new stage starts without the rush";
}

}  // namespace
