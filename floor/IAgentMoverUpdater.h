#pragma once

/// Moves the walking agents of one kind each frame.
class IAgentMoverUpdater {
public:
    virtual ~IAgentMoverUpdater() = default;
};
