#pragma once

#include <string>

#include "persistence/remote_config/records/CatalogSettings.h"

/// The player's items over the saved inventory.
class IInventoryModel {
public:
    virtual ~IInventoryModel() = default;
    /// The stored count; 0 when the item has no entry.
    virtual int GetItemCount(const std::string& id) const = 0;
    /// Adds to the item's entry, making it with `count` when absent.
    virtual void AddItem(const CatalogItemData& catalogItem, int count) = 0;
    /// Some stored id starts with the prefix.
    virtual bool HasItemPrefix(const std::string& prefix) const = 0;
    /// The item has an entry, whatever its count.
    virtual bool HasItem(const CatalogItemData& catalogItem) const = 0;
    virtual bool HasItem(const std::string& id) const = 0;
    /// Subtracts from the item's entry and deletes it below 1; nothing for an item without an entry.
    virtual void RemoveItem(const CatalogItemData& catalogItem, int count) = 0;
    virtual void RemoveItem(const std::string& id, int count) = 0;
};
