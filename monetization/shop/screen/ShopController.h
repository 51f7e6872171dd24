#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "foundation/lazy/ILazy.h"
#include "monetization/shop/screen/ShopView.h"

class IIAPWaitingFeedbackUIView;
class IShopModel;
class ShopBaseCurrencyController;
class ShopBundleOfferController;
class ShopDailyDealsController;
class ShopView;

/// The shop screen: opens it with its three sections on the model's request, stops the sections when it
/// closes, and shows the waiting overlay when a purchase starts.
class ShopController final : public IDisposable {
public:
    /// The model and the overlay must outlive the controller; the view may go with its scene.
    ShopController(IShopModel& shopModel, ShopView& view,
                   std::unique_ptr<ShopBaseCurrencyController> hardCurrency,
                   std::unique_ptr<ShopDailyDealsController> dailyDeals,
                   std::unique_ptr<ShopBundleOfferController> bundleOffers,
                   Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback);
    ~ShopController() override;
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    ShopBaseCurrencyController& HardCurrency() const { return *hardCurrency; }
    ShopDailyDealsController& DailyDeals() const { return *dailyDeals; }
    ShopBundleOfferController& BundleOffers() const { return *bundleOffers; }
    void Dispose() override;

private:
    void HandleOpen();
    void HandleViewClosed();
    void HandlePurchaseStarted();

    IShopModel& shopModel;
    Engine::Weak<ShopView> view;
    std::unique_ptr<ShopBaseCurrencyController> hardCurrency;
    std::unique_ptr<ShopDailyDealsController> dailyDeals;
    std::unique_ptr<ShopBundleOfferController> bundleOffers;
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback;
    bool disposed = false;
};
