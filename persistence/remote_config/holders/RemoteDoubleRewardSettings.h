#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/ads/IDoubleRewardSettings.h"

/// The holder of remote key "doubleRewardSettings" (the double-coins offer on the result screen), read from
/// the registry at every call.
class RemoteDoubleRewardSettings final : public IDoubleRewardSettings,
                                         public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                             RemoteDoubleRewardSettings, ::DoubleRewardSettings,
                                             &Quorvane::RemoteConfig::RemoteSettings::DoubleRewardSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    SettingsRef<DoubleRewardGeneralSettings> GeneralSettings() const override {
        return Part(&::DoubleRewardSettings::GeneralSettings);
    }
    SettingsRef<std::vector<DoubleRewardIntervalSettings>> DynamicSettings() const override {
        return Part(&::DoubleRewardSettings::DynamicSettings);
    }
};
