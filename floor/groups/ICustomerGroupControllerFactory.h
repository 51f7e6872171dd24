/*
 * Declares the abstract maker that joins a group's model and view under one controller.
 */
#pragma once

#include <memory>

#include "floor/groups/ICustomerGroupController.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/groups/ICustomerGroupView.h"

/// Makes the world controller of a group.
class ICustomerGroupControllerFactory {
public:
    virtual ~ICustomerGroupControllerFactory() = default;
    // The returned unique_ptr makes the caller the controller's owner.
    virtual std::unique_ptr<ICustomerGroupController> Create(ICustomerGroupModel& model,
                                                             ICustomerGroupView& view) = 0;
};
