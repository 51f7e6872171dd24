#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Owner of every scene object and the per-frame lists of components. Engine-internal.
class World {
public:
    // Components in registration order. A removed one leaves a hole until the list is compacted at the
    // end of a frame, and one added in the middle shifts the ones after it, so a pass walks it by index
    // and skips what it already called.
    struct ComponentList {
        struct Entry {
            std::uint64_t sequence;
            Component* component;
        };
        std::vector<Entry> items;
        std::size_t holes = 0;
        /// Adds the component in its place; nothing when it is in the list already.
        void Add(Component* c);
        void Remove(Component* c);
        void CompactIfSparse(bool always);
    };

    static World& Get();

    GameObject* CreateObject(std::string name);
    void Register(Component* component);
    void Unregister(Component* component);
    /// Marks the component active and enabled or not, which decides the per-frame lists it is in.
    void SetLive(Component* component, bool live);
    /// The component switched its Update calls on or off.
    void SetWantsUpdates(Component* component);
    /// The component switched its LateUpdate calls on or off.
    void SetWantsLateUpdates(Component* component);
    void QueueDestroy(Object* object);

    /// Start for components that have not started, then Update for every active enabled one that has one.
    void RunUpdates();
    void RunLateUpdates();
    /// Carries out the destroys asked during the frame.
    void FlushDestroys();

    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    /// Activation changed in the hierarchy below object: runs Awake/OnEnable or OnDisable.
    void PropagateActivation(GameObject* object, bool active);

    /// Destroys every object (shutdown and tests).
    void Clear();
    std::size_t ObjectCount() const { return objects.size(); }

    template <class T>
    T* FindObjectOfType(bool includeInactive) const {
        for (const auto& [sequence, c] : registry.items) {
            if (c == nullptr || c->IsDestroyed())
                continue;
            if (!includeInactive && !c->GetGameObject()->ActiveInHierarchy())
                continue;
            if (auto* typed = CachedCast<T>(c))
                return typed;
        }
        return nullptr;
    }

private:
    void DestroyRecursive(GameObject* object);
    void Compact(bool always);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    // Every component; those active and enabled that have not started; the started ones active and
    // enabled that have an Update, and a LateUpdate.
    ComponentList registry;
    ComponentList unstarted;
    ComponentList updaters;
    ComponentList lateUpdaters;
    std::uint64_t nextSequence = 1;
    std::uint64_t passes = 0;
    std::vector<Weak<Object>> pending;
    // Handle lists of the activation and destroy walks, kept for reuse. A hook may activate or destroy
    // further objects, so walks nest: each level takes its own list.
    std::vector<std::vector<Weak<Component>>> componentScratch;
    std::vector<std::vector<Weak<Transform>>> childScratch;
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine
