#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"

/// The holder of remote key "restaurantSettings" (the restaurants in path order), read from the registry at
/// every call.
class RemoteRestaurantManagerSettings final
    : public IRestaurantManagerSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteRestaurantManagerSettings, ::RestaurantManagerSettings,
          &Quorvane::RemoteConfig::RemoteSettings::RestaurantManagerSettings> {
public:
    SettingsRef<std::vector<RestaurantSettings>> Restaurants() const override {
        return Part(&::RestaurantManagerSettings::Restaurants);
    }
    Engine::Event<>& OnUpdate() override { return Updates(); }
};
