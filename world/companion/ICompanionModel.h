#pragma once

#include "engine/core/Event.h"

/// The narrator.
class ICompanionModel {
public:
    virtual ~ICompanionModel() = default;
    virtual void Dispose() = 0;
    /// Raised with true when the narrator shows and false when it hides.
    virtual Engine::Event<bool>& OnDisplayChanged() = 0;
};
