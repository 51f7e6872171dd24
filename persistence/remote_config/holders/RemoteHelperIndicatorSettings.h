#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/restaurant/IHelperIndicatorSettings.h"

/// The holder of remote key "helperIndicatorSettings" (the idle hints by stage range), read from the registry
/// at every call.
class RemoteHelperIndicatorSettings final
    : public IHelperIndicatorSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteHelperIndicatorSettings, ::HelperIndicatorSettings,
          &Quorvane::RemoteConfig::RemoteSettings::HelperIndicatorSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<HelperIndicatorIntervalSettings>> Intervals() const override {
        return Part(&::HelperIndicatorSettings::Intervals);
    }
};
