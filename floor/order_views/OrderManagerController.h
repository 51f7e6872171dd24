#pragma once

#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "floor/order_views/IOrderController.h"
#include "floor/order_views/IOrderControllerFactory.h"
#include "floor/order_views/IOrderManagerController.h"
#include "floor/order_views/IOrderViewFactory.h"
#include "floor/order_views/OrderManagerView.h"

class IOrderManagerModel;

/// Makes a world view and its controller for each order the manager adds, and takes them back when
/// it removes the order.
class OrderManagerController final : public IOrderManagerController {
public:
    OrderManagerController(IOrderManagerModel& model, OrderManagerView& view,
                           std::unique_ptr<IOrderViewFactory> orderViewFactory,
                           std::unique_ptr<IOrderControllerFactory> orderControllerFactory);
    ~OrderManagerController() override;
    OrderManagerController(const OrderManagerController&) = delete;
    OrderManagerController& operator=(const OrderManagerController&) = delete;

    IOrderView* GetOrderView(const IOrderModel& order) const override;
    /// Stops listening and takes back every view still shown.
    void Dispose() override;

private:
    void HandleOrderAdded(IOrderModel& order);
    void HandleOrderRemoved(IOrderModel& order);
    /// Takes the view off the manager's list and destroys the controller.
    void Forget(IOrderController& controller);

    IOrderManagerModel& model;
    Engine::Weak<OrderManagerView> view;
    std::unique_ptr<IOrderViewFactory> orderViewFactory;
    std::unique_ptr<IOrderControllerFactory> orderControllerFactory;
    std::map<const IOrderModel*, std::unique_ptr<IOrderController>> orders;
    bool disposed = false;
};
