#pragma once

#include <memory>

#include "app/context/GameContextModelDependencies.h"
#include "app/context/IGameContextModel.h"

/// Makes the map contexts of the session.
class IGameContextModelFactory {
public:
    virtual ~IGameContextModelFactory() = default;
    /// A new, not yet initialized context for the map of `data`. Every reference must outlive it.
    virtual std::unique_ptr<IGameContextModel> Create(GameContextModelDependencies dependencies) = 0;
};
