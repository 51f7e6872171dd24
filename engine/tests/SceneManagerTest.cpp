/*
 * Drives scene loading, activation and unloading through the engine's frame loop. The fixture
 * registers two scene builders; tests then start asynchronous operations, step frames until they
 * finish, and inspect the scene list, the active scene and the objects. Order matters: a builder
 * is registered before its scene is loaded, and the results of an asynchronous call are checked
 * after the frames that complete it. A small component records what it finds on waking and reports
 * its own destruction, which makes object lifetime visible to the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

/// Looks up its partner by name when it wakes, so it sees whether the whole scene existed by then.
class PartnerFinder : public Behaviour {
public:
    std::string partner;
    GameObject* found = nullptr;
    bool destroyed = false;
    // Optional and not owned. The bool must outlive the component, because OnDestroy writes
    // through the pointer at the moment the object dies.
    bool* destroyedFlag = nullptr;

protected:
    void Awake() override { found = GameObject::Find(partner); }
    void OnDestroy() override {
        if (destroyedFlag)
            *destroyedFlag = true;
    }
};

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Alpha", [](Scene&) {
            auto* a = GameObject::Create("AlphaRoot");
            // The partner name is assigned after AddComponent returns and the partner itself is
            // created later still, so an Awake run straight from AddComponent would have neither
            // the name nor the object.
            a->AddComponent<PartnerFinder>()->partner = "AlphaLater";
            GameObject::Create("AlphaLater");
        });
        SceneManager::RegisterScene("Beta", [](Scene&) { GameObject::Create("BetaRoot"); });
    }

    // Steps frames until the load is done, with 10 as the limit given to StepUntil. A load that
    // does not finish is recorded as a failure without ending the test, and the lookup result is
    // still returned, so a caller may receive null.
    static Scene* LoadAndWait(const std::string& name, LoadSceneMode mode) {
        auto op = SceneManager::LoadSceneAsync(name, mode);
        EXPECT_TRUE(Runtime::StepUntil([&] { return op->IsDone(); }, 10));
        return SceneManager::GetSceneByName(name);
    }
};

TEST_F(SceneManagerTest, ASingleLoadReplacesTheLoadedScenesAndBecomesActive) {
    bool destroyed = false;
    auto* old = GameObject::Create("Old");
    old->AddComponent<PartnerFinder>()->destroyedFlag = &destroyed;
    // The raw pointer cannot be examined once the object is gone; the weak handle turns false
    // instead.
    Weak<GameObject> oldHandle(old);

    Scene* alpha = LoadAndWait("Alpha", LoadSceneMode::Single);
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), alpha);
    EXPECT_EQ(SceneManager::GetSceneByName("Test"), nullptr);
    EXPECT_FALSE(oldHandle);
    EXPECT_TRUE(destroyed);
    // AlphaRoot and AlphaLater are both created without a parent, hence two roots.
    EXPECT_EQ(alpha->RootCount(), 2);
}

TEST_F(SceneManagerTest, ObjectsOfALoadedSceneWakeOnlyOnceTheWholeSceneExists) {
    LoadAndWait("Alpha", LoadSceneMode::Single);
    auto* root = GameObject::Find("AlphaRoot");
    ASSERT_NE(root, nullptr);
    // The left side was recorded during Awake and the right side is looked up now. They match when
    // AlphaLater already existed as AlphaRoot woke, although the builder creates it second.
    EXPECT_EQ(root->GetComponent<PartnerFinder>()->found, GameObject::Find("AlphaLater"));
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheActiveScene) {
    Scene* beta = LoadAndWait("Beta", LoadSceneMode::Additive);
    ASSERT_NE(beta, nullptr);
    // The inherited scene was active before the load and stays so; together with Beta it makes the
    // count of 2.
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(GameObject::Find("BetaRoot")->GetScene(), beta);
    EXPECT_TRUE(SceneManager::SetActiveScene(beta));
    // Create places new objects in the active scene, so changing that scene redirects later calls.
    EXPECT_EQ(GameObject::Create("New")->GetScene(), beta);
}

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    // Activation is held before the first frame runs. Five frames are more than the usual two, so
    // the flag is what keeps the load at 0.9, and the scene cannot yet be found by name.
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Beta"), nullptr);

    int completions = 0;
    // Subscribed while the operation is still pending; the counter would expose a completion that
    // is raised twice. One frame after permission is enough to finish.
    op->Completed().Add([&](AsyncOperation*) { ++completions; });
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(SceneManager::GetSceneByName("Beta"), nullptr);
}

TEST_F(SceneManagerTest, AHeldBackSceneActivatesThatManyFramesLaterAndOthersDoNotWait) {
    // The hold adds to the usual two frames: 2 + 3 = 5. The steps below run 2, 2 and 1 frames, so
    // Beta is still waiting after the fourth and done after the fifth, while Alpha, requested
    // later, is done after the second.
    SceneManager::HoldBack("Beta", 3);
    auto held = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    auto other = SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
    Step(2);
    EXPECT_TRUE(other->IsDone());
    EXPECT_FALSE(held->IsDone());
    Step(2);
    EXPECT_FALSE(held->IsDone()) << "still one frame to wait";
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    Step();
    EXPECT_TRUE(held->IsDone());
    EXPECT_NE(SceneManager::GetSceneByName("Beta"), nullptr);

    // Lifted, the next load takes its usual two frames.
    SceneManager::HoldBack("Beta", 0);
    // The first Beta is removed before it is loaded again, and the unload needs its own frame to
    // take effect.
    SceneManager::UnloadSceneAsync("Beta");
    Step();
    auto again = SceneManager::LoadSceneAsync("Beta", LoadSceneMode::Additive);
    Step(2);
    EXPECT_TRUE(again->IsDone());
}

TEST_F(SceneManagerTest, TheSceneLoadedEventCarriesTheSceneAndMode) {
    std::vector<std::pair<std::string, LoadSceneMode>> loaded;
    // Names are copied out because the Single load of Alpha removes Beta, so a stored Scene
    // pointer could be stale by the comparison.
    SceneManager::SceneLoaded().Add([&](Scene* s, LoadSceneMode m) { loaded.emplace_back(s->Name(), m); });
    LoadAndWait("Beta", LoadSceneMode::Additive);
    LoadAndWait("Alpha", LoadSceneMode::Single);
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, LoadSceneMode>>{{"Beta", LoadSceneMode::Additive},
                                                                          {"Alpha", LoadSceneMode::Single}}));
}

TEST_F(SceneManagerTest, UnloadingASceneDestroysItsObjects) {
    Scene* beta = LoadAndWait("Beta", LoadSceneMode::Additive);
    Weak<GameObject> root(beta->GetRootGameObjects().front());
    std::vector<std::string> unloaded;
    SceneManager::SceneUnloaded().Add([&](Scene* s) { unloaded.push_back(s->Name()); });

    auto op = SceneManager::UnloadSceneAsync("Beta");
    ASSERT_NE(op, nullptr);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(root);
    EXPECT_EQ(SceneManager::GetSceneByName("Beta"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Beta"}));
    // With no loaded scene of that name, the call returns null rather than an operation.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Beta"), nullptr);
}

TEST_F(SceneManagerTest, DontDestroyOnLoadKeepsAWholeHierarchyAcrossASingleLoad) {
    auto* kept = GameObject::Create("Kept");
    auto* child = GameObject::Create("KeptChild", kept->GetTransform());
    GameObject::DontDestroyOnLoad(child);  // moves the root it belongs to
    Weak<GameObject> keptHandle(kept), childHandle(child);

    LoadAndWait("Alpha", LoadSceneMode::Single);
    EXPECT_TRUE(keptHandle);
    EXPECT_TRUE(childHandle);
    // Both objects report the special scene, so the parent moved along although the call was given
    // the child.
    EXPECT_EQ(kept->GetScene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(child->GetScene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(GameObject::Find("KeptChild"), child);
}

TEST_F(SceneManagerTest, CreateSceneMakesAnEmptyLoadedSceneAtOnce) {
    Scene* reload = SceneManager::CreateScene("Reload");
    EXPECT_TRUE(reload->IsLoaded());
    EXPECT_EQ(reload->RootCount(), 0);
    EXPECT_EQ(SceneManager::GetSceneByName("Reload"), reload);
    // Scene names must be unique among loaded scenes; the second call throws instead of returning
    // the existing one.
    EXPECT_THROW(SceneManager::CreateScene("Reload"), InvalidOperationException);
}

TEST_F(SceneManagerTest, LoadingAnUnknownSceneIsAnArgumentError) {
    // The error comes out of the call itself, so no frame has to run before it is seen.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Single), ArgumentException);
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsWithASingleLoad) {
    Step(10);
    EXPECT_GT(Time::timeSinceLevelLoad(), 0.1f);
    LoadAndWait("Beta", LoadSceneMode::Single);
    // LoadAndWait steps frames too, yet the value is almost zero, so the clock restarts when the
    // scene is activated and not when the load is requested.
    EXPECT_LT(Time::timeSinceLevelLoad(), 0.001f);
}

}  // namespace
