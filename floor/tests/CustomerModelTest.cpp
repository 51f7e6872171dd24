/*
 * Checks single customers away from any line: their paths, walking speed, poses, clickable flag,
 * and the slots and pivots that position them. A test makes a customer through a factory whose
 * movers and navigation mesh it controls, starts a walk and then ends it by telling the mover to
 * arrive. State, position, animation names and callbacks are compared before and after that step.
 * The last test uses a small view of its own to check how a guest pivot takes over an existing
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "floor/customers/CustomerModelFactory.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/groups/CustomerGuestPivot.h"
#include "floor/navigation/AgentMoverUpdater.h"
#include "floor/tests/FloorTestSupport.h"

namespace {

using namespace FloorTesting;

class CustomerModelTest : public FloorTest {
protected:
    // The index is passed on to the factory; movers are then found in `factory.movers` in the
    // order the customers were made.
    std::unique_ptr<ICustomerModel> Make(int index = 0) { return factory.Create(index); }
    TestCustomerFactory factory;
};

// The mesh path stops short of a target above the mesh, so the target itself is added as a last
// corner if it fits. With 14 corners the result has 15 and is Complete; with 15 nothing is added,
// the length stays 15 and the path is Partial.
TEST_F(CustomerModelTest, ATargetOffTheMeshEndsAPathOnlyWhileTheBufferHasRoom) {
    struct Case {
        int corners;
        int length;
        NavPathStatus status;
        bool lastIsTarget;
    };
    const std::vector<Case> cases = {{2, 3, NavPathStatus::Complete, true},
                                     {14, 15, NavPathStatus::Complete, true},
                                     {15, 15, NavPathStatus::Partial, false},
                                     {16, 16, NavPathStatus::Partial, false}};
    const Engine::Vector3 target{30, 1, 40};  // above the mesh
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners);
        factory.navMesh.cornerCount = c.corners;
        auto customer = Make();
        // PathTo is called on the concrete class. The cast is unchecked and relies on the factory
        // making a CustomerModel.
        auto& model = static_cast<CustomerModel&>(*customer);
        AgentPath path = model.PathTo(target, true);
        EXPECT_EQ(path.Length, c.length);
        EXPECT_EQ(path.Status, c.status);
        EXPECT_EQ(path[path.Length - 1] == target, c.lastIsTarget);
        // Length is the first invalid index, even where the storage behind the path is larger.
        EXPECT_THROW(path[path.Length], Quorvane::IndexOutOfRangeException);
    }
}

/// A walking speed that a remote update can change.
class ChangingSpeedSettings final : public IGameSpeedSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    float MoveOrderToCounterDuration() const override { return 0.2f; }
    float MoveOrderToTableDuration() const override { return 0.1f; }
    float CustomerMoveSpeed() const override { return customerMoveSpeed; }
    float WaiterMoveSpeed() const override { return 8; }
    float MoveTicketToQueueDuration() const override { return 0.3f; }
    // The test writes this directly and does not raise `update`, so a changed speed is noticed
    // only by code that asks for it again.
    float customerMoveSpeed = 6;

private:
    Engine::Event<> update;
};

// The speed is read once, at creation: the first customer keeps 6 after the setting becomes 9, and
// only the second walks at 9.
TEST_F(CustomerModelTest, EachCustomerTakesTheWalkingSpeedTheSettingsHoldWhenItIsMade) {
    ChangingSpeedSettings speeds;
    // Declared before the factory and the customers that use it, so it is destroyed after them.
    AgentMoverUpdater updater(*host);
    CustomerModelFactory customers(*host, updater, speeds);
    auto first = customers.Create(0);
    speeds.customerMoveSpeed = 9;  // a remote update between two customers
    auto second = customers.Create(1);
    EXPECT_FLOAT_EQ(static_cast<CustomerModel&>(*first).Mover().MoveSpeed(), 6);
    EXPECT_FLOAT_EQ(static_cast<CustomerModel&>(*second).Mover().MoveSpeed(), 9);
}

TEST_F(CustomerModelTest, AWalkPosesTheCustomerAndCallsBackAfterTheTurn) {
    auto customer = Make();
    std::vector<std::string> animations;
    // Subscribed before the walk starts, as the walking animation would otherwise be missed.
    customer->Animation().OnAnimationChange().Add([&](std::string name) { animations.push_back(name); });
    TestSlot slot({5, 0, 1});
    int arrivals = 0;
    customer->Move(slot, false, [&](ICustomerModel& c) {
        ++arrivals;
        // The customer has already left the Moving state when the callback runs, so a callback may
        // give it its next order.
        EXPECT_EQ(c.State(), CustomerState::Idle);
    });
    EXPECT_EQ(customer->State(), CustomerState::Moving);
    EXPECT_TRUE(factory.movers[0]->Enabled());
    factory.movers[0]->Arrive();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(customer->Position(), (Engine::Vector3{5, 0, 1}));
    EXPECT_EQ(animations, (std::vector<std::string>{"walk_cycle", "idle_cycle"}));
}

// The customer is disposed but not destroyed, which leaves its mover usable. An arrival reported
// late must not reach the caller, who may have dropped everything the callback refers to.
TEST_F(CustomerModelTest, AWalkEndingAfterItsCustomerWasDisposedCallsNobody) {
    auto customer = Make();
    TestSlot slot({5, 0, 1});
    int arrivals = 0;
    customer->Move(slot, false, [&](ICustomerModel&) { ++arrivals; });
    TestMover* mover = factory.movers[0];
    customer->Dispose();
    mover->Arrive();
    EXPECT_EQ(arrivals, 0);
}

// The flag is checked straight after the call, with no frame or arrival in between, so callers
// must expect the callback to run inside Teleport.
TEST_F(CustomerModelTest, ATeleportCallsBackBeforeReturningAndLeavesTheMoverDisabled) {
    auto customer = Make();
    TestSlot slot({2, 0, 3});
    bool calledBack = false;
    customer->Teleport(slot, [&](ICustomerModel&) { calledBack = true; });
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(customer->Position(), (Engine::Vector3{2, 0, 3}));
    EXPECT_FALSE(factory.movers[0]->Enabled());
}

TEST_F(CustomerModelTest, SittingAndEatingFollowThePose) {
    auto customer = Make();
    // Eating needs a seated customer, and a new one stands. Once it eats, a second call is
    // accepted and changes nothing in its state.
    EXPECT_THROW(customer->Eat(), Quorvane::InvalidOperationException);
    customer->Sit();  // standing customers may sit
    customer->Eat();
    customer->Eat();
    EXPECT_EQ(customer->State(), CustomerState::Eating);
    TestSlot slot;
    // A customer may walk off in the middle of a meal. The walk is not ended here, so both checks
    // below meet a moving customer.
    customer->Move(slot, false, nullptr);
    try {
        customer->Sit();
        FAIL();
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unable to sit while moving");
    }
    try {
        customer->Eat();
        FAIL();
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unable to eat while not sitting");
    }
}

TEST_F(CustomerModelTest, EveryCustomerOfAGroupEatsWithTheOneEatingAnimation) {
    // The customer's index does not enter the name of the eating animation: 0, 1 and 2 all give
    // "eating1".
    for (int index : {0, 1, 2}) {
        CustomerAnimationModel animation(index);
        EXPECT_EQ(animation.AnimationName(CustomerState::Eating), "eating1");
    }
}

// The flag starts as false, so of the three calls false, true, true only the second changes it and
// raises the event.
TEST_F(CustomerModelTest, InteractableChangesAreRaisedOnlyWhenTheFlagChanges) {
    auto customer = Make();
    std::vector<bool> changes;
    customer->OnInteractableChange().Add([&](bool v) { changes.push_back(v); });
    customer->SetInteractable(false);
    customer->SetInteractable(true);
    customer->SetInteractable(true);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(CustomerModelTest, ASlotKeepsThePlaceItsPivotHadWhenItWasMade) {
    auto* pivot = Engine::GameObject::Create("Chair");
    pivot->GetTransform()->SetPosition({3, 0, 4});
    auto* slot = Engine::GameObject::Create("Slot")->AddComponent<CustomerSlot>();
    // The position is taken over at this call. Moving the pivot later, here to 9, 0, 9, does not
    // move the slot.
    slot->SetPivot(pivot->GetTransform());
    pivot->GetTransform()->SetPosition({9, 0, 9});
    EXPECT_EQ(slot->Position(), (Engine::Vector3{3, 0, 4}));
}

// Wraps a transform it does not own and ignores orders to move or reparent itself. A change seen
// on the transform therefore comes from code that used ViewTransform directly.
class TestCustomerView final : public ICustomerView {
public:
    explicit TestCustomerView(Engine::Transform* transform) : transform(transform) {}
    Engine::Event<>& OnClick() override { return click; }
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}
    void Click() override {}
    Engine::Transform* ViewTransform() const override { return transform; }
    Engine::Vector3 Position() const override { return transform->Position(); }
    ICustomerAnimationView* Animation() const override { return nullptr; }
    void SetPosition(Engine::Vector3) override {}
    void SetRotation(Engine::Quaternion) override {}
    void SetParent(Engine::Transform*) override {}
    void Initialize() override {}
    void Dispose() override {}
    Engine::Transform* transform;
    Engine::Event<> click;
};

TEST_F(CustomerModelTest, AGuestPivotAdoptsItsViewAndGreysOutEveryRendererBelowIt) {
    auto* pivot = Engine::GameObject::Create("Guest")->AddComponent<CustomerGuestPivot>();
    auto* body = Engine::GameObject::Create("Body");
    body->GetTransform()->SetPosition({1, 2, 3});
    // The renderer sits on the adopted object and not on the pivot, so the two values of 0.5 below
    // show that the pivot looks through its children.
    auto* renderer = body->AddComponent<Engine::SpriteRenderer>();
    TestCustomerView view(body->GetTransform());
    pivot->SetCustomerView(view);
    EXPECT_EQ(body->GetTransform()->Parent(), pivot->GetTransform());
    EXPECT_EQ(pivot->Position(), (Engine::Vector3{1, 2, 3}));
    pivot->Desaturate();
    EXPECT_FLOAT_EQ(renderer->SharedMaterial().GetFloat("_Saturation"), 0.5f);
    EXPECT_FLOAT_EQ(renderer->SharedMaterial().GetFloat("_Contrast"), 0.5f);
}

}  // namespace
