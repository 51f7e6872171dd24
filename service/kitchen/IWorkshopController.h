#pragma once

#include "foundation/core/IDisposable.h"

class IWorkshopController : public IDisposable {
public:
    /// Initializes the ticket queue's controller.
    virtual void Initialize() = 0;
};
