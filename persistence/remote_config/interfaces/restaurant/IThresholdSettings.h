#pragma once

#include <cstdint>

enum class ServiceQuality : std::int32_t;

/// One service grade: the lowest remaining-patience ratio that earns it and the reward factor it pays.
class IThresholdSettings {
public:
    virtual ~IThresholdSettings() = default;
    /// Quality.
    virtual ServiceQuality Quality() const = 0;
    /// Value.
    virtual float Value() const = 0;
    /// Bonus multiplier.
    virtual float BonusMultiplier() const = 0;
};
