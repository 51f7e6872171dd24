#pragma once

#include <cstdint>
#include <optional>
#include "foundation/json/JsonRecord.h"

/// Whether the stage interstitial is shown at stage start or at stage end.
enum class InterstitialAdPlacementType : std::int32_t { StageBegin = 0, StageEnd = 1 };

/// Tuning of the interstitial ad around stages (remote key "stageInterstitialAdSettings").
struct StageInterstitialAdSettings {
    bool Enabled = false;
    /// Stages without an interstitial between two interstitials.
    int Cooldown = 0;
    /// The highest unlocked stage index must be at least this.
    int MinimumStages = 0;
    InterstitialAdPlacementType PlacementType = InterstitialAdPlacementType::StageBegin;

    VELMORA_JSON_RECORD_FIELDS(StageInterstitialAdSettings, VELMORA_JSON_FIELD_NAMED(Enabled, "enabled"),
                               VELMORA_JSON_FIELD_NAMED(Cooldown, "cooldown"),
                               VELMORA_JSON_FIELD_NAMED(MinimumStages, "minimumStages"),
                               VELMORA_JSON_FIELD_NAMED(PlacementType, "placementType"))
    bool operator==(const StageInterstitialAdSettings&) const = default;
};

VELMORA_JSON_EXTERN(StageInterstitialAdSettings);
VELMORA_JSON_EXTERN(std::optional<StageInterstitialAdSettings>);
