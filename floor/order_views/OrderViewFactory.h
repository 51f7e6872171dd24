#pragma once

#include <map>

#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "floor/order_views/IOrderViewFactory.h"

class ObjectPool;

/// Takes order views from the pool "OrderViewPool" and dish models from one pool per dish look, named
/// after the look; the pools are shared by name with every other user of those names.
class OrderViewFactory final : public IOrderViewFactory {
public:
    static constexpr const char* TEMPLATE_NAME = "OrderView";
    static constexpr const char* POOL_NAME = "OrderViewPool";

    /// Fetches or creates every pool, nothing made in advance. A look whose template is not
    /// registered, or the order view's, is an InvalidOperationException.
    explicit OrderViewFactory(const IOrderProductVisualDatabase& database);

    using IOrderViewFactory::Create;
    OrderView* Create(OrderProductVisualId id, Engine::Transform* parent) override;

private:
    const IOrderProductVisualDatabase& database;
    ObjectPool* orderViewsPool = nullptr;
    std::map<OrderProductVisualId, ObjectPool*> foodPools;
};
