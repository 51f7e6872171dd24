#pragma once

#include <memory>

#include "economy/energy/IEnergyModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"

/// The one place that pays out payout records: a currency part is earned on its wallet with the source
/// `Shop`, an energy part restores energy. Shows nothing: callers show their own feedback.
class RewardManagerModel final : public IRewardManagerModel {
public:
    /// Both must outlive the model.
    RewardManagerModel(IWalletsProvider& wallets, IEnergyModel& energy) : wallets(wallets), energy(energy) {}
    Engine::Event<>& OnRewardGranted() override { return rewardGranted; }
    Engine::Event<>& OnRewardsGranted() override { return rewardsGranted; }
    void GrantReward(const GenericRewardSettings& reward,
                     std::optional<Engine::Vector3> earnPosition = std::nullopt) override;
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards) override {
        GrantRewards(rewards, std::nullopt);
    }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                      std::optional<Engine::Vector3> earnPosition) override;

private:
    IWalletsProvider& wallets;
    IEnergyModel& energy;
    Engine::Event<> rewardGranted;
    Engine::Event<> rewardsGranted;
};

struct RewardManagerModelFactory {
    static std::unique_ptr<IRewardManagerModel> Create(IWalletsProvider& wallets, IEnergyModel& energy) {
        return std::make_unique<RewardManagerModel>(wallets, energy);
    }
};
