#pragma once

#include <memory>
#include <string>

#include "economy/rewards/IEarnableItem.h"
#include "economy/wallets/CurrencyInfo.h"
#include "engine/core/Event.h"

class ICatalogModel;

/// The queue of item-earned popups, oldest first.
class IItemEarnedModel {
public:
    virtual ~IItemEarnedModel() = default;
    /// An item was queued.
    virtual Engine::Event<>& OnShow() = 0;
    /// The queue ran empty after its last popup.
    virtual Engine::Event<>& OnAnimationEnd() = 0;
    virtual bool IsAnimating() const = 0;
    /// The last popup is done: nothing is animating any more.
    virtual void HandleAnimationEnd() = 0;
    /// Queues a popup for a currency amount.
    virtual void Show(const CurrencyInfo& currency) = 0;
    /// Queues a popup for a catalog item.
    virtual void Show(const std::string& itemId, const ICatalogModel& catalog) = 0;
    /// Takes the oldest item off the queue; false, and `item` empty, when there is none.
    virtual bool TryGetNextItem(std::unique_ptr<IEarnableItem>& item) = 0;
    /// Queues a popup for an amount of energy.
    virtual void ShowEnergy(int amount) = 0;
};
