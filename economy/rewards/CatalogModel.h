#pragma once

#include "economy/rewards/ICatalogModel.h"
#include "persistence/remote_config/interfaces/store/ICatalogSettings.h"

/// The item catalogue over one catalogue settings holder.
class CatalogModel final : public ICatalogModel {
public:
    /// `settings` must outlive the model.
    explicit CatalogModel(ICatalogSettings& settings) : settings(settings) {}
    SettingsRef<std::vector<CatalogItemData>> Items() const override { return settings.Items(); }
    std::vector<CatalogItemData> GetByPrefix(const std::string& prefix) const override;
    CatalogItemData GetItem(const std::string& id) const override;

private:
    ICatalogSettings& settings;
};
