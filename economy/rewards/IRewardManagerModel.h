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
    /// Earns the currency part (source `Shop`, counters fly icons from `earnPosition`), or else restores
    /// the energy part; then raises OnRewardGranted.
    virtual void GrantReward(const GenericRewardSettings& reward,
                             std::optional<Engine::Vector3> earnPosition = std::nullopt) = 0;
    /// Every reward in order, then OnRewardsGranted; an error stops the list and propagates.
    virtual void GrantRewards(const std::vector<GenericRewardSettings>& rewards) = 0;
    virtual void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                              std::optional<Engine::Vector3> earnPosition) = 0;
};
