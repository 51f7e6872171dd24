#include "foundation/pools/ObjectPoolManager.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

ObjectPool* ObjectPoolManager::GetOrCreatePool(const std::string& poolName,
                                               const Engine::Prefab& objectTemplate, int preloadSize) {
    auto it = pools.find(poolName);
    return it != pools.end() ? it->second.get() : CreatePool(poolName, objectTemplate, preloadSize);
}

ObjectPool* ObjectPoolManager::CreatePool(const std::string& poolName, const Engine::Prefab& objectTemplate,
                                          int preloadSize) {
    // Checked before anything is built, so a refused pool leaves no objects behind.
    if (pools.count(poolName) > 0) {
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + poolName);
    }
    Engine::GameObject* holder = Engine::GameObject::Create(poolName, GetTransform());
    auto pool = std::make_unique<ObjectPool>(objectTemplate, preloadSize, holder);
    ObjectPool* raw = pool.get();
    pools.emplace(poolName, std::move(pool));
    return raw;
}

ObjectPool* ObjectPoolManager::GetPool(const std::string& poolName) const {
    auto it = pools.find(poolName);
    if (it == pools.end()) {
        throw Engine::KeyNotFoundException("The given key '" + poolName +
                                           "' was not present in the dictionary.");
    }
    return it->second.get();
}

void ObjectPoolManager::Awake() {
    const auto life = Life();
    SceneSingleton::Awake();
    if (life->destroyed)
        return;  // a second copy: its object is gone
    GetTransform()->SetPosition(outOfBoundsPosition);
}
