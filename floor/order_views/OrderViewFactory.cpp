/*
 * Assembles an order view from two pooled pieces, a view and a dish model of the requested look.
 * The constructor resolves every pool up front, so an unregistered template fails there and not at
 * the first order. Create then only takes one element from each pool and joins them.
 */
#include "floor/order_views/OrderViewFactory.h"

#include <string>

#include "engine/resources/Resources.h"
#include "floor/order_views/OrderProductVisualIdNames.h"
#include "floor/order_views/OrderView.h"
#include "foundation/core/Exceptions.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/ObjectPoolManager.h"

namespace {

ObjectPool* FetchPool(const std::string& poolName, const std::string& templateName) {
    // Looked up even when the pool already exists, so a missing template throws in either case.
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(templateName);
    if (prefab == nullptr)
        throw Quorvane::InvalidOperationException("The template '" + templateName + "' of the pool '" +
                                                  poolName + "' is not registered.");
    return ObjectPoolManager::Instance()->GetOrCreatePool(poolName, *prefab, 0);
}

}  // namespace

OrderViewFactory::OrderViewFactory(const IOrderProductVisualDatabase& database) : database(database) {
    // The pool is named after the look, while its template name comes from the visual table.
    for (OrderProductVisualId id : OrderProductVisualIdNames::Values())
        foodPools[id] = FetchPool(OrderProductVisualIdNames::Name(id), database.GetById(id).templateName);
    orderViewsPool = FetchPool(POOL_NAME, TEMPLATE_NAME);
}

OrderView* OrderViewFactory::Create(OrderProductVisualId id, Engine::Transform* parent) {
    const auto food = foodPools.find(id);
    // Checked before anything is taken, so an unknown look throws without leaving a view outside
    // its pool.
    if (food == foodPools.end())
        throw Quorvane::KeyNotFoundException("No dish pool was made for visual id " +
                                             std::to_string(static_cast<int>(id)) + ".");
    auto* view = orderViewsPool->GetElement<OrderView>();
    view->SetProductView(food->second->GetElement<OrderProductView>());
    view->SetParent(parent);
    return view;
}
