#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/RestaurantManagerSettings.h"

/// The restaurants in path order.
class IRestaurantManagerSettings {
public:
    virtual ~IRestaurantManagerSettings() = default;
    /// The restaurants in path order.
    virtual SettingsRef<std::vector<RestaurantSettings>> Restaurants() const = 0;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
};
