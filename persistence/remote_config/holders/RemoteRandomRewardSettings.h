#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/ads/IRandomRewardSettings.h"

/// The holder of remote key "randomRewardSettings" (the saga map's random gift), read from the registry at
/// every call.
class RemoteRandomRewardSettings final : public IRandomRewardSettings,
                                         public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                             RemoteRandomRewardSettings, ::RandomRewardSettings,
                                             &Quorvane::RemoteConfig::RemoteSettings::RandomRewardSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    SettingsRef<RandomRewardGeneralSettings> General() const override {
        return Part(&::RandomRewardSettings::General);
    }
    SettingsRef<RandomCurrencyRewardSettings> SoftCurrency() const override {
        return Part(&::RandomRewardSettings::SoftCurrency);
    }
    SettingsRef<RandomCurrencyRewardSettings> HardCurrency() const override {
        return Part(&::RandomRewardSettings::HardCurrency);
    }
    SettingsRef<RandomCurrencyRewardSettings> Energy() const override {
        return Part(&::RandomRewardSettings::Energy);
    }
};
