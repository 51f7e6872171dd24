#pragma once

/// Makes the numbered tags of queued waiter actions.
class IChainedActionsTagModelFactory {
public:
    virtual ~IChainedActionsTagModelFactory() = default;
};
