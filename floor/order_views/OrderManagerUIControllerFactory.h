/*
 * Offers one entry point for making the timers' controller, so callers depend on its interface and
 * not on the concrete class.
 */
#pragma once

#include <memory>

#include "floor/order_views/IOrderManagerUIController.h"

class IOrderManagerModel;
class OrderManagerUIView;
class OrderManagerView;

/// Makes the controller of the orders' timers.
struct OrderManagerUIControllerFactory {
    // The controller keeps a plain reference to the model and unsubscribes from it when disposed,
    // so the model must outlive it.
    static std::unique_ptr<IOrderManagerUIController> Create(IOrderManagerModel& model,
                                                             OrderManagerView& view,
                                                             OrderManagerUIView& uiView);
};
