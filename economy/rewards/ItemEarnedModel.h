/*
 * Holds the queue that owns the waiting items, and the two events around it. An item leaves the
 * queue when it is taken for showing, so an empty queue does not mean that the popups are over.
 */
#pragma once

#include <deque>
#include <memory>

#include "economy/rewards/IEarnableItem.h"
#include "economy/rewards/IItemEarnedModel.h"

class ItemEarnedModel final : public IItemEarnedModel {
public:
    Engine::Event<>& OnShow() override { return show; }
    Engine::Event<>& OnAnimationEnd() override { return animationEnd; }
    bool IsAnimating() const override { return isAnimating; }
    void HandleAnimationEnd() override;
    void Show(const CurrencyInfo& currency) override;
    void Show(const std::string& itemId, const ICatalogModel& catalog) override;
    bool TryGetNextItem(std::unique_ptr<IEarnableItem>& item) override;
    void ShowEnergy(int amount) override;
    /// The items waiting, oldest first.
    const std::deque<std::unique_ptr<IEarnableItem>>& Queue() const { return queue; }

private:
    void Enqueue(std::unique_ptr<IEarnableItem> item);

    std::deque<std::unique_ptr<IEarnableItem>> queue;
    // True from the first queued item until HandleAnimationEnd, also while the last popup is up.
    bool isAnimating = false;
    Engine::Event<> show;
    Engine::Event<> animationEnd;
};
