/*
 * Creates scene objects, ties them to a scene or a parent, and wakes components as they are
 * attached. The scene pointer and the scene's root list are kept in step here and in
 * Transform::SetParent: the list holds parentless objects, while children carry just the pointer.
 * While a scene is being built, attaching and activating in it run no hooks; the scene manager
 * wakes its objects afterwards. Destruction is handed to the World.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

// The transform goes in first, so it is components.front(), the slot CreateWith overwrites. It is
// flagged awoken and live directly, as it does not pass through Attach.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->owner = this;
    t->awoken = true;
    t->live = true;
    transform = t.get();
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Everything is marked before any component is freed, because the components vector is
    // destroyed only after this body ends.
    MarkDestroyed();
    for (auto& c : components)
        c->MarkDestroyed();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = World::Get().CreateObject(std::move(name));
    if (parent != nullptr) {
        go->transform->SetParent(parent, false);
    } else {
        // With no scene being built and none active, target stays null and the object belongs to
        // no scene.
        Scene* target = SceneManager::SceneBeingBuilt();
        if (target == nullptr)
            target = SceneManager::GetActiveScene();
        go->AddToScene(target);
    }
    return go;
}

void GameObject::AddToScene(Scene* target) {
    if (scene == target)
        return;
    if (scene != nullptr) {
        auto& roots = scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    scene = target;
    if (scene != nullptr && transform->Parent() == nullptr)
        scene->roots.push_back(this);
}

// Ownership moves into components before any hook runs, so GetComponent already finds the newcomer
// from its own Awake.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    components.push_back(std::move(component));
    transform->MarkLayoutChanged();
    World::Get().Register(c);
    // Objects of a scene under construction wake together once the whole scene exists.
    if (scene != nullptr && scene == SceneManager::SceneBeingBuilt())
        return;
    if (!ActiveInHierarchy())
        return;
    // Like every other hook, a throwing Awake or OnEnable is logged; either may also destroy the
    // component or this object at once, so nothing is touched after that.
    const auto life = c->Life();
    c->awoken = true;
    try {
        c->Awake();
    } catch (const std::exception& e) {
        Debug::LogException(e, c);
    }
    if (life->destroyed)
        return;
    // Awake may have disabled the component, deactivated the object or already made the component
    // live, so all of it is checked anew; live is set before OnEnable runs.
    if (c->enabled && !c->live && ActiveInHierarchy() && !c->destroying) {
        World::Get().SetLive(c, true);
        try {
            c->OnEnable();
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        }
    }
}

// One inactive ancestor is enough to make this false, but destroying is read on this object alone.
bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transform; t != nullptr; t = t->Parent()) {
        if (!t->GetGameObject()->activeSelf)
            return false;
    }
    return !destroying;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    const bool was = ActiveInHierarchy();
    activeSelf = value;
    transform->MarkLayoutChanged();
    const bool now = ActiveInHierarchy();
    // Under an inactive parent both values are false, so the flag changes but no activation is
    // propagated.
    if (was == now)
        return;
    if (scene != nullptr && scene == SceneManager::SceneBeingBuilt())
        return;
    World::Get().PropagateActivation(this, now);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr)
        return;
    Transform* root = object->transform;
    while (root->Parent() != nullptr)
        root = root->Parent();
    GameObject* rootObject = root->GetGameObject();
    // Every object below the root moves with it.
    std::vector<GameObject*> stack{rootObject};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Only the root is in a root list; the rest just need a new scene pointer.
        if (go == rootObject)
            go->AddToScene(SceneManager::DontDestroyOnLoadScene());
        else
            go->scene = SceneManager::DontDestroyOnLoadScene();
        for (Transform* child : go->transform->Children())
            stack.push_back(child->GetGameObject());
    }
}

void GameObject::Destroy(Object* object) {
    if (object == nullptr || object->IsDestroyed())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        go->pendingDestroy = true;
    World::Get().QueueDestroy(object);
}

void GameObject::DestroyImmediate(Object* object) {
    if (object == nullptr || object->IsDestroyed())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        World::Get().DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        World::Get().DestroyNow(c);
}

// Searches depth first, parents before children, with the kept-alive scene last. An inactive
// object hides its whole subtree.
GameObject* GameObject::Find(const std::string& name) {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::DontDestroyOnLoadScene());
    for (Scene* s : scenes) {
        for (GameObject* root : s->GetRootGameObjects()) {
            std::vector<GameObject*> stack{root};
            while (!stack.empty()) {
                GameObject* go = stack.back();
                stack.pop_back();
                if (!go->ActiveInHierarchy())
                    continue;
                if (go->Name() == name)
                    return go;
                auto& ch = go->transform->Children();
                // Pushed in reverse so the first child is popped first: a root A with children B
                // and C is visited A, B, C.
                for (auto it = ch.rbegin(); it != ch.rend(); ++it)
                    stack.push_back((*it)->GetGameObject());
            }
        }
    }
    return nullptr;
}

}  // namespace Engine
