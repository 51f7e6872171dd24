#pragma once

#include "economy/rewards/IInventoryModel.h"
#include "persistence/records/InventoryData.h"

/// The player's items, kept in the saved inventory record it is given.
class InventoryModel final : public IInventoryModel {
public:
    /// `data` belongs to the save and must outlive the model.
    explicit InventoryModel(InventoryData& data) : data(data) {}
    /// Over the save's record, or, when the save has none, over a record of its own that is not saved.
    explicit InventoryModel(InventoryData* saved) : data(saved != nullptr ? *saved : unsaved) {}
    int GetItemCount(const std::string& id) const override;
    void AddItem(const CatalogItemData& catalogItem, int count) override;
    bool HasItemPrefix(const std::string& prefix) const override;
    bool HasItem(const CatalogItemData& catalogItem) const override { return HasItem(catalogItem.Id()); }
    bool HasItem(const std::string& id) const override { return data.Items.contains(id); }
    void RemoveItem(const CatalogItemData& catalogItem, int count) override {
        RemoveItem(catalogItem.Id(), count);
    }
    void RemoveItem(const std::string& id, int count) override;
    InventoryData& Data() const { return data; }

private:
    InventoryData unsaved;
    InventoryData& data;
};
