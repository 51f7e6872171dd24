/*
 * Joins the order manager's model, world view and UI view in a new controller that the caller
 * owns.
 */
#include "floor/OrderManagerUIControllerFactory.h"

#include "floor/OrderManagerUIController.h"

std::unique_ptr<IOrderManagerUIController> OrderManagerUIControllerFactory::Create(
    IOrderManagerModel& model, OrderManagerView& view, OrderManagerUIView& uiView) {
    return std::make_unique<OrderManagerUIController>(model, view, uiView);
}
