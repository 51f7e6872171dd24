/*
 * Looks up catalog items by scanning the current settings list and returns copies, which stay
 * valid when the settings change later.
 */
#include "economy/rewards/CatalogModel.h"

#include "foundation/core/Exceptions.h"

std::vector<CatalogItemData> CatalogModel::GetByPrefix(const std::string& prefix) const {
    std::vector<CatalogItemData> found;
    // Held in a local so that the reference lasts for the whole loop.
    auto items = Items();
    for (const CatalogItemData& item : *items) {
        // An empty prefix matches every item.
        if (item.Id().starts_with(prefix))
            found.push_back(item);
    }
    return found;
}

CatalogItemData CatalogModel::GetItem(const std::string& id) const {
    auto items = Items();
    for (const CatalogItemData& item : *items) {
        if (item.Id() == id)
            return item;
    }
    throw Quorvane::InvalidOperationException("The catalog has no item \"" + id + "\"");
}
