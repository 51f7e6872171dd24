#pragma once

#include "persistence/remote_config/records/StageInterstitialAdSettings.h"

/// Tuning of the interstitial ad around stages.
class IStageInterstitialAdSettings {
public:
    virtual ~IStageInterstitialAdSettings() = default;
    /// Whether the interstitial is shown at all.
    virtual bool Enabled() const = 0;
    /// Stages without an interstitial between two interstitials.
    virtual int Cooldown() const = 0;
    /// The highest unlocked stage index must be at least this.
    virtual int MinimumStages() const = 0;
    /// Whether it is shown at stage start or at stage end.
    virtual InterstitialAdPlacementType PlacementType() const = 0;
};
