#include "engine/scene/World.h"

#include <algorithm>
#include <new>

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

namespace {
using Entry = World::ComponentList::Entry;

// A handle list lent from a store of spare ones and given back, emptied, when the walk ends.
template <class T>
class ScratchList {
public:
    explicit ScratchList(std::vector<std::vector<T>>& spares) : spares(spares) {
        if (!spares.empty()) {
            list = std::move(spares.back());
            spares.pop_back();
        }
    }
    ~ScratchList() {
        list.clear();
        try {
            spares.push_back(std::move(list));
        } catch (const std::bad_alloc&) {
            // Only a spare is lost.
        }
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T> list;

private:
    std::vector<std::vector<T>>& spares;
};

bool Before(const Entry& e, std::uint64_t sequence) {
    return e.sequence < sequence;
}
}  // namespace

void World::ComponentList::Add(Component* c) {
    if (items.empty() || items.back().sequence < c->sequence) {
        items.push_back({c->sequence, c});
        return;
    }
    auto at = std::lower_bound(items.begin(), items.end(), c->sequence, Before);
    if (at != items.end() && at->sequence == c->sequence) {
        if (at->component == nullptr) {
            at->component = c;
            --holes;
        }
        return;
    }
    items.insert(at, {c->sequence, c});
}

void World::ComponentList::Remove(Component* c) {
    auto at = std::lower_bound(items.begin(), items.end(), c->sequence, Before);
    if (at == items.end() || at->component != c)
        return;
    at->component = nullptr;
    ++holes;
}

void World::ComponentList::CompactIfSparse(bool always) {
    // The passes walk the holes too; closing them costs one walk.
    if (holes == 0 || (!always && holes * 8 <= items.size()))
        return;
    std::erase_if(items, [](const Entry& e) { return e.component == nullptr; });
    holes = 0;
}

void World::Register(Component* component) {
    component->sequence = nextSequence++;
    registry.Add(component);
}

void World::Unregister(Component* component) {
    registry.Remove(component);
    unstarted.Remove(component);
    updaters.Remove(component);
    lateUpdaters.Remove(component);
}

void World::SetLive(Component* c, bool live) {
    c->live = live;
    if (c->sequence == 0)
        return;  // not registered (a transform)
    if (!live) {
        // One switched off before it started waits outside the list until it is switched on again.
        unstarted.Remove(c);
        updaters.Remove(c);
        lateUpdaters.Remove(c);
    } else if (!c->started) {
        unstarted.Add(c);
    } else {
        if (c->hasUpdate && c->wantsUpdates)
            updaters.Add(c);
        if (c->hasLateUpdate && c->wantsLateUpdates)
            lateUpdaters.Add(c);
    }
}

namespace {
// A started live component that has the hook is in the hook's list while it wants the hook called.
void FollowWish(World::ComponentList& list, Component* c, bool eligible, bool wanted) {
    if (!eligible)
        return;
    if (wanted)
        list.Add(c);
    else
        list.Remove(c);
}
}  // namespace

void World::SetWantsUpdates(Component* c) {
    FollowWish(updaters, c, c->sequence != 0 && c->live && c->started && c->hasUpdate, c->wantsUpdates);
}

void World::SetWantsLateUpdates(Component* c) {
    FollowWish(lateUpdaters, c, c->sequence != 0 && c->live && c->started && c->hasLateUpdate,
               c->wantsLateUpdates);
}

void World::QueueDestroy(Object* object) {
    pending.emplace_back(object);
}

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

namespace {
// Calls the hook for the components of the list registered before the pass began. A component the
// pass called already (moved on by one added before it) is not called again.
template <class Hook>
void RunHooks(std::vector<Entry>& items, std::uint64_t bound, Hook&& hook) {
    for (std::size_t i = 0; i < items.size() && items[i].sequence < bound; ++i) {
        if (Component* c = items[i].component)
            hook(c, i);
    }
}
}  // namespace

void World::RunUpdates() {
    // Components registered while this runs start next frame, as they would in the engine.
    const std::uint64_t bound = nextSequence;
    RunHooks(unstarted.items, bound, [this](Component* c, std::size_t) {
        if (!c->live || c->started)
            return;
        c->started = true;
        unstarted.Remove(c);
        if (c->hasUpdate && c->wantsUpdates)
            updaters.Add(c);
        if (c->hasLateUpdate && c->wantsLateUpdates)
            lateUpdaters.Add(c);
        Guarded(c, [c] { c->Start(); });
    });
    const std::uint64_t pass = ++passes;
    RunHooks(updaters.items, bound, [this, pass](Component* c, std::size_t i) {
        if (!c->live || !c->started || c->updatePass == pass)
            return;
        c->updatePass = pass;
        Guarded(c, [c] { c->Update(); });
        // The default hook ran: the component has none. (A destroyed one has left the list already.)
        if (i < updaters.items.size() && updaters.items[i].component == c && !c->hasUpdate)
            updaters.Remove(c);
    });
}

void World::RunLateUpdates() {
    const std::uint64_t bound = nextSequence;
    const std::uint64_t pass = ++passes;
    RunHooks(lateUpdaters.items, bound, [this, pass](Component* c, std::size_t i) {
        if (!c->live || !c->started || c->lateUpdatePass == pass)
            return;
        c->lateUpdatePass = pass;
        Guarded(c, [c] { c->LateUpdate(); });
        if (i < lateUpdaters.items.size() && lateUpdaters.items[i].component == c && !c->hasLateUpdate)
            lateUpdaters.Remove(c);
    });
}

void World::FlushDestroys() {
    // Destroys may queue further destroys (OnDestroy hooks); run until none are left.
    while (!pending.empty()) {
        auto batch = std::move(pending);
        pending.clear();
        for (auto& weak : batch) {
            Object* o = weak.Get();
            if (o == nullptr)
                continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyNow(c);
        }
    }
    Compact(false);
}

void World::Compact(bool always) {
    registry.CompactIfSparse(always);
    unstarted.CompactIfSparse(always);
    updaters.CompactIfSparse(always);
    lateUpdaters.CompactIfSparse(always);
}

void World::PropagateActivation(GameObject* object, bool active) {
    // Hooks may destroy components or the object itself at once, so walk snapshots of handles and
    // stop as soon as the object is gone.
    const auto objectLife = object->Life();
    ScratchList<Weak<Component>> handles(componentScratch);
    for (auto& owned : object->components)
        handles.list.emplace_back(owned.get());
    for (auto& handle : handles.list) {
        if (objectLife->destroyed)
            return;
        Component* c = handle.Get();
        if (c == nullptr || c->destroying)
            continue;
        if (active) {
            if (!object->ActiveInHierarchy())
                return;  // a hook switched it off again
            if (!c->awoken) {
                c->awoken = true;
                Guarded(c, [c] { c->Awake(); });
                if (!handle)
                    continue;
            }
            if (objectLife->destroyed)
                return;
            if (c->enabled && !c->live && !c->destroying && object->ActiveInHierarchy()) {
                SetLive(c, true);
                Guarded(c, [c] { c->OnEnable(); });
            }
        } else {
            if (c->live) {
                SetLive(c, false);
                Guarded(c, [c] { c->OnDisable(); });
                if (!handle)
                    continue;
            }
            c->OnDeactivatedInternal();
        }
    }
    if (objectLife->destroyed)
        return;
    const auto& kids = object->transform->children;
    ScratchList<Weak<Transform>> children(childScratch);
    children.list.assign(kids.begin(), kids.end());
    for (auto& child : children.list) {
        if (objectLife->destroyed)
            return;
        Transform* t = child.Get();
        if (t == nullptr)
            continue;
        GameObject* go = t->GetGameObject();
        if (go->activeSelf && !go->destroying)
            PropagateActivation(go, active);
    }
}

void World::DestroyNow(Component* component) {
    if (component == nullptr || component->destroying)
        return;
    GameObject* owner = component->owner;
    if (component == owner->transform) {
        Debug::LogError("Can't destroy a Transform; destroy its GameObject instead.", owner);
        return;
    }
    const auto life = component->Life();
    component->destroying = true;
    owner->transform->MarkLayoutChanged();
    if (component->live) {
        SetLive(component, false);
        Guarded(component, [component] { component->OnDisable(); });
        if (life->destroyed)
            return;  // the hook destroyed the whole object
    }
    component->OnDeactivatedInternal();
    if (component->awoken)
        Guarded(component, [component] { component->OnDestroy(); });
    if (life->destroyed)
        return;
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
    if (object == nullptr || object->destroying)
        return;
    const bool wasActive = object->ActiveInHierarchy();
    const auto life = object->Life();
    // Marked first, so a hook below cannot destroy or reactivate the object a second time.
    object->destroying = true;
    if (wasActive)
        PropagateActivation(object, false);
    if (life->destroyed)
        return;
    DestroyRecursive(object);
}

void World::DestroyRecursive(GameObject* object) {
    object->destroying = true;
    const auto& kids = object->transform->children;
    ScratchList<Weak<Transform>> children(childScratch);
    children.list.assign(kids.begin(), kids.end());
    for (auto& child : children.list) {
        Transform* t = child.Get();
        if (t != nullptr && !t->GetGameObject()->destroying)
            DestroyRecursive(t->GetGameObject());
    }
    for (auto& c : object->components)
        c->destroying = true;
    for (std::size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        c->destroying = true;
        c->OnDeactivatedInternal();
        if (c->awoken)
            Guarded(c, [c] { c->OnDestroy(); });
    }
    for (auto& c : object->components)
        Unregister(c.get());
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
            if (owned->transform->Parent() == nullptr)
                roots.push_back(owned.get());
        }
        for (GameObject* go : roots) {
            if (objects.count(go))
                DestroyNow(go);
        }
    }
    pending.clear();
    Compact(true);
}

}  // namespace Engine
