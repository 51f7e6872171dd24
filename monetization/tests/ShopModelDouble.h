/*
 * Stands in for the shop in tests of code that opens it or buys from it: calls are recorded in
 * public vectors, answers come from public flags, and the test itself raises the purchase and
 * availability events.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "monetization/IShopModel.h"

namespace Testing {

/// A shop whose flags the test sets; it records the openings and purchases asked of it.
class ShopModelDouble : public IShopModel {
public:
    Engine::Event<>& OnPurchaseStarted() override { return purchaseStarted; }
    Engine::Event<>& OnOpen() override { return open; }
    Engine::Event<>& OnClose() override { return close; }
    Engine::Event<>& OnAvailabilityChanged() override { return availabilityChanged; }
    IShopHardCurrencyCategoryModel& HardCurrencyCategory() override { throw std::logic_error("not used"); }
    IDailyDealsModel& DailyDeals() override { throw std::logic_error("not used"); }
    bool IsAvailable() const override { return available; }
    void Initialize(IRewardedAdManagerModel&) override {}
    // Keeps the id and raises no event; a test that needs the purchase to start invokes
    // purchaseStarted itself.
    void InitiatePurchase(const std::string& id) override { purchases.push_back(id); }
    void Open(std::optional<ShopCategoryId> category) override {
        // The opening is stored before the event, so a handler of open already finds its category
        // last in openings.
        openings.push_back(category);
        open.Invoke();
    }
    void Close() override { close.Invoke(); }
    bool IsUnlocked() const override { return unlocked; }
    void OpenByInsufficientHCPopup() override { Open(ShopCategoryId::HardCurrency); }
    void Dispose() override {}

    bool unlocked = false;
    bool available = false;
    std::vector<std::optional<ShopCategoryId>> openings;
    std::vector<std::string> purchases;
    Engine::Event<> purchaseStarted;
    Engine::Event<> open;
    Engine::Event<> close;
    Engine::Event<> availabilityChanged;
};

}  // namespace Testing
