#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/store/ILimitedTimeBundleSettings.h"

/// The holder of remote key "limitedTImeBundleSettings" (the bundle offers), read from the registry at every
/// call.
class RemoteLimitedTimeBundleSettings final
    : public ILimitedTimeBundleSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteLimitedTimeBundleSettings, ::LimitedTimeBundleSettings,
          &Quorvane::RemoteConfig::RemoteSettings::LimitedTimeBundleSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    SettingsRef<BundleGeneralSettings> General() const override {
        return Part(&::LimitedTimeBundleSettings::General);
    }
    SettingsRef<std::vector<LimitedTimeOfferSettings>> LimitedTimeOffers() const override {
        return Part(&::LimitedTimeBundleSettings::LimitedTimeOffers);
    }
};
