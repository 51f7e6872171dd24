#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/store/IDailyDealsSettings.h"

/// The holder of remote key "dailyDealsSettings" (the deals put on sale every day), read from the registry at
/// every call.
class RemoteDailyDealsSettings final : public IDailyDealsSettings,
                                       public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                           RemoteDailyDealsSettings, ::DailyDealsSettings,
                                           &Quorvane::RemoteConfig::RemoteSettings::DailyDealsSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    SettingsRef<std::vector<DailyDealsEntrySettings>> Deals() const override {
        return Part(&::DailyDealsSettings::Deals);
    }
};
