#pragma once

#include <memory>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/pools/PoolableObject.h"

/// A stack of reusable scene objects built from one template.
///
/// Idle elements are switched off, at local position zero under the pool's object; an element
/// handed out belongs to whoever took it until it despawns. The template builds an object that
/// carries a PoolableObject.
class ObjectPool {
public:
    /// Fills the pool with `preloadSize` new elements under `parent`; a negative size is an
    /// ArgumentOutOfRangeException.
    ObjectPool(Engine::Prefab objectTemplate, int preloadSize, Engine::GameObject* parent);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// An idle element (elements destroyed while idle are dropped), or a new one; spawned but not
    /// switched on.
    PoolableObject* GetElement();
    /// The same, as T; an element of another type is an InvalidCastException.
    template <class T>
    T* GetElement();
    /// Takes the element back: despawned, switched off, at local position zero under the pool's
    /// object. Ignored when the element or the pool's object no longer exists.
    void RestoreElement(PoolableObject* element);

    /// Idle elements in the stack, destroyed ones included until they are skipped.
    std::size_t IdleCount() const { return pool.size(); }
    /// The scene object that holds the idle elements, or null once destroyed.
    Engine::GameObject* Parent() const { return parent.Get(); }
    /// Tells elements that outlive the pool that it is gone.
    const std::shared_ptr<Engine::ObjectLife>& Life() const { return life; }

private:
    PoolableObject* CreateElement();

    Engine::Prefab objectTemplate;
    std::vector<Engine::Weak<PoolableObject>> pool;
    Engine::Weak<Engine::GameObject> parent;
    std::shared_ptr<Engine::ObjectLife> life = std::make_shared<Engine::ObjectLife>();
};

template <class T>
T* ObjectPool::GetElement() {
    PoolableObject* element = GetElement();
    auto* typed = dynamic_cast<T*>(element);
    if (typed == nullptr) {
        throw Engine::InvalidCastException("Unable to cast object of type '" + element->TypeName() +
                                           "' to the type asked.");
    }
    return typed;
}
