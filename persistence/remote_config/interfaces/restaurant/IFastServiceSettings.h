#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/FastServiceSettings.h"

/// Service grades and the serve bonus.
class IFastServiceSettings {
public:
    virtual ~IFastServiceSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The service grades in the order they are consulted, best first.
    virtual SettingsRef<std::vector<ThresholdSettings>> Thresholds() const = 0;
    /// The patience added for each dish handed over while more are awaited.
    virtual SettingsRef<DishServeBonusSettings> ServeBonus() const = 0;
    /// The patience ratio above the best threshold that fills the surplus band.
    virtual float MaximumSurplusTime() const = 0;
    /// Each threshold's value, in order, in a new array.
    virtual std::vector<float> GetThresholdsValues() const = 0;
};
