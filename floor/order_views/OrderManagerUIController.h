#pragma once

#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "floor/order_views/IOrderManagerUIController.h"
#include "floor/order_views/IOrderTimerUIController.h"
#include "floor/order_views/OrderManagerUIView.h"
#include "floor/order_views/OrderManagerView.h"

class IOrderManagerModel;
class IOrderModel;

/// Makes a timer over each order the manager adds, anchored at the order's world view, and destroys
/// it when the order is removed. The world views' controller must hear each addition first.
class OrderManagerUIController final : public IOrderManagerUIController {
public:
    OrderManagerUIController(IOrderManagerModel& model, OrderManagerView& view, OrderManagerUIView& uiView);
    ~OrderManagerUIController() override;
    OrderManagerUIController(const OrderManagerUIController&) = delete;
    OrderManagerUIController& operator=(const OrderManagerUIController&) = delete;

    /// The order's timer, or null.
    IOrderTimerUIView* GetOrderTimer(const IOrderModel& order) const override;
    /// Stops listening and destroys every timer still shown.
    void Dispose() override;

private:
    void HandleOrderAdded(IOrderModel& order);
    void HandleOrderRemoved(IOrderModel& order);

    IOrderManagerModel& model;
    Engine::Weak<OrderManagerView> view;
    Engine::Weak<OrderManagerUIView> uiView;
    std::map<const IOrderModel*, std::unique_ptr<IOrderTimerUIController>> orders;
    bool disposed = false;
};
