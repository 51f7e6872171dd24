#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/pools/BasicPoolableObject.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/ObjectPoolManager.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

/// Counts what the pool does to it.
class Spark : public PoolableObject {
public:
    int spawns = 0;
    int despawns = 0;
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
};

class Other : public BasicPoolableObject {};

Prefab SparkTemplate() {
    return {"Particles/Spark", [](Transform* parent) {
                auto* go = GameObject::Create("Spark", parent);
                go->AddComponent<Spark>();
                return go;
            }};
}

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = GameObject::Create("Pool");
    }
    static std::vector<Spark*> Children(GameObject* go) {
        std::vector<Spark*> out;
        for (Transform* t : go->GetTransform()->Children())
            out.push_back(t->GetGameObject()->GetComponent<Spark>());
        return out;
    }
    GameObject* holder = nullptr;
};

TEST_F(ObjectPoolTest, APreloadedPoolHandsOutItsElementsThenMakesMore) {
    ObjectPool pool(SparkTemplate(), 3, holder);
    EXPECT_EQ(pool.IdleCount(), 3u);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 3);

    std::vector<Spark*> taken;
    for (int i = 0; i < 4; ++i)
        taken.push_back(pool.GetElement<Spark>());
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 4);
    for (Spark* s : taken)
        EXPECT_EQ(s->spawns, 1);

    auto* elsewhere = GameObject::Create("Elsewhere");
    for (Spark* s : taken) {
        s->GetTransform()->SetParent(elsewhere->GetTransform());
        s->GetTransform()->SetLocalPosition({5, 5, 5});
        s->Despawn();
    }
    EXPECT_EQ(pool.IdleCount(), 4u);
    for (Spark* s : Children(holder)) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->GetGameObject()->ActiveSelf());
        EXPECT_EQ(s->GetTransform()->LocalPosition(), Vector3::Zero());
        EXPECT_EQ(s->despawns, 1);
    }
    EXPECT_EQ(Children(holder).size(), 4u);
}

TEST_F(ObjectPoolTest, TheStackHandsBackTheLastRestoredElementFirst) {
    ObjectPool pool(SparkTemplate(), 0, holder);
    Spark* a = pool.GetElement<Spark>();
    Spark* b = pool.GetElement<Spark>();
    a->Despawn();
    b->Despawn();
    EXPECT_EQ(pool.GetElement(), b);
    EXPECT_EQ(pool.GetElement(), a);
}

