#pragma once

#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "monetization/ads/placements/IDoubleRewardModel.h"
#include "monetization/ads/placements/StageCooldownAdModel.h"
#include "persistence/remote_config/interfaces/ads/IDoubleRewardSettings.h"

/// The double-coins offer: after a stage won with every star, an ad multiplies the coins the stage
/// credited; the extra coins go to the coin wallet.
class DoubleRewardModel final : public StageCooldownAdModel, public IDoubleRewardModel {
public:
    static constexpr const char* GRANTED_BUTTON_TERM = "Main/reward_increase_double_applied";
    static constexpr const char* GRANTED_DESCRIPTION_TERM = "Main/reward_applied";

    /// Everything given must outlive the model; `data` is the save's counter.
    DoubleRewardModel(IAdManager& adManager, AdCooldownData* data, const IDoubleRewardSettings& settings,
                      IStageManagerModel& stageManager, IAnalyticsManager& analyticsManager,
                      ISoftCurrencyWalletModel& softCurrencyWallet);

    Engine::Event<const std::string&>& OnRewardTextChanged() override { return rewardTextChanged; }
    Engine::Event<const std::string&>& OnDescriptionTermChanged() override { return descriptionTermChanged; }
    const std::string& RewardText() const override { return rewardText; }
    const std::string& DescriptionTerm() const override { return descriptionTerm; }
    int RewardMultiplier() const override;
    bool ResetAfterClosingGame() const override;
    void Reset() override;
    /// Another placement of the stage paid (a continue): no offer at the end of this stage.
    void OtherRewardGranted() override { SetIsButtonAvailable(false); }

protected:
    void CheckData() override;
    void StopStage() override;
    AdSource GetAdSource() const override { return AdSource::DoubleReward; }
    void GiveReward() override;
    void SendAnalytics() override;
    void UpdateRewardedStatus() override;
    void SendRefusedAnalytics() override;

private:
    void RefreshTexts();

    const IDoubleRewardSettings& settings;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    int lastEvaluatedProgress = 0;
    std::string rewardText;
    std::string descriptionTerm;
    Engine::Event<const std::string&> rewardTextChanged;
    Engine::Event<const std::string&> descriptionTermChanged;
};
