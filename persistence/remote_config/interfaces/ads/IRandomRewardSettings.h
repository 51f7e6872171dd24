#pragma once

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/RandomRewardSettings.h"

/// The saga map's random gift.
class IRandomRewardSettings {
public:
    virtual ~IRandomRewardSettings() = default;
    /// When the gift is offered and which kinds it draws.
    virtual SettingsRef<RandomRewardGeneralSettings> General() const = 0;
    /// The amounts of a coin gift.
    virtual SettingsRef<RandomCurrencyRewardSettings> SoftCurrency() const = 0;
    /// The amounts of a gem gift.
    virtual SettingsRef<RandomCurrencyRewardSettings> HardCurrency() const = 0;
    /// The amounts of an energy gift.
    virtual SettingsRef<RandomCurrencyRewardSettings> Energy() const = 0;
};
