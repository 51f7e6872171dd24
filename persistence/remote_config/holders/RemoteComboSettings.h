#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/restaurant/IComboSettings.h"

/// The holder of remote key "comboSettings" (the combo rush), read from the registry at every call.
class RemoteComboSettings final
    : public IComboSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteComboSettings, ::ComboSettings, &Quorvane::RemoteConfig::RemoteSettings::ComboSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    SettingsRef<ComboGeneralSettings> GeneralSettings() const override {
        return Part(&::ComboSettings::GeneralSettings);
    }
    SettingsRef<std::vector<ComboIntervalSettings>> DynamicSettings() const override {
        return Part(&::ComboSettings::DynamicSettings);
    }
};
