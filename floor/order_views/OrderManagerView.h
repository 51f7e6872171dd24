#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "floor/order_views/IOrderManagerView.h"

/// The scene object under which every order's world view lives.
class OrderManagerView final : public Engine::Behaviour, public IOrderManagerView {
public:
    /// The parent of the order views; its own object while none is set.
    Engine::Transform* OrdersContainer() const override;
    void SetOrdersContainer(Engine::Transform* value) { ordersContainer = value; }
    const std::vector<IOrderView*>& Orders() const override { return orders; }
    void AddOrder(IOrderView& view) override { orders.push_back(&view); }
    void RemoveOrder(IOrderView& view) override;

private:
    Engine::Weak<Engine::Transform> ordersContainer;
    std::vector<IOrderView*> orders;
};
