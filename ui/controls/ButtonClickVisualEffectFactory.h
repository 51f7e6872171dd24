#pragma once

#include <memory>

#include "engine/core/Object.h"

class ButtonClickVisualEffect;
class ObjectPool;

/// Hands out the small effects played on clicked buttons, from one shared pool.
class ButtonClickVisualEffectFactory {
public:
    static constexpr const char* TEMPLATE_NAME = "ButtonClickVisualEffect";
    static constexpr const char* POOL_NAME = "ButtonClickVisualEffectPool";

    /// The shared factory, made on first use.
    static ButtonClickVisualEffectFactory& Instance();

    /// An effect from the pool named POOL_NAME (made on first request from the template
    /// TEMPLATE_NAME, without preloading). A missing template is an InvalidOperationException.
    ButtonClickVisualEffect* GetElement();

private:
    ObjectPool* Pool();
    ObjectPool* pool = nullptr;
    std::shared_ptr<Engine::ObjectLife> poolLife;
};
