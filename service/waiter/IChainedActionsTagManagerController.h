#pragma once

#include "foundation/core/IDisposable.h"

/// Shows the marks of the accepted waiter actions over their targets.
class IChainedActionsTagManagerController : public IDisposable {
public:
    /// Starts following the tag model.
    virtual void Initialize() = 0;
};
