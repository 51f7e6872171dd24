/*
 * Checks a state machine whose states are components on game objects, exactly one of which is
 * meant to be switched on after a change. The fixture builds a panel with three child states, and
 * each test constructs a machine from the panel, which collects the states and switches them off.
 * Tests then change state by type, type id or selector and compare the returned state, the
 * remembered one and the objects' active flags.
 */
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/state_machine/ManualStateMachine.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

using Quorvane::ManualStateMachine::ManualStateMachine;

class PanelState : public Behaviour {};
class Closed : public PanelState {};
class Opening : public PanelState {};
class Open : public PanelState {};
// Left out of the fixture's panel, so it serves as an unknown type, and later as a state on the
// parent itself.
class Unregistered : public PanelState {};

class ManualStateMachineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("Panel");
        closed = Add<Closed>("Closed");
        opening = Add<Opening>("Opening");
        open = Add<Open>("Open");
        opening->GetGameObject()->SetActive(false);  // inactive states are found too
    }
    template <class T>
    T* Add(const std::string& name) {
        return GameObject::Create(name, panel->GetTransform())->AddComponent<T>();
    }
    // Reads the object's own flag, so the result does not depend on whether the panel is active.
    static bool On(const Component* c) { return c->GetGameObject()->ActiveSelf(); }

    GameObject* panel = nullptr;
    Closed* closed = nullptr;
    Opening* opening = nullptr;
    Open* open = nullptr;
};

TEST_F(ManualStateMachineTest, SetupRegistersEveryStateAndSwitchesThemOff) {
    ManualStateMachine<PanelState> machine(*panel->GetTransform());
    EXPECT_TRUE(machine.Initialized());
    // The order is that in which the children were created, and the selector test depends on it.
    EXPECT_EQ(machine.States(), (std::vector<PanelState*>{closed, opening, open}));
    EXPECT_EQ(machine.GetState<Opening>(), opening);
    EXPECT_FALSE(On(closed) || On(opening) || On(open));
    EXPECT_EQ(machine.ActiveState(), nullptr);
}

TEST_F(ManualStateMachineTest, ChangingStateSwitchesTheOldOneOffAndTheNewOneOn) {
    ManualStateMachine<PanelState> machine(*panel->GetTransform());
    EXPECT_EQ(machine.ChangeState<Closed>(), closed);
    EXPECT_TRUE(On(closed));
    EXPECT_EQ(machine.ChangeState(typeid(Open)), open);
    EXPECT_FALSE(On(closed));
    EXPECT_TRUE(On(open));
    EXPECT_EQ(machine.ActiveState(), open);
}

TEST_F(ManualStateMachineTest, ChangingToTheActiveStateSwitchesNothing) {
    ManualStateMachine<PanelState> machine(*panel->GetTransform());
    machine.ChangeState<Open>();
    // DisableAll switches the objects off but leaves the active state remembered. Asking for Open
    // again is then no change, so its object stays off.
    machine.DisableAll();
    EXPECT_EQ(machine.ActiveState(), open);
    EXPECT_EQ(machine.ChangeState<Open>(), open);
    EXPECT_FALSE(On(open));
}

TEST_F(ManualStateMachineTest, ASelectorPicksTheFirstMatchInRegistrationOrder) {
    ManualStateMachine<PanelState> machine(*panel->GetTransform());
    auto* picked =
        machine.ChangeState([](PanelState* s) { return s->GetGameObject()->Name().starts_with("O"); });
    // "Opening" and "Open" both start with "O"; the first one registered wins.
    EXPECT_EQ(picked, opening);
    // When nothing matches, the result is null and the previous state stays active.
    EXPECT_EQ(machine.ChangeState([](PanelState*) { return false; }), nullptr);
    EXPECT_EQ(machine.ActiveState(), opening);
}

TEST_F(ManualStateMachineTest, UnknownAndDuplicateTypesAreErrors) {
    ManualStateMachine<PanelState> machine(*panel->GetTransform());
    EXPECT_THROW(machine.GetState<Unregistered>(), KeyNotFoundException);
    EXPECT_THROW(machine.ChangeState<Unregistered>(), KeyNotFoundException);
    // Added after the first machine was built, so only the new machine below meets two states of
    // the same type, which its constructor refuses.
    Add<Open>("Second Open");
    EXPECT_THROW(ManualStateMachine<PanelState>{*panel->GetTransform()}, ArgumentException);
}

TEST_F(ManualStateMachineTest, TheParentItselfCanBeAState) {
    auto* own = panel->AddComponent<Unregistered>();
    ManualStateMachine<PanelState> machine(*own);
    EXPECT_EQ(machine.States().front(), own);
    // As a state, the parent is switched off by setup like the others.
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
