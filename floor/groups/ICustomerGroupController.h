#pragma once

#include "foundation/core/IDisposable.h"

/// The world presentation of one customer group.
class ICustomerGroupController : public IDisposable {
public:
    /// Disposes the controller and destroys the group's view with its customers.
    virtual void Destroy() = 0;
};
