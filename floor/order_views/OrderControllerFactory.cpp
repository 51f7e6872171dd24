/*
 * Builds an OrderController for an order and its view, giving each one the same sound effects.
 */
#include "floor/order_views/OrderControllerFactory.h"

#include "floor/order_views/OrderController.h"

std::unique_ptr<IOrderController> OrderControllerFactory::Create(IOrderModel& model, OrderView& view) {
    return std::make_unique<OrderController>(model, view, sfx);
}
