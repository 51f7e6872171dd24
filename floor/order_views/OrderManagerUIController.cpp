/*
 * Keeps one timer controller per order, keyed by the order's address, alongside the world views.
 * An addition takes the newest world view, creates a timer under the timers' container, ties it to
 * the order and anchors it at the view's pivot. Removal and Dispose take the entry out of the map
 * and then destroy its controller. Both parent views are held weakly, so an addition that comes
 * after either is gone makes no timer.
 */
#include "floor/order_views/OrderManagerUIController.h"

#include "floor/order_views/IOrderView.h"
#include "floor/order_views/OrderTimerUIControllerFactory.h"
#include "floor/order_views/OrderTimerUIView.h"
#include "floor/order_views/OrderTimerUIViewFactory.h"
#include "floor/orders/IOrderManagerModel.h"
#include "floor/orders/IOrderModel.h"

OrderManagerUIController::OrderManagerUIController(IOrderManagerModel& model, OrderManagerView& view,
                                                   OrderManagerUIView& uiView)
    : model(model), view(&view), uiView(&uiView) {
    model.OnOrderAdded().Add(this, &OrderManagerUIController::HandleOrderAdded);
    model.OnOrderRemoved().Add(this, &OrderManagerUIController::HandleOrderRemoved);
}

OrderManagerUIController::~OrderManagerUIController() {
    Dispose();
}

IOrderTimerUIView* OrderManagerUIController::GetOrderTimer(const IOrderModel& order) const {
    const auto found = orders.find(&order);
    return found != orders.end() ? found->second->UIView() : nullptr;
}

void OrderManagerUIController::HandleOrderAdded(IOrderModel& order) {
    OrderManagerView* worldViews = view.Get();
    OrderManagerUIView* timers = uiView.Get();
    // Calling back() on an empty list is undefined, so that case stops here too. The order then
    // has no entry, and GetOrderTimer returns null for it.
    if (worldViews == nullptr || timers == nullptr || worldViews->Orders().empty())
        return;
    // The world controller heard the same addition first, so the order's view is the last one added.
    IOrderView* worldView = worldViews->Orders().back();
    OrderTimerUIView* timer = OrderTimerUIViewFactory::Create(timers->OrderTimersUIContainer());
    auto controller = OrderTimerUIControllerFactory::Create(order, *timer);
    timer->SetAnchor(worldView->UIPivot());
    orders[&order] = std::move(controller);
}

void OrderManagerUIController::HandleOrderRemoved(IOrderModel& order) {
    const auto found = orders.find(&order);
    // An order that got no timer when it was added ends here.
    if (found == orders.end())
        return;
    // The entry leaves the map before Destroy runs, so GetOrderTimer cannot hand out a timer that
    // is being torn down.
    std::unique_ptr<IOrderTimerUIController> controller = std::move(found->second);
    orders.erase(found);
    controller->Destroy();
}

void OrderManagerUIController::Dispose() {
    if (disposed)
        return;
    // Set before the work, so the destructor's call after an explicit Dispose returns at once.
    disposed = true;
    model.OnOrderAdded().Remove(this, &OrderManagerUIController::HandleOrderAdded);
    model.OnOrderRemoved().Remove(this, &OrderManagerUIController::HandleOrderRemoved);
    auto remaining = std::move(orders);
    orders.clear();
    for (auto& [order, controller] : remaining)
        controller->Destroy();
}
