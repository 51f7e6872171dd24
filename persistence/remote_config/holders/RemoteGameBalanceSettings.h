#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/IGameBalanceSettings.h"

/// The holder of remote key "gameBalance" (the balance of the game), read from the registry at every call.
class RemoteGameBalanceSettings final : public IGameBalanceSettings,
                                        public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                            RemoteGameBalanceSettings, ::GameBalanceSettings,
                                            &Quorvane::RemoteConfig::RemoteSettings::GameBalance> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<MapSettings>> Maps() const override { return Part(&::GameBalanceSettings::Maps); }
    SettingsRef<::GeneralBalanceSettings> GeneralBalanceSettings() const override {
        return Part(&::GameBalanceSettings::GeneralBalanceSettings);
    }
};
