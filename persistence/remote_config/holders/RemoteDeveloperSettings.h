#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/IDeveloperSettings.h"

/// The holder of remote key "developerSettings" (the cloud user ids for which the settings screen shows its
/// debug-options button), read from the registry at every call.
class RemoteDeveloperSettings final : public IDeveloperSettings,
                                      public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                          RemoteDeveloperSettings, ::DeveloperSettings,
                                          &Quorvane::RemoteConfig::RemoteSettings::DeveloperSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<std::string>> DeveloperIds() const override {
        return Part(&::DeveloperSettings::DeveloperIds);
    }
};
