/*
 * Checks searches through object hierarchies and the test for template objects. Each search test
 * builds a small tree with more than one candidate, placed so that a different visiting order or a
 * looser match would return another object.
 */
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/extensions/SceneExtensions.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TransformExtensions.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

class Marker : public Behaviour {};
// No object carries this component, which makes it the probe for a search that finds nothing.
class Unused : public Behaviour {};

class TransformExtensionsTest : public EngineTest {
protected:
    static GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent->GetTransform());
    }
};

TEST_F(TransformExtensionsTest, FindChildRecursiveSearchesDepthFirstInPreOrder) {
    auto* root = GameObject::Create("Root");
    auto* first = Child(root, "First");
    auto* deep = Child(first, "Target");
    Child(root, "Target");
    // The deeper "Target" wins because the whole branch under "First" is searched before the next
    // child of the root. A level-by-level search would return the other one.
    EXPECT_EQ(TransformExtensions::FindChildRecursive("Target", *root->GetTransform()), deep->GetTransform());
}

TEST_F(TransformExtensionsTest, FindChildRecursiveExcludesTheParentAndMatchesNamesExactly) {
    // The starting object bears the searched name itself, and its grandchild differs only in case,
    // so neither may be returned.
    auto* root = GameObject::Create("Target");
    Child(Child(root, "A"), "target");
    EXPECT_EQ(TransformExtensions::FindChildRecursive("Target", *root->GetTransform()), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildRecursive("A", *root->GetTransform()),
              root->GetTransform()->GetChild(0));
}

TEST_F(TransformExtensionsTest, FindRootObjectOfTypeTakesRootsInOrderAndSkipsInactiveObjects) {
    auto* firstRoot = GameObject::Create("First");
    auto* hidden = Child(firstRoot, "Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    auto* secondRoot = GameObject::Create("Second");
    auto* expected = Child(secondRoot, "Inner")->AddComponent<Marker>();
    GameObject::Create("Third")->AddComponent<Marker>();
    // The marker under the first root is inactive and skipped. The second root's comes next
    // although it sits on a child, ahead of the one directly on the third root.
    EXPECT_EQ(SceneExtensions::FindRootObjectOfType<Marker>(*scene), expected);
    EXPECT_EQ(SceneExtensions::FindRootObjectOfType<Unused>(*scene), nullptr);
}

TEST_F(TransformExtensionsTest, OnlyObjectsOutsideEveryLoadedSceneAreTemplates) {
    auto* live = GameObject::Create("Live");
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(*live));
    // The reset tears down the world, so the live object must not be used after this line. An
    // object created now belongs to no scene.
    Runtime::Reset();  // no scene loaded any more
    auto* loose = GameObject::Create("Loose");
    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(*loose));
}

}  // namespace