TEST_F(ObjectPoolTest, AnIdleElementDestroyedMeanwhileIsSkippedAndReplaced) {
    ObjectPool pool(SparkTemplate(), 1, holder);
    Weak<GameObject> idle(holder->GetTransform()->GetChild(0)->GetGameObject());
    GameObject::DestroyImmediate(idle.Get());
    Spark* fresh = pool.GetElement<Spark>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->spawns, 1);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(ObjectPoolTest, RestoringADestroyedElementOrIntoADestroyedPoolObjectIsIgnored) {
    ObjectPool pool(SparkTemplate(), 0, holder);
    Spark* element = pool.GetElement<Spark>();
    element->GetTransform()->SetParent(nullptr);
    GameObject::DestroyImmediate(holder);
    element->Despawn();
    EXPECT_EQ(element->despawns, 0);
    EXPECT_TRUE(element->GetGameObject()->ActiveSelf());
    pool.RestoreElement(nullptr);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(ObjectPoolTest, DespawningTwiceKeepsTheElementInTheStackOnce) {
    ObjectPool pool(SparkTemplate(), 0, holder);
    Spark* element = pool.GetElement<Spark>();
    element->Despawn();
    element->Despawn();
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(element->despawns, 1);
    EXPECT_EQ(pool.GetElement(), element);
    EXPECT_NE(pool.GetElement(), element);
}

TEST_F(ObjectPoolTest, AnElementOfAnotherTypeIsAnInvalidCast) {
    ObjectPool pool(SparkTemplate(), 1, holder);
    EXPECT_THROW(pool.GetElement<Other>(), InvalidCastException);
}

TEST_F(ObjectPoolTest, ANegativePreloadSizeIsAnArgumentError) {
    EXPECT_THROW(ObjectPool(SparkTemplate(), -1, holder), ArgumentOutOfRangeException);
}

TEST_F(ObjectPoolTest, AnObjectNoPoolMadeHasNowhereToGo) {
    auto* loose = GameObject::Create("Loose")->AddComponent<Spark>();
    EXPECT_THROW(loose->Despawn(), NullReferenceException);
}

TEST_F(ObjectPoolTest, ElementsThatOutliveTheirPoolAreNotTakenBack) {
    Spark* element = nullptr;
    {
        ObjectPool pool(SparkTemplate(), 0, holder);
        element = pool.GetElement<Spark>();
    }
    EXPECT_EQ(element->Pool(), nullptr);
    element->Despawn();
    EXPECT_EQ(element->despawns, 0);
}

TEST_F(ObjectPoolTest, ElementsKeepTheActiveStateTheirTemplateGives) {
    Prefab inactive{"Particles/Hidden", [](Transform* parent) {
                        auto* go = GameObject::Create("Hidden", parent);
                        go->AddComponent<Spark>();
                        go->SetActive(false);
                        return go;
                    }};
    ObjectPool pool(inactive, 0, holder);
    EXPECT_FALSE(pool.GetElement()->GetGameObject()->ActiveSelf());
    ObjectPool visible(SparkTemplate(), 0, holder);
    EXPECT_TRUE(visible.GetElement()->GetGameObject()->ActiveSelf());
}

class ObjectPoolManagerTest : public EngineTest {};

TEST_F(ObjectPoolManagerTest, TheManagerWakesOutOfViewAndSurvivesSceneLoads) {
    SceneManager::RegisterScene("Next", [](Scene&) {});
    auto* manager = ObjectPoolManager::Instance();
    EXPECT_EQ(manager->GetTransform()->Position(), Vector3(-999, 0, 0));
    Weak<ObjectPoolManager> handle(manager);
    SceneManager::LoadScene("Next");
    Step(2);
    EXPECT_TRUE(handle);
}

TEST_F(ObjectPoolManagerTest, PoolsAreNamedChildObjectsOfTheManager) {
    auto* manager = ObjectPoolManager::Instance();
    ObjectPool* pool = manager->CreatePool("Sparks", SparkTemplate(), 2);
    GameObject* poolObject = pool->Parent();
    EXPECT_EQ(poolObject->Name(), "Sparks");
    EXPECT_EQ(poolObject->GetTransform()->Parent(), manager->GetTransform());
    EXPECT_EQ(poolObject->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(manager->GetPool("Sparks"), pool);
}

TEST_F(ObjectPoolManagerTest, GetOrCreatePoolReturnsTheExistingPoolWhateverTemplateIsPassed) {
    auto* manager = ObjectPoolManager::Instance();
    ObjectPool* first = manager->GetOrCreatePool("Sparks", SparkTemplate(), 1);
    Prefab other{"Other", [](Transform* parent) {
                     auto* go = GameObject::Create("Other", parent);
                     go->AddComponent<Other>();
                     return go;
                 }};
    EXPECT_EQ(manager->GetOrCreatePool("Sparks", other, 5), first);
    EXPECT_EQ(first->IdleCount(), 1u);
    EXPECT_NE(dynamic_cast<Spark*>(first->GetElement()), nullptr);
}

TEST_F(ObjectPoolManagerTest, DuplicateAndUnknownNamesAreErrors) {
    auto* manager = ObjectPoolManager::Instance();
    manager->CreatePool("Sparks", SparkTemplate(), 0);
    const int children = manager->GetTransform()->ChildCount();
    EXPECT_THROW(manager->CreatePool("Sparks", SparkTemplate(), 3), ArgumentException);
    EXPECT_EQ(manager->GetTransform()->ChildCount(), children);
    EXPECT_THROW(manager->GetPool("Missing"), KeyNotFoundException);
}

}  // namespace
