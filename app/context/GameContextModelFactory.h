#pragma once

#include "app/context/IGameContextModelFactory.h"

/// Makes GameContextModel instances; it has no state.
class GameContextModelFactory final : public IGameContextModelFactory {
public:
    std::unique_ptr<IGameContextModel> Create(GameContextModelDependencies dependencies) override;
};
