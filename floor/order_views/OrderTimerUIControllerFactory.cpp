/*
 * Builds the controller of one order's timer, which subscribes to the order at once and belongs to
 * the caller.
 */
#include "floor/order_views/OrderTimerUIControllerFactory.h"

#include "floor/order_views/OrderTimerUIController.h"

std::unique_ptr<IOrderTimerUIController> OrderTimerUIControllerFactory::Create(IOrderModel& model,
                                                                               OrderTimerUIView& uiView) {
    return std::make_unique<OrderTimerUIController>(model, uiView);
}
