#pragma once

#include <memory>

#include "engine/resources/Resources.h"
#include "foundation/pools/ObjectPool.h"
#include "service/combo/IComboParticlesFactory.h"

/// Beams and bursts of the combo meter from two named pools, which start empty and grow on demand.
class ComboParticlesFactory final : public IComboParticlesFactory {
public:
    static constexpr const char* STREAM_POOL_NAME = "ComboParticlePool";
    static constexpr const char* BURST_POOL_NAME = "ComboBurstPool";

    /// Takes the two pools from the pool manager, making them from the templates when they do not exist.
    ComboParticlesFactory(const Engine::Prefab& comboStream, const Engine::Prefab& comboBurst);

    ComboParticle* CreateStream(Engine::Transform* parent) override;
    ComboBurst* CreateBurst(Engine::Transform* parent) override;

private:
    /// A pool of the pool manager, asked for again once the manager that held it is gone.
    class NamedPool {
    public:
        NamedPool(const char* name, const Engine::Prefab& objectTemplate);
        ObjectPool* Get();

    private:
        const char* name;
        Engine::Prefab objectTemplate;
        ObjectPool* pool = nullptr;
        std::shared_ptr<Engine::ObjectLife> life;
    };

    NamedPool comboParticlePool;
    NamedPool comboBurstPool;
};
