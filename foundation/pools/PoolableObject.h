#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "foundation/pools/IPoolableObject.h"

/// A scene component that a pool makes and reuses; subclasses say what spawning and despawning do.
class PoolableObject : public Engine::Behaviour, public IPoolableObject {
public:
    /// Back to the pool that made this object; one that no pool made is a NullReferenceException. A
    /// pool that no longer exists takes nothing back.
    void Despawn() override;
    /// Remembers the pool.
    void OnCreate(ObjectPool& pool) override;
    void OnSpawn() override = 0;
    void OnDespawn() override = 0;

    /// The pool that made this object, or null (none, or gone).
    ObjectPool* Pool() const;

private:
    friend class ObjectPool;
    ObjectPool* pool = nullptr;
    bool idle = false;  // in its pool's stack
    std::shared_ptr<Engine::ObjectLife> poolLife;
};
