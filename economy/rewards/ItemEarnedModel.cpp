/*
 * Wraps each reward in its own item type and passes them all through one queue and one event. The
 * listener pulls items out with TryGetNextItem and reports the end itself.
 */
#include "economy/rewards/ItemEarnedModel.h"

#include "economy/rewards/EarnedItemCurrency.h"
#include "economy/rewards/EarnedItemEnergy.h"
#include "economy/rewards/EarnedItemInventoryItem.h"

void ItemEarnedModel::HandleAnimationEnd() {
    // The flag drops first, so a listener that queues another item leaves it true.
    isAnimating = false;
    animationEnd.Invoke();
}

void ItemEarnedModel::Show(const CurrencyInfo& currency) {
    Enqueue(std::make_unique<EarnedItemCurrency>(currency));
}

void ItemEarnedModel::Show(const std::string& itemId, const ICatalogModel& catalog) {
    Enqueue(std::make_unique<EarnedItemInventoryItem>(catalog, itemId));
}

void ItemEarnedModel::ShowEnergy(int amount) {
    Enqueue(std::make_unique<EarnedItemEnergy>(amount));
}

bool ItemEarnedModel::TryGetNextItem(std::unique_ptr<IEarnableItem>& item) {
    item.reset();
    if (queue.empty())
        return false;
    item = std::move(queue.front());
    queue.pop_front();
    return true;
}

void ItemEarnedModel::Enqueue(std::unique_ptr<IEarnableItem> item) {
    isAnimating = true;
    // Queued before the event, because a listener may take the item during the call.
    queue.push_back(std::move(item));
    show.Invoke();
}
