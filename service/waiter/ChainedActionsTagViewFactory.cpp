/*
 * Hands out tag views from one named pool, looked up once at construction and kept as a plain
 * pointer that this class does not delete.
 */
#include "service/waiter/ChainedActionsTagViewFactory.h"

#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "service/waiter/ChainedActionsTagView.h"

ChainedActionsTagViewFactory::ChainedActionsTagViewFactory(const Engine::Prefab& tagTemplate)
    : chainedActionsTagViewsPool(ObjectPoolManager::Instance()->GetOrCreatePool(POOL_NAME, tagTemplate, 0)) {}

ChainedActionsTagView* ChainedActionsTagViewFactory::Create() {
    return chainedActionsTagViewsPool->GetElement<ChainedActionsTagView>();
}
