#pragma once

/// Makes the tag views from the pool of the template.
class IChainedActionsTagViewFactory {
public:
    virtual ~IChainedActionsTagViewFactory() = default;
};
