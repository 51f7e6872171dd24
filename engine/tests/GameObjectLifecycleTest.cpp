/*
 * Checks when and in what order a component's hooks run while objects are created, switched,
 * reparented, updated and destroyed, and that component queries find the right parts. Recorder
 * components write their hooks into one shared journal, which the tests compare with an expected
 * list, so a missing, extra or misplaced call shows. Step runs whole frames: Start, Update,
 * LateUpdate and then the destructions put off until the end. Actions placed inside hooks destroy
 * or switch objects in the middle of such a walk. Tests often clear the journal after their setup
 * to leave out the entries of creation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::LogCapture;

namespace {

// Shared by the recorders rather than kept in them, so it shows the order between objects and its
// entries outlive a destroyed recorder.
std::vector<std::string> journal;

/// Writes every hook it receives to the journal as "tag:Hook"; optional actions run inside hooks.
class LifecycleRecorder : public Behaviour {
public:
    // Hooks that run inside AddComponent write this default, because the caller has no pointer to
    // set a tag through yet. AddRecorder looks for it.
    std::string tag = "r";
    std::function<void(LifecycleRecorder&)> onAwake;
    std::function<void(LifecycleRecorder&)> onUpdate;
    std::function<void(LifecycleRecorder&)> onDisable;

protected:
    void Awake() override {
        journal.push_back(tag + ":Awake");
        // The recorder's own action wins over the static one. The journal entry is written before
        // either runs, since the action may destroy this very object or throw.
        if (onAwake)
            onAwake(*this);
        else if (awakeAction)
            awakeAction(*this);
    }
    void OnEnable() override { journal.push_back(tag + ":OnEnable"); }
    void Start() override { journal.push_back(tag + ":Start"); }
    void Update() override {
        journal.push_back(tag + ":Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { journal.push_back(tag + ":LateUpdate"); }
    void OnDisable() override {
        journal.push_back(tag + ":OnDisable");
        if (onDisable)
            onDisable(*this);
    }
    void OnDestroy() override { journal.push_back(tag + ":OnDestroy"); }

public:
    void SetWantsUpdates(bool value) { WantUpdates(value); }
    void SetWantsLateUpdates(bool value) { WantLateUpdates(value); }
    /// Set before AddComponent through a static so it is there when Awake runs inside the call.
    static inline std::function<void(LifecycleRecorder&)> awakeAction;
};

class GameObjectLifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        // The static outlives a test; a leftover action would run in the first Awake of the next
        // one.
        LifecycleRecorder::awakeAction = nullptr;
    }
    void TearDown() override {
        LifecycleRecorder::awakeAction = nullptr;
        // Objects still alive may write to the journal while the base fixture tears down, so the
        // journal is cleared after this call, and the awake action is dropped before it.
        EngineTest::TearDown();
        journal.clear();
    }
    // Adds a recorder and makes the journal read as if the tag had been there from the start. On
    // an inactive object there is nothing to rename, as its hooks run later under the tag set
    // here.
    static LifecycleRecorder* AddRecorder(GameObject* go, const std::string& tag) {
        auto* r = go->AddComponent<LifecycleRecorder>();
        r->tag = tag;
        // Awake and OnEnable ran under the default tag; rename their entries.
        for (auto& entry : journal) {
            // rfind from position 0 can match only at the start. With tag "a", "r:Awake" loses its
            // first letter and becomes "a:Awake"; entries renamed earlier for other recorders stay
            // as they are.
            if (entry.rfind("r:", 0) == 0)
                entry = tag + entry.substr(1);
        }
        return r;
    }
    using Journal = std::vector<std::string>;
};

TEST_F(GameObjectLifecycleTest, AddingToAnActiveObjectRunsAwakeAndOnEnableInsideTheCall) {
    auto* go = GameObject::Create("A");
    AddRecorder(go, "a");
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
}

TEST_F(GameObjectLifecycleTest, StartRunsOnceBeforeTheFirstUpdateThenUpdateAndLateUpdateEachFrame) {
    auto* go = GameObject::Create("A");
    AddRecorder(go, "a");
    journal.clear();
    Step(2);
    EXPECT_EQ(journal, (Journal{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectLifecycleTest, AddingToAnInactiveObjectDefersEveryHookUntilActivation) {
    auto* go = GameObject::Create("A");
    // Switched off before the recorder is added; on an active object Awake would run inside
    // AddComponent.
    go->SetActive(false);
    AddRecorder(go, "a");
    Step();
    EXPECT_TRUE(journal.empty());

    go->SetActive(true);
    // No frame has passed since SetActive, so Awake and OnEnable ran inside that call, while Start
    // waits for the next frame.
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
    Step();
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectLifecycleTest, ADisabledComponentAwakesButIsNeitherEnabledNorUpdated) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = AddRecorder(go, "a");
    // Disabled while it has not awoken yet, so the activation below has an Awake to run but no
    // OnEnable.
    r->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"a:Awake"}));
    // Enabling does not repeat Awake. Start comes now because this is the first frame the
    // component is enabled in.
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectLifecycleTest, ActivationFollowsTheParentsActiveState) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->GetTransform());
    parent->SetActive(false);
    AddRecorder(child, "c");
    // ActiveSelf is the object's own switch and stays on; ActiveInHierarchy also takes the parent
    // into account.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "c:OnDisable");
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(GameObjectLifecycleTest, ReparentingUnderAnInactiveParentDisablesTheObject) {
    auto* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    auto* go = GameObject::Create("A");
    AddRecorder(go, "a");
    journal.clear();
    // The object's own switch is not touched: it goes off and on again with its place in the tree,
    // without a second Awake.
    go->GetTransform()->SetParent(inactive->GetTransform());
    EXPECT_EQ(journal, (Journal{"a:OnDisable"}));
    go->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnEnable"}));
}

TEST_F(GameObjectLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("A");
    auto* child = GameObject::Create("B", go->GetTransform());
    AddRecorder(go, "a");
    AddRecorder(child, "b");
    // Gets Start out of the way, so the frame examined below shows updates and destruction alone.
    Step();
    journal.clear();
    // The weak handles can be asked after the objects are gone; the raw pointers must not be used
    // past the Step that destroys them.
    Weak<GameObject> handle(go);
    Weak<GameObject> childHandle(child);

    GameObject::Destroy(go);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(go->IsPendingDestroy());
    EXPECT_TRUE(journal.empty());

    // Disabling goes from the parent down and destroying from the child up, so the child's
    // OnDestroy has run before that of its parent.
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(handle.WasDestroyed());
    // The frame still updated the object, then it was disabled and destroyed with its child.
    EXPECT_EQ(journal, (Journal{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "a:OnDisable",
                                "b:OnDisable", "b:OnDestroy", "a:OnDestroy"}));
    EXPECT_EQ(World::Get().ObjectCount(), 0u);
    EXPECT_TRUE(scene->GetRootGameObjects().empty());
}

TEST_F(GameObjectLifecycleTest, DestroyImmediateTakesEffectAtOnce) {
    auto* go = GameObject::Create("A");
    AddRecorder(go, "a");
    journal.clear();
    Weak<GameObject> handle(go);
    Weak<LifecycleRecorder> component(go->GetComponent<LifecycleRecorder>());

    GameObject::DestroyImmediate(go);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnDestroy"}));
    // Another frame must add nothing: the destroyed component is no longer in the update lists,
    // and the journal stays at two entries.
    Step();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(GameObjectLifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("A");
    auto* r = AddRecorder(go, "a");
    journal.clear();
    Weak<LifecycleRecorder> handle(r);
    // The component is destroyed at the end of the frame, so it still gets that frame in full,
    // even its first Start.
    GameObject::Destroy(r);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(go->GetComponent<LifecycleRecorder>(), nullptr);
    EXPECT_EQ(journal, (Journal{"a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(GameObjectLifecycleTest, AComponentThatNeverAwokeGetsNoOnDestroy) {
    auto* go = GameObject::Create("A");
    // The recorder is added to an object that is off and stays off, so Awake does not run, and
    // without Awake there is no OnDestroy.
    go->SetActive(false);
    AddRecorder(go, "a");
    GameObject::DestroyImmediate(go);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameObjectLifecycleTest, DestroyingItsOwnObjectInsideAwakeDuringAddComponentIsSafe) {
    auto* go = GameObject::Create("A");
    Weak<GameObject> handle(go);
    // Set through the static because Awake runs before AddComponent returns. The object is
    // destroyed while AddComponent is still at work on it.
    LifecycleRecorder::awakeAction = [](LifecycleRecorder& r) {
        GameObject::DestroyImmediate(r.GetGameObject());
    };
    // The returned pointer is left alone, since the component is gone by the time the call
    // returns.
    go->AddComponent<LifecycleRecorder>();
    EXPECT_FALSE(handle);
    // It was destroyed before it was enabled, so neither OnEnable nor OnDisable appears, but it
    // did awake and so gets OnDestroy.
    EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnDestroy"}));
}

TEST_F(GameObjectLifecycleTest, DestroyingItselfInsideAwakeDuringActivationIsSafe) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    AddRecorder(go, "a");
    AddRecorder(go, "b");
    Weak<GameObject> handle(go);
    // Finds "a", the component added first. Its own action is enough here, because Awake is still
    // waiting for the activation.
    go->GetComponent<LifecycleRecorder>()->onAwake = [](LifecycleRecorder& r) {
        GameObject::DestroyImmediate(r.GetGameObject());
    };
    go->SetActive(true);
    EXPECT_FALSE(handle);
    // The second component never woke, so it gets no OnDestroy either.
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnDestroy"}));
}

TEST_F(GameObjectLifecycleTest, DestroyingItsOwnObjectAgainInsideOnDisableIsSafe) {
    auto* go = GameObject::Create("A");
    // The hook runs while the object is already being destroyed and asks for the same thing again.
    // The inner call must not start a second round, which would give a second OnDestroy.
    AddRecorder(go, "a")->onDisable = [](LifecycleRecorder& r) {
        GameObject::DestroyImmediate(r.GetGameObject());
    };
    Weak<GameObject> handle(go);
    journal.clear();
    GameObject::Destroy(go);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:OnDestroy"), 1);
}

TEST_F(GameObjectLifecycleTest, AThrowingAwakeInsideAddComponentIsLoggedAndTheComponentStays) {
    LogCapture log;
    // The exception does not leave AddComponent: it ends in the log, the component stays on its
    // object and OnEnable still follows.
    LifecycleRecorder::awakeAction = [](LifecycleRecorder&) {
        throw InvalidOperationException("awake failed");
    };
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<LifecycleRecorder>();
    EXPECT_EQ(go->GetComponent<LifecycleRecorder>(), r);
    EXPECT_TRUE(log.Contains(LogType::Exception, "awake failed"));
    EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable"}));
}

TEST_F(GameObjectLifecycleTest, AThrowingUpdateIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    auto* a = AddRecorder(GameObject::Create("A"), "a");
    AddRecorder(GameObject::Create("B"), "b");
    // Throws in both frames. The two LateUpdates of "a" show that a component that threw stays in
    // the lists, and the two Updates of "b" that the pass goes on behind it.
    a->onUpdate = [](LifecycleRecorder&) { throw InvalidOperationException("update failed"); };
    Step();
    Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:Update"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:LateUpdate"), 2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "InvalidOperationException: update failed"));
}

TEST_F(GameObjectLifecycleTest, ObjectsCreatedWithoutAParentAreRootsOfTheActiveScene) {
    auto* go = GameObject::Create("A");
    auto* child = GameObject::Create("B", go->GetTransform());
    EXPECT_EQ(go->GetScene(), scene);
    EXPECT_EQ(child->GetScene(), scene);
    EXPECT_EQ(scene->GetRootGameObjects(), (std::vector<GameObject*>{go}));
}

TEST_F(GameObjectLifecycleTest, ComponentQueriesSearchChildrenAndParents) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->GetTransform());
    auto* leaf = GameObject::Create("Leaf", mid->GetTransform());
    auto* r = leaf->AddComponent<LifecycleRecorder>();
    // The leaf's own switch stays on, but it is inactive through its parent, so the plain queries
    // pass it by and those given true find it.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<LifecycleRecorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<LifecycleRecorder>(true), r);
    // The search upwards begins with the object itself: the answer is the leaf's own Transform,
    // not that of Mid.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->GetTransform());
    EXPECT_EQ(FindObjectOfType<LifecycleRecorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<LifecycleRecorder>(true), r);
}

/// Interfaces reached at an offset and through a virtual base, as the UI's handlers and layout parts are.
class IFirstPart {
public:
    virtual ~IFirstPart() = default;
    // Read back through the pointer a query returns; a pointer off by some bytes would hardly show
    // 1 here.
    int first = 1;
};
class ISharedPart {
public:
    virtual ~ISharedPart() = default;
};
class ISecondPart : public virtual ISharedPart {
public:
    int second = 2;
};
// ISecondPart comes behind IFirstPart here but directly behind Behaviour in SecondPartOnly, so an
// offset found for one class need not fit the other.
class ManyParts : public Behaviour, public IFirstPart, public ISecondPart {};
class SecondPartOnly : public Behaviour, public ISecondPart {};

TEST_F(GameObjectLifecycleTest, ComponentQueriesAnswerTheSameWhenAskedAgainOfEachKindOfComponent) {
    auto* go = GameObject::Create("Go");
    auto* plain = go->AddComponent<LifecycleRecorder>();
    auto* many = go->AddComponent<ManyParts>();
    auto* only = go->AddComponent<SecondPartOnly>();
    // A second object of a class already asked about: what is remembered for the class has to give
    // a pointer into this object, not into the first.
    auto* other = GameObject::Create("Other")->AddComponent<ManyParts>();
    // Asked twice, so the second answer comes from what the first one found.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The static_cast lets the compiler work out the right address, which the query's answer
        // must match.
        EXPECT_EQ(go->GetComponent<IFirstPart>(), static_cast<IFirstPart*>(many));
        EXPECT_EQ(go->GetComponent<IFirstPart>()->first, 1);
        EXPECT_EQ(
            go->GetComponents<ISecondPart>(),
            (std::vector<ISecondPart*>{static_cast<ISecondPart*>(many), static_cast<ISecondPart*>(only)}));
        EXPECT_EQ(go->GetComponents<ISharedPart>().size(), 2u);
        EXPECT_EQ(other->GetComponent<ISecondPart>(), static_cast<ISecondPart*>(other));
        EXPECT_EQ(other->GetComponent<ISecondPart>()->second, 2);
        EXPECT_EQ(only->GetComponent<SecondPartOnly>(), only);
        // A refusal has to be repeated as rightly as a hit, so a part the class lacks is asked for
        // in both rounds.
        EXPECT_EQ(CachedCast<const IFirstPart>(static_cast<const Component*>(only)), nullptr);
        EXPECT_EQ(CachedCast<const LifecycleRecorder>(static_cast<const Component*>(plain)), plain);
        EXPECT_EQ(CachedCast<ManyParts>(static_cast<Component*>(nullptr)), nullptr);
    }
}

// A thread keeps its own remembered casts, made on its first question, and is answered right to its end:
// also from a thread-local's destructor that runs after those are gone.
TEST_F(GameObjectLifecycleTest, AnotherThreadIsAnsweredAsTheMainOneIsUpToItsLastDestructor) {
    auto* many = GameObject::Create("Go")->AddComponent<ManyParts>();
    Component* asked = many;
    IFirstPart* onThread = nullptr;
    IFirstPart* askedAgain = nullptr;
    IFirstPart* atExit = nullptr;
    // Asks its question while the thread is ending, and writes the answer through a pointer
    // because the object itself is about to go.
    struct AskAtExit {
        Component* component = nullptr;
        IFirstPart** answer = nullptr;
        ~AskAtExit() {
            if (answer != nullptr)
                *answer = CachedCast<IFirstPart>(component);
        }
    };
    std::thread([&] {
        // Thread-locals are destroyed in the reverse order of their making. This one is made
        // before the thread's first cast, so its destructor runs after those of the thread-locals
        // made by that cast.
        thread_local AskAtExit last;
        last.component = asked;
        // The answer lands in a local of the test. The join below keeps that local alive until it
        // is written and makes it readable afterwards.
        last.answer = &atExit;
        onThread = CachedCast<IFirstPart>(asked);
        askedAgain = CachedCast<IFirstPart>(asked);
    }).join();
    EXPECT_EQ(onThread, static_cast<IFirstPart*>(many));
    EXPECT_EQ(askedAgain, static_cast<IFirstPart*>(many));
    EXPECT_EQ(atExit, static_cast<IFirstPart*>(many));
}

TEST_F(GameObjectLifecycleTest, UpdatesFollowRegistrationOrderAcrossDisablingAndLateActivation) {
    auto* late = GameObject::Create("Late");
    late->SetActive(false);
    // Takes its place in the order now, although its object is off. It is activated last and is
    // still updated before "b" and "c".
    AddRecorder(late, "a");
    auto* go = GameObject::Create("Go");
    LifecycleRecorder* b = AddRecorder(go, "b");
    AddRecorder(go, "c");
    Step();
    // One frame without "b", after which it returns to its old place between "a" and "c" rather
    // than to the end.
    b->SetEnabled(false);
    Step();
    b->SetEnabled(true);
    late->SetActive(true);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a:Start", "a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate",
                                "c:LateUpdate"}));
}

TEST_F(GameObjectLifecycleTest, AComponentEnabledInsideAnUpdateIsUpdatedOnceThatFrameWhenItComesLater) {
    auto* go = GameObject::Create("Go");
    LifecycleRecorder* a = AddRecorder(go, "a");
    LifecycleRecorder* b = AddRecorder(go, "b");
    LifecycleRecorder* c = AddRecorder(go, "c");
    Step();
    a->SetEnabled(false);
    c->SetEnabled(false);
    // "b" runs between the other two. The pass has gone by "a", which gets no Update this frame,
    // but has yet to reach "c". The late pass begins afterwards and so calls all three.
    b->onUpdate = [&](LifecycleRecorder&) {
        a->SetEnabled(true);
        c->SetEnabled(true);
    };
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"b:Update", "a:OnEnable", "c:OnEnable", "c:Update", "a:LateUpdate",
                                "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(GameObjectLifecycleTest, UpdatesSwitchedOffArePassedByUntilSwitchedOnAndKeepTheirOrder) {
    auto* go = GameObject::Create("Go");
    LifecycleRecorder* a = AddRecorder(go, "a");
    LifecycleRecorder* b = AddRecorder(go, "b");
    LifecycleRecorder* c = AddRecorder(go, "c");
    // Switched off before it started: it still starts, and gets no Update.
    a->SetWantsUpdates(false);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a:Start", "b:Start", "c:Start", "b:Update", "c:Update", "a:LateUpdate",
                                "b:LateUpdate", "c:LateUpdate"}));
    // Disabling and enabling keeps the switch; switched on inside an earlier Update, one that comes
    // later is called in that pass and one that came earlier from the next.
    a->SetEnabled(false);
    a->SetEnabled(true);
    c->SetWantsUpdates(false);
    b->onUpdate = [&](LifecycleRecorder&) {
        a->SetWantsUpdates(true);
        c->SetWantsUpdates(true);
    };
    journal.clear();
    Step();
    // The two switches are separate: "a" misses this Update pass and still gets its LateUpdate.
    EXPECT_EQ(journal, (Journal{"b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
    // Without the action, this frame shows that the switches stay on and that "a" is first again.
    b->onUpdate = nullptr;
    journal.clear();
    Step();
    EXPECT_EQ(journal,
              (Journal{"a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(GameObjectLifecycleTest, LateUpdatesSwitchedOffArePassedByUntilSwitchedOnAndKeepTheirOrder) {
    auto* go = GameObject::Create("Go");
    LifecycleRecorder* a = AddRecorder(go, "a");
    LifecycleRecorder* b = AddRecorder(go, "b");
    LifecycleRecorder* c = AddRecorder(go, "c");
    // Switched off before it started: it still starts and updates, and gets no LateUpdate.
    a->SetWantsLateUpdates(false);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a:Start", "b:Start", "c:Start", "a:Update", "b:Update", "c:Update",
                                "b:LateUpdate", "c:LateUpdate"}));
    // Disabling and enabling keeps the switch; switched on during the updates, both are called in the
    // late pass of that frame, in their order.
    a->SetEnabled(false);
    a->SetEnabled(true);
    c->SetWantsLateUpdates(false);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a:Update", "b:Update", "c:Update", "b:LateUpdate"}));
    // Switches "c" on before "a", yet the late pass calls "a" first: the order is that of adding,
    // not of switching.
    b->onUpdate = [&](LifecycleRecorder&) {
        c->SetWantsLateUpdates(true);
        a->SetWantsLateUpdates(true);
    };
    journal.clear();
    Step();
    EXPECT_EQ(journal,
              (Journal{"a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

}  // namespace

TEST_F(GameObjectLifecycleTest, HooksThatSwitchOtherObjectsDuringAnActivationRunTheirWalksInsideIt) {
    auto* parent = GameObject::Create("P");
    auto* first = GameObject::Create("C1", parent->GetTransform());
    auto* second = GameObject::Create("C2", parent->GetTransform());
    auto* other = GameObject::Create("Q");
    auto* otherChild = GameObject::Create("Q1", other->GetTransform());
    // Both trees are off before the recorders are added, so the Awake hooks are still to come when
    // the activation starts.
    parent->SetActive(false);
    other->SetActive(false);
    auto* p1 = AddRecorder(parent, "p1");
    AddRecorder(parent, "p2");
    auto* c1 = AddRecorder(first, "c1");
    AddRecorder(second, "c2");
    AddRecorder(other, "q");
    AddRecorder(otherChild, "q1");
    // Starts a second activation inside the first. Q and its child are awoken and enabled in full
    // before p1 gets its own OnEnable and the outer walk goes on to p2.
    p1->onAwake = [other](LifecycleRecorder&) { other->SetActive(true); };
    c1->onDisable = [other](LifecycleRecorder&) { other->SetActive(false); };
    ASSERT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal,
              (Journal{"p1:Awake", "q:Awake", "q:OnEnable", "q1:Awake", "q1:OnEnable", "p1:OnEnable",
                       "p2:Awake", "p2:OnEnable", "c1:Awake", "c1:OnEnable", "c2:Awake", "c2:OnEnable"}));

    journal.clear();
    // The hook of c1 switches Q off in the middle of this walk, so q and q1 are disabled between
    // c1 and c2.
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"p1:OnDisable", "p2:OnDisable", "c1:OnDisable", "q:OnDisable", "q1:OnDisable",
                                "c2:OnDisable"}));

    journal.clear();
    // The recorders have awoken already, so p1's Awake action does not run again and Q stays off.
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p1:OnEnable", "p2:OnEnable", "c1:OnEnable", "c2:OnEnable"}));
    EXPECT_FALSE(other->ActiveSelf());
    c1->onDisable = nullptr;  // the teardown destroys the objects in any order
}
