#pragma once

#include "foundation/core/IDisposable.h"

class IAgentMover;

/// Moves the walking agents of one kind each frame.
class IAgentMoverUpdater : public IDisposable {
public:
    /// Queues the mover's addition for the next step.
    virtual void Add(IAgentMover& mover) = 0;
    /// Queues the mover's removal for the next step.
    virtual void Remove(IAgentMover& mover) = 0;
};
