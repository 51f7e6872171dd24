/*
 * Runs one endless coroutine that first replays the queued operations on the active list, then
 * moves the listed movers in order. Add and Remove touch only the queue, and Dispose ends the
 * coroutine and empties both lists.
 */
#include "floor/navigation/AgentMoverUpdater.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "foundation/routines/Yielder.h"

AgentMoverUpdater::AgentMoverUpdater(ICoroutineRunner& runner) : moveRoutine(&runner) {
    moveRoutine.Start(MoveRoutine());
}

AgentMoverUpdater::~AgentMoverUpdater() {
    Dispose();
}

void AgentMoverUpdater::Add(IAgentMover& mover) {
    if (!disposed)
        operations.push_back({true, &mover});
}

void AgentMoverUpdater::Remove(IAgentMover& mover) {
    if (!disposed)
        operations.push_back({false, &mover});
}

void AgentMoverUpdater::Dispose() {
    if (disposed)
        return;
    // Set before the teardown, so a Step still on the stack when a mover's arrival calls this
    // leaves its loop, and a second call returns early.
    disposed = true;
    moveRoutine.Dispose();
    activeMovers.clear();
    operations.clear();
}

Engine::Routine AgentMoverUpdater::MoveRoutine() {
    while (true) {
        Step();
        co_yield Yielder::Instant;
    }
}

void AgentMoverUpdater::Step() {
    for (const Operation& operation : operations) {
        // Replayed in call order, so the last request wins: Add, Remove, Add for an unlisted mover
        // leaves it listed once, at the end.
        auto found = std::find(activeMovers.begin(), activeMovers.end(), operation.Mover);
        if (operation.IsAdd && found == activeMovers.end())
            activeMovers.push_back(operation.Mover);
        else if (!operation.IsAdd && found != activeMovers.end())
            activeMovers.erase(found);
    }
    operations.clear();
    // Moves only queue operations, so the list stays as it is while it is walked, unless a mover's
    // arrival disposes the updater.
    for (std::size_t i = 0; i < activeMovers.size() && !disposed; ++i) {
        // An exception from one mover is caught per turn of the loop, so the movers after it still
        // get their step and the coroutine goes on.
        try {
            activeMovers[i]->Move();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }
}
