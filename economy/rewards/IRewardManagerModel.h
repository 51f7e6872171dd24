#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"

/// Pays out rewards into the wallets and the energy.
class IRewardManagerModel {
public:
    virtual ~IRewardManagerModel() = default;
    /// With a currency part, earns its amount in that currency (the coin wallet of its map, or gems) with
    /// the earn source Shop; else with an energy part, restores that much energy.
    virtual void GrantReward(const GenericRewardSettings& reward,
                             std::optional<Engine::Vector3> earnPosition) = 0;
};
