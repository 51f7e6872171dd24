#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/progress/IWalletsManagerSettings.h"

/// The holder of remote key "walletsManagerSettings" (tuning of the wallets), read from the registry at every
/// call.
class RemoteWalletsManagerSettings final
    : public IWalletsManagerSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteWalletsManagerSettings, ::WalletsManagerSettings,
          &Quorvane::RemoteConfig::RemoteSettings::WalletsManagerSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    int InitialHC() const override { return Current()->InitialHC(); }
};
