#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/IRateUsSettings.h"

/// The holder of remote key "rateUsSettings" (tuning of the rate-us flow), read from the registry at every
/// call.
class RemoteRateUsSettings final
    : public IRateUsSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteRateUsSettings, ::RateUsSettings, &Quorvane::RemoteConfig::RemoteSettings::RateUsSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    bool Enabled() const override { return Current()->Enabled(); }
    int Priority() const override { return Current()->Priority(); }
    RateUsTriggerType TriggerType() const override { return Current()->TriggerType(); }
    int TriggerValue() const override { return Current()->TriggerValue(); }
};
