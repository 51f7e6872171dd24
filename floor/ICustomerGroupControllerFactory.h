/*
 * Separates the making of a group's world controller from its users, who own the result through
 * the unique_ptr; the model and view are passed by reference.
 */
#pragma once

#include <memory>

#include "floor/ICustomerGroupController.h"
#include "floor/ICustomerGroupModel.h"
#include "floor/ICustomerGroupView.h"

/// Makes the world controller of a group.
class ICustomerGroupControllerFactory {
public:
    virtual ~ICustomerGroupControllerFactory() = default;
    virtual std::unique_ptr<ICustomerGroupController> Create(ICustomerGroupModel& model,
                                                             ICustomerGroupView& view) = 0;
};
