#pragma once

#include "foundation/core/IDisposable.h"

class IChainedActionsTagManagerController : public IDisposable {
public:
    /// Starts following the tag model.
    virtual void Initialize() = 0;
};
