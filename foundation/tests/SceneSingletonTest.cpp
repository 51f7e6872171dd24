/*
 * Checks how a scene singleton is found, built, rejected as a duplicate and replaced after
 * destruction. Instance() is expected to return a component already placed in a scene, or to build
 * one, either from a registered prefab or on a new object named after the type. Waking matters as
 * much as lookup: it runs the setup, moves the object to the persistent scene and destroys later
 * copies.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/singletons/SceneSingleton.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

class Counter : public SceneSingleton<Counter> {
public:
    int initializations = 0;
    int value = 0;

protected:
    void Initialize() override {
        ++initializations;
        Instance();  // asking for itself while setting up must not start over
    }
};

class Templated : public SceneSingleton<Templated> {
public:
    int fromTemplate = 0;
};

class SceneSingletonTest : public EngineTest {
protected:
    void TearDown() override {
        // Registered prefabs are dropped so that the template of one test cannot supply the
        // singleton of another.
        Resources::ClearPrefabs();
        EngineTest::TearDown();
    }
};

TEST_F(SceneSingletonTest, InstanceTwiceReturnsOneComponentInitialisedOnce) {
    Counter* first = Counter::Instance();
    Counter* second = Counter::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->initializations, 1);
    EXPECT_EQ(first->GetGameObject()->Name(), "Counter");
    EXPECT_EQ(first->GetGameObject()->GetScene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneSingletonTest, AnInstanceInTheSceneIsFoundRatherThanMade) {
    auto* placed = GameObject::Create("Placed")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), placed);
    // A count of one shows that the lookup added no second object.
    EXPECT_EQ(World::Get().ObjectCount(), 1u);
}

TEST_F(SceneSingletonTest, TheTemplateUnderSingletonsIsUsedWhenThereIsOne) {
    // The key is the "Singletons/" folder followed by the type name. The value 7 and the name
    // "FromTemplate" could not come from a freshly made component, whose field starts at 0.
    Resources::RegisterPrefab("Singletons/Templated", [](Transform* parent) {
        auto* go = GameObject::Create("FromTemplate", parent);
        go->AddComponent<Templated>()->fromTemplate = 7;
        return go;
    });
    Templated* made = Templated::Instance();
    EXPECT_EQ(made->fromTemplate, 7);
    EXPECT_EQ(made->GetGameObject()->Name(), "FromTemplate");
}

TEST_F(SceneSingletonTest, ASecondCopyWakingLaterDestroysItsOwnObject) {
    Counter* first = Counter::Instance();
    auto* copyObject = GameObject::Create("Copy");
    Weak<GameObject> copy(copyObject);
    // The copy destroys its object while AddComponent is still running, so the call returns null.
    // From here on copyObject dangles, which is why the check goes through the weak handle made
    // beforehand.
    EXPECT_EQ(copyObject->AddComponent<Counter>(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Counter::Instance(), first);
}

TEST_F(SceneSingletonTest, ASingletonFoundBeforeItWakesKeepsItsObject) {
    Counter* seen = nullptr;
    SceneManager::RegisterScene("WithSingleton", [&](Scene&) {
        GameObject::Create("Placed")->AddComponent<Counter>();
        // Objects of a scene being built wake once it is complete, so this finds one not yet awake.
        seen = Counter::Instance();
    });
    SceneManager::LoadScene("WithSingleton", LoadSceneMode::Additive);
    // The frames let the scene finish and the singleton wake. It must not take itself for a second
    // copy just because Instance() returned it earlier.
    Step(2);
    ASSERT_NE(seen, nullptr);
    Weak<Counter> handle(seen);
    EXPECT_TRUE(handle);
    EXPECT_EQ(Counter::Instance(), seen);
    EXPECT_EQ(seen->GetGameObject()->GetScene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneSingletonTest, ADestroyedInstanceCountsAsNone) {
    Counter* first = Counter::Instance();
    first->value = 3;
    GameObject::DestroyImmediate(first->GetGameObject());
    Counter* next = Counter::Instance();
    ASSERT_NE(next, nullptr);
    // The value 3 is gone, so this is a new component, and a count of 1 shows that its setup ran
    // once.
    EXPECT_EQ(next->value, 0);
    EXPECT_EQ(next->initializations, 1);
}

}  // namespace
