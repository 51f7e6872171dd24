#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"

/// Pays out rewards into the wallets and the energy.
class IRewardManagerModel {
public:
    virtual ~IRewardManagerModel() = default;
    /// Raised after each reward, also one that paid nothing.
    virtual Engine::Event<>& OnRewardGranted() = 0;
    /// Raised once after a whole list.
    virtual Engine::Event<>& OnRewardsGranted() = 0;
    /// Earns a currency reward (source Shop), or else restores an energy reward.
    virtual void GrantReward(const GenericRewardSettings& reward,
                             std::optional<Engine::Vector3> earnPosition) = 0;
    /// Every reward in order, then OnRewardsGranted.
    virtual void GrantRewards(const std::vector<GenericRewardSettings>& rewards) = 0;
    virtual void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                              std::optional<Engine::Vector3> earnPosition) = 0;
};
