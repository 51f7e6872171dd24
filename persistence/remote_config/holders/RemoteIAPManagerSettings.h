#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/store/IIAPManagerSettings.h"

/// The holder of remote key "iapSettings" (the store's product catalogue), read from the registry at every
/// call. Both interfaces answer `IAPs` with the same list.
class RemoteIAPManagerSettings final
    : public Quorvane::IAP::IIAPManagerSettings<GenericRewardSettings>,
      public Quorvane::IAP::IIAPManagerSettings<>,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteIAPManagerSettings, Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>,
          &Quorvane::RemoteConfig::RemoteSettings::IAPSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<Quorvane::IAP::IAPSettings<GenericRewardSettings>>> IAPs() const override {
        return Part(&Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>::IAPs);
    }
};
