#pragma once

#include <memory>

#include "floor/IOrderTimerUIController.h"

class IOrderModel;
class OrderTimerUIView;

/// Makes the controller of one order's timer.
struct OrderTimerUIControllerFactory {
    static std::unique_ptr<IOrderTimerUIController> Create(IOrderModel& model, OrderTimerUIView& uiView);
};
