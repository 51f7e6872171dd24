/*
 * Relays a reward from one listed ad to the whole list and raises a flag that the next stage start
 * clears. Initialize and Dispose pair the subscriptions, and the initialized flag makes a repeated
 * call of either do nothing.
 */
#include "monetization/ads/placements/StageCooldownAdManagerModel.h"

StageCooldownAdManagerModel::StageCooldownAdManagerModel(std::vector<IStageCooldownAdModel*> stageCooldownAds,
                                                         IStageManagerModel& stageManager)
    : stageCooldownAds(std::move(stageCooldownAds)), stageManager(stageManager) {}

void StageCooldownAdManagerModel::Initialize() {
    if (initialized)
        return;
    initialized = true;
    stageManager.OnStageStarted().Add(this, &StageCooldownAdManagerModel::HandleStageStarted);
    for (IStageCooldownAdModel* ad : stageCooldownAds)
        ad->OnRewardGranted().Add(this, &StageCooldownAdManagerModel::HandleRewardGranted);
}

void StageCooldownAdManagerModel::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    stageManager.OnStageStarted().Remove(this, &StageCooldownAdManagerModel::HandleStageStarted);
    for (IStageCooldownAdModel* ad : stageCooldownAds)
        ad->OnRewardGranted().Remove(this, &StageCooldownAdManagerModel::HandleRewardGranted);
}

void StageCooldownAdManagerModel::HandleRewardGranted() {
    // The ad that paid is in this list too, so it also receives OtherRewardGranted for its own
    // reward.
    for (IStageCooldownAdModel* ad : stageCooldownAds)
        ad->OtherRewardGranted();
    wasAnyRewardGranted = true;
}
