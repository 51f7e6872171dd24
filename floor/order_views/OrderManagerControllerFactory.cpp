/*
 * Assembles an OrderManagerController with the two factories it will own, one making views from
 * the dish table and one making controllers with the sound effects.
 */
#include "floor/order_views/OrderManagerControllerFactory.h"

#include "floor/order_views/OrderControllerFactory.h"
#include "floor/order_views/OrderManagerController.h"
#include "floor/order_views/OrderViewFactory.h"
#include "foundation/core/Exceptions.h"

std::unique_ptr<IOrderManagerController> OrderManagerControllerFactory::Create(
    IOrderManagerModel& model, OrderManagerView& view, ISoundEffectsModel& sfx,
    const IOrderProductVisualDatabase* productDatabase) {
    // The table comes in as a pointer but is passed on as a reference, so null must be caught
    // before the dereference.
    if (productDatabase == nullptr)
        throw Quorvane::InvalidOperationException("The dish visual table is missing.");
    return std::make_unique<OrderManagerController>(model, view,
                                                    std::make_unique<OrderViewFactory>(*productDatabase),
                                                    std::make_unique<OrderControllerFactory>(sfx));
}
