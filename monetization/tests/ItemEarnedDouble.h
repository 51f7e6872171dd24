/*
 * Stands in for the item-earned queue by writing each request into `shown` as text, in call order.
 * Nothing is queued or animated, and the two events fire just when a test invokes them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IItemEarnedModel.h"
#include "economy/wallets/CurrencyInfo.h"

namespace Testing {

/// The item-earned queue as a list of what it was asked to show ("gems 80", "coins 500", "energy 5").
class ItemEarnedDouble final : public IItemEarnedModel {
public:
    void Show(const CurrencyInfo& currency) override {
        // Any currency type other than Hard is written as "coins".
        shown.push_back((currency.Type == CurrencyType::Hard ? "gems " : "coins ") +
                        std::to_string(currency.Value));
    }
    void ShowEnergy(int amount) override { shown.push_back("energy " + std::to_string(amount)); }
    void Show(const std::string& itemId, const ICatalogModel&) override { shown.push_back("item " + itemId); }
    Engine::Event<>& OnShow() override { return show; }
    Engine::Event<>& OnAnimationEnd() override { return animationEnd; }
    bool IsAnimating() const override { return false; }
    void HandleAnimationEnd() override {}
    bool TryGetNextItem(std::unique_ptr<IEarnableItem>& item) override {
        // Empties the caller's pointer as well, so an item from an earlier call cannot pass for a
        // new one.
        item.reset();
        return false;
    }
    std::vector<std::string> shown;
    Engine::Event<> show, animationEnd;
};

}  // namespace Testing
