#pragma once

#include <string>
#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/CatalogSettings.h"

/// The item catalogue over the remote catalogue settings.
class ICatalogModel {
public:
    virtual ~ICatalogModel() = default;
    /// The configured items, read at each call, so a remote update is seen at once.
    virtual SettingsRef<std::vector<CatalogItemData>> Items() const = 0;
    /// The items whose id starts with the prefix, in order.
    virtual std::vector<CatalogItemData> GetByPrefix(const std::string& prefix) const = 0;
    /// The first item of the id; an InvalidOperationException when none matches.
    virtual CatalogItemData GetItem(const std::string& id) const = 0;
};
