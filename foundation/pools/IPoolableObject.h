#pragma once

class ObjectPool;

/// Something a pool makes once and hands out and takes back many times.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    /// Returns the object to the pool that made it.
    virtual void Despawn() = 0;
    /// Called once when the pool has made the object.
    virtual void OnCreate(ObjectPool& pool) = 0;
    /// Called each time the pool hands the object out.
    virtual void OnSpawn() = 0;
    /// Called each time the object goes back to the pool, before it is switched off.
    virtual void OnDespawn() = 0;
};
