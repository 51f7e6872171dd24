#pragma once

#include "floor/groups/ICustomerGroupModel.h"
#include "floor/groups/ICustomerGroupUIView.h"
#include "foundation/core/IDisposable.h"

/// The heart of one waiting group.
class ICustomerUIController : public IDisposable {
public:
    virtual ICustomerGroupModel& Model() const = 0;
    virtual ICustomerGroupUIView& View() const = 0;
    /// Disposes the controller and destroys the heart; a second call does nothing.
    virtual void Destroy() = 0;
};
