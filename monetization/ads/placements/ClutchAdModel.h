#pragma once

#include <optional>

#include "monetization/ads/placements/IClutchAdModel.h"
#include "monetization/ads/placements/StageCooldownAdModel.h"
#include "persistence/remote_config/interfaces/ads/IClutchAdSettings.h"

/// The continue offer: a stage that stops with no star (SecondChance) or with some but not all
/// (LastPush) may be continued with more customers for a rewarded ad; a paid continue keeps both kinds
/// away for their configured number of stages.
class ClutchAdModel final : public StageCooldownAdModel, public IClutchAdModel {
public:
    static constexpr const char* SECOND_CHANCE_DESCRIPTION_TERM = "Main/reward_second_chance";
    static constexpr const char* LAST_PUSH_DESCRIPTION_TERM = "Main/reward_last push";

    /// Everything given must outlive the model; the counters are the save's.
    ClutchAdModel(IAdManager& adManager, AdCooldownData* lastPushData, AdCooldownData* secondChanceData,
                  const IClutchAdSettings& settings, IStageManagerModel& stageManager,
                  IAnalyticsManager& analyticsManager);

    Engine::Event<const std::string&>& OnDescriptionTermChanged() override { return descriptionTermChanged; }
    int LastPushCooldown() const override { return lastPushData->Cooldown; }
    int SecondChanceCooldown() const override { return secondChanceData->Cooldown; }
    /// Negative values are ignored.
    void SetLastPushCooldown(int value);
    void SetSecondChanceCooldown(int value);
    bool ResetAfterClosingGame() const override;
    const std::string& DescriptionTerm() const override { return descriptionTerm; }
    ClutchAdType CurrentType() const override { return currentType; }

protected:
    void CheckData() override;
    void StopStage() override;
    AdSource GetAdSource() const override;
    void GiveReward() override;
    void SendAnalytics() override;
    void UpdateRewardedStatus() override;
    void SendRefusedAnalytics() override;
    void DecreaseCooldown() override;

private:
    void SetDescriptionTerm(const std::string& value);

    const IClutchAdSettings& settings;
    AdCooldownData* secondChanceData;
    AdCooldownData* lastPushData;
    ClutchAdType currentType = ClutchAdType::SecondChance;
    std::optional<ClutchAdIntervalSettings> lastInterval;
    std::string descriptionTerm;
    Engine::Event<const std::string&> descriptionTermChanged;
};
