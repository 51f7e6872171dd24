#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"
#include "persistence/remote_config/interfaces/restaurant/IDishServeBonusSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IThresholdSettings.h"

/// Grade of a served group, best first.
enum class ServiceQuality : std::int32_t { Wonderful = 0, Great = 1, Good = 2, Ok = 3 };

/// The grade's name ("Wonderful" … "Ok"), as template names and error messages use it; a value outside
/// the grades gives its number.
std::string ToString(ServiceQuality quality);

/// One service grade: the lowest remaining-patience ratio that earns it and the reward factor it pays.
class ThresholdSettings : public IThresholdSettings {
public:
    ThresholdSettings() = default;
    ThresholdSettings(ServiceQuality quality, float value, float bonusMultiplier)
        : quality(quality), value(value), bonusMultiplier(bonusMultiplier) {}

    ServiceQuality Quality() const override { return quality; }
    float Value() const override { return value; }
    float BonusMultiplier() const override { return bonusMultiplier; }

    VELMORA_JSON_RECORD_FIELDS(ThresholdSettings, VELMORA_JSON_FIELD_NAMED(quality, "satisfaction"),
                               VELMORA_JSON_FIELD_NAMED(value, "threshold"),
                               VELMORA_JSON_FIELD_NAMED(bonusMultiplier, "bonusMultiplier"))
    bool operator==(const ThresholdSettings& other) const {
        return std::tie(quality, value, bonusMultiplier) ==
               std::tie(other.quality, other.value, other.bonusMultiplier);
    }

private:
    ServiceQuality quality = ServiceQuality::Wonderful;
    float value = 0;
    float bonusMultiplier = 0;
};

/// Patience added for every dish handed over while more are awaited.
class DishServeBonusSettings : public IDishServeBonusSettings {
public:
    DishServeBonusSettings() = default;
    DishServeBonusSettings(float dishTimeBonus, bool surplusEnabled)
        : dishTimeBonus(dishTimeBonus), surplusEnabled(surplusEnabled) {}

    /// Fraction of the full patience added per dish.
    float DishTimeBonus() const override { return dishTimeBonus; }
    /// The bonus is applied only when true.
    bool SurplusEnabled() const override { return surplusEnabled; }

    VELMORA_JSON_RECORD_FIELDS(DishServeBonusSettings,
                               VELMORA_JSON_FIELD_NAMED(dishTimeBonus, "serveDishTimeBonus"),
                               VELMORA_JSON_FIELD_NAMED(surplusEnabled, "serveBonusSurplus"))
    bool operator==(const DishServeBonusSettings& other) const {
        return std::tie(dishTimeBonus, surplusEnabled) == std::tie(other.dishTimeBonus, other.surplusEnabled);
    }

private:
    float dishTimeBonus = 0;
    bool surplusEnabled = false;
};

/// Service grades and serve bonus (remote key "fastServiceSettings").
class FastServiceSettings : public IRemoteConfigurable<FastServiceSettings> {
public:
    FastServiceSettings() = default;
    FastServiceSettings(std::vector<ThresholdSettings> thresholds, DishServeBonusSettings serveBonus,
                        float maximumSurplusTime)
        : thresholds(std::move(thresholds)),
          serveBonus(std::move(serveBonus)),
          maximumSurplusTime(maximumSurplusTime) {}

    /// The grades in the order they are consulted, best first.
    const std::vector<ThresholdSettings>& Thresholds() const { return thresholds; }
    const DishServeBonusSettings& ServeBonus() const { return serveBonus; }
    /// The patience ratio above the best threshold that fills the heart's surplus band.
    float MaximumSurplusTime() const { return maximumSurplusTime; }
    /// Each threshold's `Value`, in order.
    std::vector<float> GetThresholdsValues() const {
        std::vector<float> values;
        values.reserve(thresholds.size());
        for (const ThresholdSettings& threshold : thresholds)
            values.push_back(threshold.Value());
        return values;
    }

    VELMORA_JSON_RECORD_FIELDS(FastServiceSettings,
                               VELMORA_JSON_FIELD_NAMED(thresholds, "thresholdBonusSettings"),
                               VELMORA_JSON_FIELD_NAMED(serveBonus, "dishServeBonusSettings"),
                               VELMORA_JSON_FIELD_NAMED(maximumSurplusTime, "maximumSurplusTime"))
    bool operator==(const FastServiceSettings& other) const {
        return std::tie(thresholds, serveBonus, maximumSurplusTime) ==
               std::tie(other.thresholds, other.serveBonus, other.maximumSurplusTime);
    }

private:
    std::vector<ThresholdSettings> thresholds;
    DishServeBonusSettings serveBonus;
    float maximumSurplusTime = 0;
};

VELMORA_JSON_EXTERN(FastServiceSettings);
VELMORA_JSON_EXTERN(std::optional<FastServiceSettings>);
