/*
 * Builds the screen controller and returns it behind its interface.
 */
#pragma once

#include <memory>

#include "floor/waiting_line/CustomerManagerUIController.h"

/// Builds the groups' screen presentation.
struct CustomerManagerUIControllerFactory {
    static std::unique_ptr<ICustomerManagerUIController> Create(
        ICustomerManagerModel& model, ICustomerManagerView& view, ICustomerManagerUIView& uiView,
        std::unique_ptr<ICustomerGroupUIViewFactory> customerGroupUIViewFactory) {
        // The model is kept by reference and used again in Dispose, so it must live until then;
        // the view factory's ownership moves into the controller.
        return std::make_unique<CustomerManagerUIController>(model, view, uiView,
                                                             std::move(customerGroupUIViewFactory));
    }
};
