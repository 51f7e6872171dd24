#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

/// Owner of every scene object and the per-frame lists of components. Engine-internal.
class World {
public:
    static World& Get();

    GameObject* CreateObject(std::string name);
    void Register(Component* component);
    void Unregister(Component* component);
    void QueueDestroy(Object* object);

    /// Start for components that have not started, then Update for every active enabled one.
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
        for (Component* c : components) {
            if (c == nullptr || c->IsDestroyed()) continue;
            if (!includeInactive && !c->GetGameObject()->ActiveInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(c)) return typed;
        }
        return nullptr;
    }

private:
    void DestroyRecursive(GameObject* object);
    void Compact();

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    std::unordered_map<const Component*, std::size_t> componentIndex;
    std::vector<Weak<Object>> pending;
    std::size_t holes = 0;
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine
