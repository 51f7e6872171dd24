#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/stages/IWavesBalanceSettings.h"

/// The holder of remote key "wavesBalance" (the customer waves of the game), read from the registry at every
/// call.
class RemoteWavesBalanceSettings final : public IWavesBalanceSettings,
                                         public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                             RemoteWavesBalanceSettings, ::WavesBalanceSettings,
                                             &Quorvane::RemoteConfig::RemoteSettings::WavesBalance> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<MapWaveSettings>> Maps() const override {
        return Part(&::WavesBalanceSettings::Maps);
    }
};
