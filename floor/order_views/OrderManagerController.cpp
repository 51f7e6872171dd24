/*
 * Keeps one controller per live order, keyed by the order's address, and keeps the manager view's
 * list in step with that map. An added order gets a view under the manager's container, a place in
 * the list and then a controller. Removal and Dispose both end in Forget, which takes the view off
 * the list before the controller destroys it.
 */
#include "floor/order_views/OrderManagerController.h"

#include "floor/order_views/OrderView.h"
#include "floor/orders/IOrderManagerModel.h"
#include "floor/orders/IOrderModel.h"

OrderManagerController::OrderManagerController(
    IOrderManagerModel& model, OrderManagerView& view, std::unique_ptr<IOrderViewFactory> orderViewFactory,
    std::unique_ptr<IOrderControllerFactory> orderControllerFactory)
    : model(model),
      view(&view),
      orderViewFactory(std::move(orderViewFactory)),
      orderControllerFactory(std::move(orderControllerFactory)) {
    model.OnOrderAdded().Add(this, &OrderManagerController::HandleOrderAdded);
    model.OnOrderRemoved().Add(this, &OrderManagerController::HandleOrderRemoved);
}

OrderManagerController::~OrderManagerController() {
    Dispose();
}

IOrderView* OrderManagerController::GetOrderView(const IOrderModel& order) const {
    const auto found = orders.find(&order);
    return found != orders.end() ? found->second->View() : nullptr;
}

void OrderManagerController::HandleOrderAdded(IOrderModel& order) {
    OrderManagerView* manager = view.Get();
    if (manager == nullptr)
        return;
    OrderView* orderView = orderViewFactory->Create(order.Product().VisualId(), manager->OrdersContainer());
    // Appended at the end, which OrderManagerUIController relies on: it takes the last listed view
    // as that of the order just added.
    manager->AddOrder(*orderView);
    orders[&order] = orderControllerFactory->Create(order, *orderView);
}

void OrderManagerController::HandleOrderRemoved(IOrderModel& order) {
    const auto found = orders.find(&order);
    if (found == orders.end())
        return;
    // Taken out of the map first, so GetOrderView no longer finds the order during the teardown.
    // The local pointer frees the controller on return.
    std::unique_ptr<IOrderController> controller = std::move(found->second);
    orders.erase(found);
    Forget(*controller);
}

void OrderManagerController::Forget(IOrderController& controller) {
    OrderManagerView* manager = view.Get();
    // The view is read before Destroy disposes it. If the manager view is gone there is no list to
    // update, but the controller must still be destroyed.
    if (IOrderView* orderView = controller.View(); orderView != nullptr && manager != nullptr)
        manager->RemoveOrder(*orderView);
    controller.Destroy();
}

void OrderManagerController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.OnOrderAdded().Remove(this, &OrderManagerController::HandleOrderAdded);
    model.OnOrderRemoved().Remove(this, &OrderManagerController::HandleOrderRemoved);
    // The loop walks a local map that no other method can change. A moved-from map is only
    // promised to be valid, not empty, hence the clear.
    auto remaining = std::move(orders);
    orders.clear();
    for (auto& [order, controller] : remaining) {
        Forget(*controller);
    }
}
