#pragma once

#include <memory>

#include "floor/order_views/IOrderTimerUIController.h"

class IOrderModel;
class OrderTimerUIView;

/// Makes the controller of one order's timer.
struct OrderTimerUIControllerFactory {
    static std::unique_ptr<IOrderTimerUIController> Create(IOrderModel& model, OrderTimerUIView& uiView);
};
