#pragma once

#include "common/stage/IStageManagerModel.h"
#include "monetization/ads/network/IAdManager.h"
#include "monetization/ads/placements/IStageInterstitialAdModel.h"
#include "persistence/records/RewardedAdManagerData.h"
#include "persistence/remote_config/interfaces/ads/IStageInterstitialAdSettings.h"

/// Shows an interstitial at the configured end of a stage once its counter of started stages has run
/// out, while the shared ad availability and the connection allow it. The counter restarts with every
/// show request; an ad the network has not loaded is refused by the ad manager itself.
class StageInterstitialAdModel final : public IStageInterstitialAdModel {
public:
    /// Everything given must outlive the model; `data` is the save's counter.
    StageInterstitialAdModel(IAdManager& adManager, AdCooldownData* data, IStageManagerModel& stageManager,
                             const IStageInterstitialAdSettings& settings);
    ~StageInterstitialAdModel() override { Dispose(); }
    StageInterstitialAdModel(const StageInterstitialAdModel&) = delete;
    StageInterstitialAdModel& operator=(const StageInterstitialAdModel&) = delete;

    int Cooldown() const override { return data->Cooldown; }
    /// Negative values are ignored.
    void SetCooldown(int value);
    bool IsAdAvailable() const override { return isAdAvailable; }
    void SetIsAdAvailable(bool value) override { isAdAvailable = value; }
    bool HasInternetConnection() const override { return hasInternetConnection; }
    void SetHasInternetConnection(bool value) override { hasInternetConnection = value; }
    void Initialize(bool isAdAvailable, bool hasInternetConnection) override;
    void Dispose() override;

private:
    void HandleStageStarted();
    void HandleStageFinished() { Check(InterstitialAdPlacementType::StageEnd); }
    void Check(InterstitialAdPlacementType placement);
    void Restart() { SetCooldown(settings.Cooldown() + 1); }

    IAdManager& adManager;
    AdCooldownData* data;
    IStageManagerModel& stageManager;
    const IStageInterstitialAdSettings& settings;
    bool isAdAvailable = false;
    bool hasInternetConnection = false;
    bool initialized = false;
};
