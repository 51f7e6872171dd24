#include "foundation/pools/PoolableObject.h"

#include "engine/core/Exceptions.h"
#include "foundation/pools/ObjectPool.h"

void PoolableObject::Despawn() {
    if (pool == nullptr) {
        throw Engine::NullReferenceException("'" + ToString() +
                                             "' was not made by a pool and has none to return to.");
    }
    if (ObjectPool* owner = Pool())
        owner->RestoreElement(this);
}

void PoolableObject::OnCreate(ObjectPool& owner) {
    pool = &owner;
    poolLife = owner.Life();
}

ObjectPool* PoolableObject::Pool() const {
    return poolLife && !poolLife->destroyed ? pool : nullptr;
}
