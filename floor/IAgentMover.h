#pragma once

/// One walking agent.
class IAgentMover {
public:
    virtual ~IAgentMover() = default;
};
