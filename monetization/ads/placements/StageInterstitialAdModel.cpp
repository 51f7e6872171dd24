/*
 * Counts stage starts down to zero and then requests an interstitial at the configured stage begin
 * or end. Check tests the conditions, restarts the counter and calls the ad manager, in that
 * order. The availability and connection flags are read only at that moment, so changing them
 * triggers no show by itself.
 */
#include "monetization/ads/placements/StageInterstitialAdModel.h"

#include <algorithm>

#include "monetization/ads/placements/AdSource.h"

StageInterstitialAdModel::StageInterstitialAdModel(IAdManager& adManager, AdCooldownData* data,
                                                   IStageManagerModel& stageManager,
                                                   const IStageInterstitialAdSettings& settings)
    : adManager(adManager), data(data), stageManager(stageManager), settings(settings) {}

void StageInterstitialAdModel::SetCooldown(int value) {
    if (value >= 0)
        data->Cooldown = value;
}

void StageInterstitialAdModel::Initialize(bool isAdAvailable, bool hasInternetConnection) {
    this->isAdAvailable = isAdAvailable;
    this->hasInternetConnection = hasInternetConnection;
    if (!initialized) {
        initialized = true;
        stageManager.OnStageStarted().Add(this, &StageInterstitialAdModel::HandleStageStarted);
        stageManager.OnStageFinished().Add(this, &StageInterstitialAdModel::HandleStageFinished);
    }
    // A stored zero is refilled: with a configured cooldown of 2 the counter becomes 3 and reaches
    // zero at the third stage start.
    if (Cooldown() == 0)
        Restart();
}

void StageInterstitialAdModel::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    stageManager.OnStageStarted().Remove(this, &StageInterstitialAdModel::HandleStageStarted);
    stageManager.OnStageFinished().Remove(this, &StageInterstitialAdModel::HandleStageFinished);
}

void StageInterstitialAdModel::HandleStageStarted() {
    // Decreasing before the check lets the start that takes the counter from 1 to 0 show the ad
    // itself.
    SetCooldown(std::max(0, Cooldown() - 1));
    Check(InterstitialAdPlacementType::StageBegin);
}

void StageInterstitialAdModel::Check(InterstitialAdPlacementType placement) {
    if (!settings.Enabled())
        return;
    // With the counter at zero, another failed condition leaves it there, so the next matching
    // stage event tries again.
    if (Cooldown() > 0 || placement != settings.PlacementType() ||
        stageManager.HighestStage() < settings.MinimumStages() || !isAdAvailable || !hasInternetConnection)
        return;
    // The counter restarts even when the ad turns out not to be loaded: the ad manager refuses that
    // show itself, and the next interstitial waits its full cooldown.
    Restart();
    adManager.ShowAd(AdType::Interstitial, AdSourceName(AdSource::Interstitial));
}
