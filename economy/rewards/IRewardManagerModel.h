#pragma once

#include <vector>

#include "economy/wallets/ICurrencyWallet.h"
#include "engine/core/Event.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"

/// Pays out rewards into the wallets and the energy.
class IRewardManagerModel {
public:
    virtual ~IRewardManagerModel() = default;
    /// Raised after each reward, also one that held nothing.
    virtual Engine::Event<>& OnRewardGranted() = 0;
    /// Raised once after every reward of a list was granted.
    virtual Engine::Event<>& OnRewardsGranted() = 0;
    /// Earns the currency part (source `Shop`, counters fly icons from `earnPosition`), or else restores
    /// the energy part; then raises OnRewardGranted.
    virtual void GrantReward(const GenericRewardSettings& reward,
                             SourcePosition earnPosition = std::nullopt) = 0;
    /// Grants each reward in order, then raises OnRewardsGranted; an error stops the list and propagates.
    virtual void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                              SourcePosition earnPosition = std::nullopt) = 0;
};
