/*
 * Declares a factory without state, so separate Create calls share nothing between their models.
 */
#pragma once

#include "service/waiter/IChainedActionsTagModelFactory.h"

/// Makes plain tag models.
class ChainedActionsTagModelFactory final : public IChainedActionsTagModelFactory {
public:
    std::shared_ptr<IChainedActionsTagModel> Create(Engine::Vector3 position) override;
};
