#pragma once

#include <memory>

#include "engine/math/Vector.h"

class IChainedActionsTagModel;

/// Makes the marks of accepted waiter actions.
class IChainedActionsTagModelFactory {
public:
    virtual ~IChainedActionsTagModelFactory() = default;
    /// A new mark at `position`; its manager and the controller showing it share it.
    virtual std::shared_ptr<IChainedActionsTagModel> Create(Engine::Vector3 position) = 0;
};
