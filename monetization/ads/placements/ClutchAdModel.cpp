/*
 * Decides, when a stage stops, whether a continue is offered and of which kind. StopStage picks
 * the kind from the stars, the goals and the two cooldown counters, and keeps it in currentType,
 * with the stage's interval in lastInterval. The ad source, reward, analytics and new cooldowns
 * are later read from those two fields, so StopStage has to come before ShowAd. The counters are
 * written straight into the AdCooldownData objects the model was given.
 */
#include "monetization/ads/placements/ClutchAdModel.h"

#include <algorithm>

#include "common/analytics/IAnalyticsManager.h"
#include "monetization/ads/placements/StageInterval.h"

ClutchAdModel::ClutchAdModel(IAdManager& adManager, AdCooldownData* lastPushData,
                             AdCooldownData* secondChanceData, const IClutchAdSettings& settings,
                             IStageManagerModel& stageManager, IAnalyticsManager& analyticsManager)
    : StageCooldownAdModel(adManager, analyticsManager, nullptr, stageManager),
      settings(settings),
      secondChanceData(secondChanceData),
      lastPushData(lastPushData) {}

void ClutchAdModel::SetLastPushCooldown(int value) {
    if (value >= 0)
        lastPushData->Cooldown = value;
}

void ClutchAdModel::SetSecondChanceCooldown(int value) {
    if (value >= 0)
        secondChanceData->Cooldown = value;
}

bool ClutchAdModel::ResetAfterClosingGame() const {
    auto general = settings.GeneralSettings();
    // Absent general settings count as false, so CheckData then keeps the saved counters.
    return general && general->ResetAfterClosingGame();
}

void ClutchAdModel::CheckData() {
    if (ResetAfterClosingGame()) {
        SetLastPushCooldown(0);
        SetSecondChanceCooldown(0);
    }
}

void ClutchAdModel::StopStage() {
    StageCooldownAdModel::StopStage();
    auto intervals = settings.DynamicSettings();
    auto interval = FindStageInterval(intervals.get(), stageManager.CurrentStageIndex());
    if (!interval || !interval->EnableFeature() || !IsAdAvailable()) {
        SetIsVisible(false);
        return;
    }
    const int stars = stageManager.GetObtainedStars();
    const IStageModel* stage = stageManager.CurrentStage();
    // Without a current stage goals is 0, which rules out LastPush, since no star count is both at
    // least 1 and below 0.
    const int goals = stage != nullptr ? static_cast<int>(stage->Goals().size()) : 0;
    // With 3 goals, 0 stars leads here, 1 or 2 stars to LastPush and 3 to no offer. Each kind
    // waits only for its own counter, so 0 stars with a SecondChance counter of 2 also ends in no
    // offer.
    if (stars == 0 && SecondChanceCooldown() <= 0) {
        SetIsVisible(true);
        lastInterval = interval;
        SetDescriptionTerm(SECOND_CHANCE_DESCRIPTION_TERM);
        currentType = ClutchAdType::SecondChance;
    } else if (stars >= 1 && stars < goals && LastPushCooldown() <= 0) {
        SetIsVisible(true);
        lastInterval = interval;
        SetDescriptionTerm(LAST_PUSH_DESCRIPTION_TERM);
        currentType = ClutchAdType::LastPush;
    } else {
        SetIsVisible(false);
        currentType = ClutchAdType::None;
        lastInterval.reset();
    }
}

AdSource ClutchAdModel::GetAdSource() const {
    switch (currentType) {
        case ClutchAdType::SecondChance:
            return AdSource::SecondChance;
        case ClutchAdType::LastPush:
            return AdSource::LastPush;
        case ClutchAdType::None:
            break;
    }
    return AdSource::Unknown;
}

void ClutchAdModel::GiveReward() {
    // Without a prepared kind the stage still continues, only with no further guests.
    float share = 0.0f;
    if (lastInterval && currentType == ClutchAdType::SecondChance)
        share = lastInterval->SecondChanceCustomers();
    else if (lastInterval && currentType == ClutchAdType::LastPush)
        share = lastInterval->LastPushCustomers();
    stageManager.ContinueStage(share);
}

void ClutchAdModel::SendAnalytics() {
    if (currentType == ClutchAdType::SecondChance)
        analyticsManager->SecondChance(stageManager.CurrentStageIndex());
    else if (currentType == ClutchAdType::LastPush)
        analyticsManager->LastPush(stageManager.CurrentStageIndex());
}

void ClutchAdModel::UpdateRewardedStatus() {
    StageCooldownAdModel::UpdateRewardedStatus();
    if (lastInterval) {
        // Both counters start over, whichever kind was paid for; a configured 2 is stored as 3, so
        // it takes three DecreaseCooldown steps to reach 0.
        SetLastPushCooldown(lastInterval->LastPushCooldown() + 1);
        SetSecondChanceCooldown(lastInterval->SecondChanceCooldown() + 1);
    }
    SetIsVisible(false);
}

void ClutchAdModel::SendRefusedAnalytics() {
    if (currentType == ClutchAdType::SecondChance)
        analyticsManager->SecondChanceRefused(stageManager.CurrentStageIndex());
    else if (currentType == ClutchAdType::LastPush)
        analyticsManager->LastPushRefused(stageManager.CurrentStageIndex());
}

void ClutchAdModel::DecreaseCooldown() {
    // Keeps the counters just set by a paid continue from being lowered until Reset clears the
    // flag.
    if (WasRewardGranted())
        return;
    SetLastPushCooldown(std::max(0, LastPushCooldown() - 1));
    SetSecondChanceCooldown(std::max(0, SecondChanceCooldown() - 1));
}

void ClutchAdModel::SetDescriptionTerm(const std::string& value) {
    // Stored first, so listeners get a reference to the member, the same text DescriptionTerm
    // returns.
    descriptionTerm = value;
    descriptionTermChanged.Invoke(descriptionTerm);
}
