#pragma once

#include "foundation/core/IDisposable.h"

class IAgentMover;

/// Moves the walking agents of one kind each frame, in one routine.
class IAgentMoverUpdater : public IDisposable {
public:
    /// Queues the mover's addition; it is stepped from the next update on.
    virtual void Add(IAgentMover& mover) = 0;
    /// Queues the mover's removal; it is no longer stepped from the next update on.
    virtual void Remove(IAgentMover& mover) = 0;
};
