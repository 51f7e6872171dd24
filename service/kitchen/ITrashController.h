#pragma once

#include "foundation/core/IDisposable.h"

/// Hands taps on the trash bin to the trash model.
class ITrashController : public IDisposable {
public:
    /// Gives the model the bin's position and starts listening to the bin's taps.
    virtual void Initialize() = 0;
};
