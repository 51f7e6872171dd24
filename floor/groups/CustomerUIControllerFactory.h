#pragma once

#include <memory>

#include "floor/groups/CustomerUIController.h"

/// Makes the heart controller of a waiting group.
struct CustomerUIControllerFactory {
    /// Anchored over the group view's UI pivot.
    static std::unique_ptr<ICustomerUIController> Create(ICustomerGroupModel& model, ICustomerGroupView& view,
                                                         ICustomerGroupUIView& uiView) {
        return std::make_unique<CustomerUIController>(model, view, uiView);
    }
};
