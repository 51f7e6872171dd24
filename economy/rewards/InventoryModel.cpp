/*
 * Keeps item counts in a map from item id to count and writes straight into the record the model
 * was given. Adding and removing widen the sum to long long and clamp it, so a count stops at the
 * limits of int instead of overflowing.
 */
#include "economy/rewards/InventoryModel.h"

#include <limits>

namespace {

/// A sum kept within the range of int, so a huge count never wraps round.
int Saturated(long long sum) {
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

int InventoryModel::GetItemCount(const std::string& id) const {
    auto it = data.Items.find(id);
    return it == data.Items.end() ? 0 : it->second;
}

void InventoryModel::AddItem(const CatalogItemData& catalogItem, int count) {
    // One lookup both finds and inserts: a new id takes `count` as it is, even 0 or less, while an
    // existing 5 plus 3 becomes 8.
    auto [it, added] = data.Items.try_emplace(catalogItem.Id(), count);
    if (!added)
        it->second = Saturated(static_cast<long long>(it->second) + count);
}

bool InventoryModel::HasItemPrefix(const std::string& prefix) const {
    for (const auto& [id, count] : data.Items) {
        if (id.starts_with(prefix))
            return true;
    }
    return false;
}

void InventoryModel::RemoveItem(const std::string& id, int count) {
    auto it = data.Items.find(id);
    if (it == data.Items.end())
        return;
    // Removing 5 from 3 gives -2, which is below 1, so the entry goes and HasItem turns false.
    it->second = Saturated(static_cast<long long>(it->second) - count);
    if (it->second < 1)
        data.Items.erase(it);
}
