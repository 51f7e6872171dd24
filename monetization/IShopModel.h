#pragma once

#include <optional>
#include <string>

#include "economy/wallets/IShopUnlockState.h"
#include "engine/core/Event.h"
#include "monetization/ShopCategoryId.h"

class IDailyDealsModel;
class IRewardedAdManagerModel;
class IShopHardCurrencyCategoryModel;

/// The shop: whether it can sell and is unlocked, the requests to open and close its screen, and the
/// start of a gem-pack purchase.
class IShopModel : public IShopUnlockState {
public:
    ~IShopModel() override = default;
    /// A gem-pack purchase was requested through InitiatePurchase.
    virtual Engine::Event<>& OnPurchaseStarted() = 0;
    /// The shop screen is to open.
    virtual Engine::Event<>& OnOpen() = 0;
    /// Raised when the shop screen closed.
    virtual Engine::Event<>& OnClose() = 0;
    /// IsAvailable changed.
    virtual Engine::Event<>& OnAvailabilityChanged() = 0;
    /// The gem packs.
    virtual IShopHardCurrencyCategoryModel& HardCurrencyCategory() = 0;
    virtual IDailyDealsModel& DailyDeals() = 0;
    /// A connection and an initialised store; the store is asked only when connected.
    virtual bool IsAvailable() const = 0;
    /// Starts the sections and the availability watch; the daily deals take their ad placement here.
    virtual void Initialize(IRewardedAdManagerModel& rewardAdManager) = 0;
    /// Raises OnPurchaseStarted, then asks the store to buy the product.
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// Reports the opening, then raises OnOpen; the screen opens the same way for every category.
    virtual void Open(std::optional<ShopCategoryId> category = std::nullopt) = 0;
    /// Reports the closing, raises OnClose, then lets the popup arbiter open a waiting popup.
    virtual void Close() = 0;
    /// The player confirmed the not-enough-gems popup: reported, then the shop opens on its gems.
    virtual void OpenByInsufficientHCPopup() = 0;
    virtual void Dispose() = 0;
};
