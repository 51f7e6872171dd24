#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/ILocalNotificationPopupSettings.h"

/// The holder of remote key "localNotificationPopupSettings" (tuning of the reminder opt-in popup), read from
/// the registry at every call.
class RemoteLocalNotificationPopupSettings final
    : public ILocalNotificationPopupSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteLocalNotificationPopupSettings, ::LocalNotificationPopupSettings,
          &Quorvane::RemoteConfig::RemoteSettings::LocalNotificationPopupSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    bool Enabled() const override { return Current()->Enabled(); }
    int Priority() const override { return Current()->Priority(); }
    int TriggerValue() const override { return Current()->TriggerValue(); }
};
