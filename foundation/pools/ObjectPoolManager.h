#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/resources/Resources.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/singletons/SceneSingleton.h"

/// The named pools of the process. Its object survives scene loads and sits far out of view, so
/// the idle elements below it are never seen.
class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
public:
    /// The pool of the name, or a new one (template and size are ignored when the pool exists).
    ObjectPool* GetOrCreatePool(const std::string& poolName, const Engine::Prefab& objectTemplate,
                                int preloadSize);
    /// A new pool on a new child object named `poolName`; a name already taken is an
    /// ArgumentException.
    ObjectPool* CreatePool(const std::string& poolName, const Engine::Prefab& objectTemplate,
                           int preloadSize);
    /// The pool of the name; an unknown name is a KeyNotFoundException.
    ObjectPool* GetPool(const std::string& poolName) const;

    /// Where the manager's object is put when it wakes.
    Engine::Vector3 OutOfBoundsPosition() const { return outOfBoundsPosition; }
    void SetOutOfBoundsPosition(const Engine::Vector3& value) { outOfBoundsPosition = value; }

protected:
    void Awake() override;

private:
    Engine::Vector3 outOfBoundsPosition{-999, 0, 0};
    std::map<std::string, std::unique_ptr<ObjectPool>> pools;
};
