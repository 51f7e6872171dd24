#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// Grade of a served group, best first.
enum class ServiceQuality : std::int32_t { Wonderful = 0, Great = 1, Good = 2, Ok = 3 };

/// One service grade: the lowest remaining-patience ratio that earns it and the reward factor it pays.
struct ThresholdSettings {
    ServiceQuality Quality = ServiceQuality::Wonderful;
    float Value = 0;
    float BonusMultiplier = 0;

    VELMORA_JSON_RECORD_FIELDS(ThresholdSettings, VELMORA_JSON_FIELD_NAMED(Quality, "satisfaction"),
                               VELMORA_JSON_FIELD_NAMED(Value, "threshold"),
                               VELMORA_JSON_FIELD_NAMED(BonusMultiplier, "bonusMultiplier"))
    bool operator==(const ThresholdSettings&) const = default;
};

/// Patience added for every dish handed over while more are awaited.
struct DishServeBonusSettings {
    /// Fraction of the full patience added per dish.
    float DishTimeBonus = 0;
    /// The bonus is applied only when true.
    bool SurplusEnabled = false;

    VELMORA_JSON_RECORD_FIELDS(DishServeBonusSettings,
                               VELMORA_JSON_FIELD_NAMED(DishTimeBonus, "serveDishTimeBonus"),
                               VELMORA_JSON_FIELD_NAMED(SurplusEnabled, "serveBonusSurplus"))
    bool operator==(const DishServeBonusSettings&) const = default;
};

/// Service grades and serve bonus (remote key "fastServiceSettings").
struct FastServiceSettings {
    /// The grades in the order they are consulted, best first.
    std::vector<ThresholdSettings> Thresholds;
    DishServeBonusSettings ServeBonus;
    /// The patience ratio above the best threshold that fills the heart's surplus band.
    float MaximumSurplusTime = 0;

    /// Each threshold's `Value`, in order.
    std::vector<float> GetThresholdsValues() const {
        std::vector<float> values;
        values.reserve(Thresholds.size());
        for (const ThresholdSettings& threshold : Thresholds)
            values.push_back(threshold.Value);
        return values;
    }

    VELMORA_JSON_RECORD_FIELDS(FastServiceSettings,
                               VELMORA_JSON_FIELD_NAMED(Thresholds, "thresholdBonusSettings"),
                               VELMORA_JSON_FIELD_NAMED(ServeBonus, "dishServeBonusSettings"),
                               VELMORA_JSON_FIELD_NAMED(MaximumSurplusTime, "maximumSurplusTime"))
    bool operator==(const FastServiceSettings&) const = default;
};

VELMORA_JSON_EXTERN(FastServiceSettings);
VELMORA_JSON_EXTERN(std::optional<FastServiceSettings>);
