#pragma once

#include <vector>

#include "floor/navigation/IAgentMover.h"
#include "floor/navigation/IAgentMoverUpdater.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

/// Steps all its movers once a frame in one routine. Additions and removals are queued and applied at
/// the start of the next step, because movers add and remove themselves (and each other) while the
/// step runs.
class AgentMoverUpdater final : public IAgentMoverUpdater {
public:
    /// Starts the routine on `runner`; its first step runs at once.
    explicit AgentMoverUpdater(ICoroutineRunner& runner);
    ~AgentMoverUpdater() override;
    AgentMoverUpdater(const AgentMoverUpdater&) = delete;
    AgentMoverUpdater& operator=(const AgentMoverUpdater&) = delete;

    void Add(IAgentMover& mover) override;
    void Remove(IAgentMover& mover) override;
    /// Stops the routine and forgets the movers; later additions change nothing.
    void Dispose() override;

private:
    struct Operation {
        bool IsAdd;
        IAgentMover* Mover;
    };

    Engine::Routine MoveRoutine();
    void Step();

    // In the order they were added, so every run steps them alike.
    std::vector<IAgentMover*> activeMovers;
    std::vector<Operation> operations;
    UniqueCoroutine moveRoutine;
    bool disposed = false;
};
