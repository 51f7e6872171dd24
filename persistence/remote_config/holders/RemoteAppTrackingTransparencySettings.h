#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/IAppTrackingTransparencySettings.h"

/// The holder of remote key "appTrackingTransparencySettings" (tuning of the tracking-consent prompt), read
/// from the registry at every call.
class RemoteAppTrackingTransparencySettings final
    : public Quorvane::ATT::IAppTrackingTransparencySettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteAppTrackingTransparencySettings, ::AppTrackingTransparencySettings,
          &Quorvane::RemoteConfig::RemoteSettings::AppTrackingTransparencySettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    bool ShowPopup() const override { return Current()->ShowPopup(); }
    AppTrackingTransparencyTime Time() const override { return Current()->Time(); }
};
