#pragma once

#include "foundation/core/IDisposable.h"

/// Shows the kitchen's ticket board.
class IOrderQueueController : public IDisposable {
public:
    /// Hands the board's places and rotation to the queue; call it before any ticket is added.
    virtual void Initialize() = 0;
};
