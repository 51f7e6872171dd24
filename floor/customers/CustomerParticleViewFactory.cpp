/*
 * Fetches the named pool once at construction and takes an element from it per Create; the puff
 * later returns itself by despawning.
 */
#include "floor/customers/CustomerParticleViewFactory.h"

#include "foundation/pools/ObjectPoolManager.h"

CustomerParticleViewFactory::CustomerParticleViewFactory(const Engine::Prefab& particleTemplate)
    : customerParticleViewsPool(
          ObjectPoolManager::Instance()->GetOrCreatePool(POOL_NAME, particleTemplate, 0)) {}

CustomerParticleView& CustomerParticleViewFactory::Create() {
    return *customerParticleViewsPool->GetElement<CustomerParticleView>();
}
