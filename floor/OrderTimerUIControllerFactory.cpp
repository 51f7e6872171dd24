/*
 * Builds the controller that ties one order's model to its timer view; the caller owns it.
 */
#include "floor/OrderTimerUIControllerFactory.h"

#include "floor/OrderTimerUIController.h"

std::unique_ptr<IOrderTimerUIController> OrderTimerUIControllerFactory::Create(IOrderModel& model,
                                                                               OrderTimerUIView& uiView) {
    return std::make_unique<OrderTimerUIController>(model, uiView);
}
