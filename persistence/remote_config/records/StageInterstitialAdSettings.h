#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include "foundation/json/JsonRecord.h"

/// Whether the stage interstitial is shown at stage start or at stage end.
enum class InterstitialAdPlacementType : std::int32_t { StageBegin = 0, StageEnd = 1 };

/// Tuning of the interstitial ad around stages (remote key "stageInterstitialAdSettings").
class StageInterstitialAdSettings {
public:
    StageInterstitialAdSettings() = default;
    StageInterstitialAdSettings(bool enabled, int cooldown, int minimumStages,
                                InterstitialAdPlacementType placementType)
        : enabled(enabled), cooldown(cooldown), minimumStages(minimumStages), placementType(placementType) {}

    bool Enabled() const { return enabled; }
    /// Stages without an interstitial between two interstitials.
    int Cooldown() const { return cooldown; }
    /// The highest unlocked stage index must be at least this.
    int MinimumStages() const { return minimumStages; }
    InterstitialAdPlacementType PlacementType() const { return placementType; }

    VELMORA_JSON_RECORD_FIELDS(StageInterstitialAdSettings, VELMORA_JSON_FIELD_NAMED(enabled, "enabled"),
                               VELMORA_JSON_FIELD_NAMED(cooldown, "cooldown"),
                               VELMORA_JSON_FIELD_NAMED(minimumStages, "minimumStages"),
                               VELMORA_JSON_FIELD_NAMED(placementType, "placementType"))
    bool operator==(const StageInterstitialAdSettings& other) const {
        return std::tie(enabled, cooldown, minimumStages, placementType) ==
               std::tie(other.enabled, other.cooldown, other.minimumStages, other.placementType);
    }

private:
    bool enabled = false;
    int cooldown = 0;
    int minimumStages = 0;
    InterstitialAdPlacementType placementType = InterstitialAdPlacementType::StageBegin;
};

VELMORA_JSON_EXTERN(StageInterstitialAdSettings);
VELMORA_JSON_EXTERN(std::optional<StageInterstitialAdSettings>);
