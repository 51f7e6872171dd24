#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

namespace Engine {

World& World::Get() {
    static World world;
    return world;
}

GameObject* World::CreateObject(std::string name) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    objects.emplace(raw, std::move(go));
    return raw;
}

void World::Register(Component* component) {
    componentIndex[component] = components.size();
    components.push_back(component);
}

void World::Unregister(Component* component) {
    auto it = componentIndex.find(component);
    if (it == componentIndex.end()) return;
    components[it->second] = nullptr;
    componentIndex.erase(it);
    ++holes;
}

void World::QueueDestroy(Object* object) { pending.emplace_back(object); }

namespace {
// Runs one hook, logging an exception instead of letting it end the frame.
template <class F>
void Guarded(Component* c, F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Debug::LogException(e, c);
    }
}
}  // namespace

void World::RunUpdates() {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i];
        if (c != nullptr && c->live && !c->started) {
            c->started = true;
            Guarded(c, [c] { c->Start(); });
        }
    }
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i];
        if (c != nullptr && c->live && c->started) Guarded(c, [c] { c->Update(); });
    }
}

void World::RunLateUpdates() {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i];
        if (c != nullptr && c->live && c->started) Guarded(c, [c] { c->LateUpdate(); });
    }
}

void World::FlushDestroys() {
    // Destroys may queue further destroys (OnDestroy hooks); run until none are left.
    while (!pending.empty()) {
        auto batch = std::move(pending);
        pending.clear();
        for (auto& weak : batch) {
            Object* o = weak.Get();
            if (o == nullptr) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyNow(c);
        }
    }
    if (holes > 64 && holes * 2 > components.size()) Compact();
}

void World::Compact() {
    std::vector<Component*> kept;
    kept.reserve(components.size() - holes);
    for (Component* c : components) {
        if (c != nullptr) kept.push_back(c);
    }
    components = std::move(kept);
    componentIndex.clear();
    for (std::size_t i = 0; i < components.size(); ++i) componentIndex[components[i]] = i;
    holes = 0;
}

void World::PropagateActivation(GameObject* object, bool active) {
    // Hooks may destroy components or the object itself at once, so walk snapshots of handles and
    // stop as soon as the object is gone.
    const auto objectLife = object->Life();
    std::vector<Weak<Component>> list;
    list.reserve(object->components.size());
    for (auto& owned : object->components) list.emplace_back(owned.get());
    for (auto& handle : list) {
        if (objectLife->destroyed) return;
        Component* c = handle.Get();
        if (c == nullptr || c->destroying) continue;
        if (active) {
            if (!object->ActiveInHierarchy()) return;  // a hook switched it off again
            if (!c->awoken) {
                c->awoken = true;
                Guarded(c, [c] { c->Awake(); });
                if (!handle) continue;
            }
            if (objectLife->destroyed) return;
            if (c->enabled && !c->live && !c->destroying && object->ActiveInHierarchy()) {
                c->live = true;
                Guarded(c, [c] { c->OnEnable(); });
            }
        } else {
            if (c->live) {
                c->live = false;
                Guarded(c, [c] { c->OnDisable(); });
                if (!handle) continue;
            }
            c->OnDeactivatedInternal();
        }
    }
    if (objectLife->destroyed) return;
    const auto& kids = object->transform->children;
    std::vector<Weak<Transform>> children(kids.begin(), kids.end());
    for (auto& child : children) {
        if (objectLife->destroyed) return;
        Transform* t = child.Get();
        if (t == nullptr) continue;
        GameObject* go = t->GetGameObject();
        if (go->activeSelf && !go->destroying) PropagateActivation(go, active);
    }
}

void World::DestroyNow(Component* component) {
    if (component == nullptr || component->destroying) return;
    GameObject* owner = component->owner;
    if (component == owner->transform) {
        Debug::LogError("Can't destroy a Transform; destroy its GameObject instead.", owner);
        return;
    }
    const auto life = component->Life();
    component->destroying = true;
    if (component->live) {
        component->live = false;
        Guarded(component, [component] { component->OnDisable(); });
        if (life->destroyed) return;  // the hook destroyed the whole object
    }
    component->OnDeactivatedInternal();
    if (component->awoken) Guarded(component, [component] { component->OnDestroy(); });
    if (life->destroyed) return;
    Unregister(component);
    auto& list = owner->components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            list.erase(it);
            break;
        }
    }
}

void World::DestroyNow(GameObject* object) {
    if (object == nullptr || object->destroying) return;
    const bool wasActive = object->ActiveInHierarchy();
    const auto life = object->Life();
    // Marked first, so a hook below cannot destroy or reactivate the object a second time.
    object->destroying = true;
    if (wasActive) PropagateActivation(object, false);
    if (life->destroyed) return;
    DestroyRecursive(object);
}

void World::DestroyRecursive(GameObject* object) {
    object->destroying = true;
    const auto& kids = object->transform->children;
    std::vector<Weak<Transform>> children(kids.begin(), kids.end());
    for (auto& child : children) {
        Transform* t = child.Get();
        if (t != nullptr && !t->GetGameObject()->destroying) DestroyRecursive(t->GetGameObject());
    }
    for (auto& c : object->components) c->destroying = true;
    for (std::size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        c->destroying = true;
        c->OnDeactivatedInternal();
        if (c->awoken) Guarded(c, [c] { c->OnDestroy(); });
    }
    for (auto& c : object->components) Unregister(c.get());
    object->transform->DetachFromParent();
    if (object->scene != nullptr) {
        auto& roots = object->scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
        object->scene = nullptr;
    }
    objects.erase(object);
}

void World::Clear() {
    pending.clear();
    // Destroy roots until none are left; hooks may create or destroy further objects.
    for (int guard = 0; guard < 16 && !objects.empty(); ++guard) {
        std::vector<GameObject*> roots;
        for (auto& [ptr, owned] : objects) {
            if (owned->transform->Parent() == nullptr) roots.push_back(owned.get());
        }
        for (GameObject* go : roots) {
            if (objects.count(go)) DestroyNow(go);
        }
    }
    pending.clear();
    Compact();
}

}  // namespace Engine
