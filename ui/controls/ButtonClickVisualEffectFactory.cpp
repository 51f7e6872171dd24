#include "ui/controls/ButtonClickVisualEffectFactory.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "ui/controls/ButtonClickVisualEffect.h"

ButtonClickVisualEffectFactory& ButtonClickVisualEffectFactory::Instance() {
    static ButtonClickVisualEffectFactory instance;
    return instance;
}

ObjectPool* ButtonClickVisualEffectFactory::Pool() {
    // The pool lives with the pool manager; one that is gone (the manager was destroyed) is asked for
    // again rather than used.
    if (pool != nullptr && poolLife && !poolLife->destroyed)
        return pool;
    const Engine::Prefab* effectTemplate = Engine::Resources::LoadPrefab(TEMPLATE_NAME);
    if (effectTemplate == nullptr) {
        throw Engine::InvalidOperationException(std::string("The template '") + TEMPLATE_NAME +
                                                "' is not registered.");
    }
    pool = ObjectPoolManager::Instance()->GetOrCreatePool(POOL_NAME, *effectTemplate, 0);
    poolLife = pool->Life();
    return pool;
}

ButtonClickVisualEffect* ButtonClickVisualEffectFactory::GetElement() {
    return Pool()->GetElement<ButtonClickVisualEffect>();
}
