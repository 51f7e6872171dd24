#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/ads/IClutchAdSettings.h"

/// The holder of remote key "clutchAdSettings" (the continue offer after a stopped stage), read from the
/// registry at every call.
class RemoteClutchAdSettings final : public IClutchAdSettings,
                                     public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                         RemoteClutchAdSettings, ::ClutchAdSettings,
                                         &Quorvane::RemoteConfig::RemoteSettings::ClutchAdSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    SettingsRef<ClutchAdGeneralSettings> GeneralSettings() const override {
        return Part(&::ClutchAdSettings::GeneralSettings);
    }
    SettingsRef<std::vector<ClutchAdIntervalSettings>> DynamicSettings() const override {
        return Part(&::ClutchAdSettings::DynamicSettings);
    }
};
