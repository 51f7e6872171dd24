#pragma once

class ChainedActionsTagView;

/// Hands out tag views from their pool.
class IChainedActionsTagViewFactory {
public:
    virtual ~IChainedActionsTagViewFactory() = default;
    /// A view from the pool, switched on; it goes back with its Despawn.
    virtual ChainedActionsTagView* Create() = 0;
};
