#pragma once

#include "engine/resources/Resources.h"
#include "floor/customers/CustomerParticleView.h"
#include "floor/customers/ICustomerParticleViewFactory.h"
#include "foundation/pools/ObjectPool.h"

/// Puffs from the shared pool "CustomerParticleViewPool" over the manager view's puff template.
class CustomerParticleViewFactory final : public ICustomerParticleViewFactory {
public:
    static constexpr const char* POOL_NAME = "CustomerParticleViewPool";

    explicit CustomerParticleViewFactory(const Engine::Prefab& particleTemplate);
    CustomerParticleView& Create() override;

private:
    ObjectPool* customerParticleViewsPool;
};
