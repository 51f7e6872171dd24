/*
 * Builds an order's controller from its model and view plus the factory's own sfx.
 */
#include "floor/OrderControllerFactory.h"

#include "floor/OrderController.h"

std::unique_ptr<IOrderController> OrderControllerFactory::Create(IOrderModel& model, OrderView& view) {
    return std::make_unique<OrderController>(model, view, sfx);
}
