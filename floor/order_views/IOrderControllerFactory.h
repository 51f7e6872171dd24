#pragma once

#include <memory>

#include "floor/order_views/IOrderController.h"

class IOrderModel;
class OrderView;

/// Makes the controller of one order's world view.
class IOrderControllerFactory {
public:
    virtual ~IOrderControllerFactory() = default;
    virtual std::unique_ptr<IOrderController> Create(IOrderModel& model, OrderView& view) = 0;
};
