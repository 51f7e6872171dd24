/*
 * Turns reward records into wallet earnings or restored energy and raises an event after each
 * reward and after each list.
 */
#include "economy/rewards/RewardManagerModel.h"

#include "economy/rewards/RewardValues.h"

void RewardManagerModel::GrantReward(const GenericRewardSettings& reward,
                                     std::optional<Engine::Vector3> earnPosition) {
    // Currency is tested first, so a reward holding both parts pays the currency alone.
    if (const auto& currency = reward.CurrencyReward())
        RewardValues::GetValue(*currency, wallets).Earn(CurrencyEarnSource::Shop, earnPosition);
    else if (const auto& energyReward = reward.EnergyReward())
        energy.Restore(energyReward->Amount());
    rewardGranted.Invoke();
}

void RewardManagerModel::GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                                      std::optional<Engine::Vector3> earnPosition) {
    for (const GenericRewardSettings& reward : rewards)
        GrantReward(reward, earnPosition);
    // An empty list raises this too.
    rewardsGranted.Invoke();
}
