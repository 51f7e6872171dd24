#pragma once

#include "foundation/pools/PoolableObject.h"

/// A pooled object that does nothing of its own when spawned or despawned.
class BasicPoolableObject : public PoolableObject {
public:
    void OnSpawn() override {}
    void OnDespawn() override {}
};
