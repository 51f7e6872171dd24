/*
 * Builds the timers' controller over the given model and views and passes its ownership to the
 * caller.
 */
#include "floor/order_views/OrderManagerUIControllerFactory.h"

#include "floor/order_views/OrderManagerUIController.h"

std::unique_ptr<IOrderManagerUIController> OrderManagerUIControllerFactory::Create(
    IOrderManagerModel& model, OrderManagerView& view, OrderManagerUIView& uiView) {
    return std::make_unique<OrderManagerUIController>(model, view, uiView);
}
