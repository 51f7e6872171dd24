/*
 * Falls back to the view's own transform when no container is set, and drops order views from a
 * list that does not own them.
 */
#include "floor/order_views/OrderManagerView.h"

#include <algorithm>

#include "engine/scene/Transform.h"

Engine::Transform* OrderManagerView::OrdersContainer() const {
    Engine::Transform* container = ordersContainer.Get();
    return container != nullptr ? container : GetTransform();
}

void OrderManagerView::RemoveOrder(IOrderView& view) {
    const auto found = std::find(orders.begin(), orders.end(), &view);
    // A view that is not listed is ignored; erasing one keeps the others in the order they were
    // added.
    if (found != orders.end())
        orders.erase(found);
}
