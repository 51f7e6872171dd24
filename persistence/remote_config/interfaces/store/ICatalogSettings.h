#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/CatalogSettings.h"

/// The item catalog.
class ICatalogSettings {
public:
    virtual ~ICatalogSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The catalog items, in configured order.
    virtual SettingsRef<std::vector<CatalogItemData>> Items() const = 0;
};
