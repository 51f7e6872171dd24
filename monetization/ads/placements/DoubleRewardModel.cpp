/*
 * Decides at the end of a stage whether the ad offer is shown, and pays it. StopStage stores the
 * stage's credited coins in lastEvaluatedProgress, and the texts, the payment and the analytics
 * all work from that number, so they agree with each other. Settings may be null at each read: the
 * multiplier then falls back to 1, and a missing interval hides the offer.
 */
#include "monetization/ads/placements/DoubleRewardModel.h"

#include "common/analytics/IAnalyticsManager.h"
#include "monetization/ads/placements/StageInterval.h"

DoubleRewardModel::DoubleRewardModel(IAdManager& adManager, AdCooldownData* data,
                                     const IDoubleRewardSettings& settings, IStageManagerModel& stageManager,
                                     IAnalyticsManager& analyticsManager,
                                     ISoftCurrencyWalletModel& softCurrencyWallet)
    : StageCooldownAdModel(adManager, analyticsManager, data, stageManager),
      settings(settings),
      softCurrencyWallet(softCurrencyWallet) {}

int DoubleRewardModel::RewardMultiplier() const {
    auto general = settings.GeneralSettings();
    return general ? general->RewardMultiplier() : 1;
}

bool DoubleRewardModel::ResetAfterClosingGame() const {
    auto general = settings.GeneralSettings();
    return general && general->ResetAfterClosingGame();
}

void DoubleRewardModel::CheckData() {
    if (ResetAfterClosingGame())
        SetCooldown(0);
}

void DoubleRewardModel::Reset() {
    StageCooldownAdModel::Reset();
    RefreshTexts();
}

void DoubleRewardModel::StopStage() {
    StageCooldownAdModel::StopStage();
    const IStageModel* stage = stageManager.CurrentStage();
    auto intervals = settings.DynamicSettings();
    // With no current stage, the last finished stage's id picks the interval.
    auto interval =
        FindStageInterval(intervals.get(), stage != nullptr ? stage->Id() : LastFinishedStageId());
    if (interval && interval->EnableFeature() && IsAdAvailable() && IsButtonAvailable()) {
        // The coins the stage credited, whatever its goal: for a money goal they are its goal progress.
        lastEvaluatedProgress = stageManager.CreditedStageCoins();
        // A stage short of a perfect score, or a cooldown above 0, hides the offer, though its
        // texts are still refreshed.
        SetIsVisible(stageManager.WasPerfectScore() && Cooldown() <= 0);
        RefreshTexts();
    } else {
        SetIsVisible(false);
    }
}

// The stage has already credited the base coins, so only the difference goes to the wallet. With
// 120 coins and a multiplier of 2, the stage manager is told 240 and the wallet earns 120; with a
// multiplier of 1 nothing is earned.
void DoubleRewardModel::GiveReward() {
    const int total = lastEvaluatedProgress * RewardMultiplier();
    stageManager.NotifyDoubleReward(total);
    const int extra = total - lastEvaluatedProgress;
    if (extra > 0)
        softCurrencyWallet.Earn(extra, CurrencyEarnSource::DoubleReward);
}

void DoubleRewardModel::SendAnalytics() {
    analyticsManager->DoubleCoins(stageManager.CurrentStageIndex(), lastEvaluatedProgress);
}

void DoubleRewardModel::UpdateRewardedStatus() {
    StageCooldownAdModel::UpdateRewardedStatus();
    RefreshTexts();
    auto intervals = settings.DynamicSettings();
    auto interval = FindStageInterval(intervals.get(), LastFinishedStageId());
    // One more than the configured count is stored: a setting of 3 gives a cooldown of 4.
    if (interval && interval->EnableFeature())
        SetCooldown(interval->Cooldown() + 1);
}

void DoubleRewardModel::SendRefusedAnalytics() {
    analyticsManager->DoubleCoinsRefused(stageManager.CurrentStageIndex(), lastEvaluatedProgress);
}

// Before the reward, 120 coins at a multiplier of 2 read as 120, an arrow and 240; afterwards just
// 240. WasRewardGranted picks the wording, so Reset and UpdateRewardedStatus call this after their
// base versions.
void DoubleRewardModel::RefreshTexts() {
    const int product = lastEvaluatedProgress * RewardMultiplier();
    if (!WasRewardGranted())
        rewardText = "<sprite name=\"Soft0\"> " + std::to_string(lastEvaluatedProgress) +
                     " <sprite name=\"Right_Arrow\"> <color=#29C622>" + std::to_string(product) + "</color>";
    else
        rewardText = "<sprite name=\"Soft0\"> " + std::to_string(product);
    rewardTextChanged.Invoke(rewardText);
    auto general = settings.GeneralSettings();
    descriptionTerm =
        WasRewardGranted() ? GRANTED_DESCRIPTION_TERM : (general ? general->Description() : std::string());
    descriptionTermChanged.Invoke(descriptionTerm);
    const std::string buttonTerm = WasRewardGranted() ? GRANTED_BUTTON_TERM : ORIGINAL_BUTTON_TERM;
    SetCurrentButtonTerm(buttonTerm);
    SetButtonLocalizationTerm(buttonTerm);
}
