#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/progress/IFeatureUnlockSettings.h"

/// The holder of remote key "featureUnlockSettings" (the stage from which the shop is open), read from the
/// registry at every call.
class RemoteFeatureUnlockSettings final
    : public IFeatureUnlockSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteFeatureUnlockSettings, ::FeatureUnlockSettings,
          &Quorvane::RemoteConfig::RemoteSettings::FeatureUnlockSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    int ShopUnlock() const override { return Current()->ShopUnlock(); }
};
