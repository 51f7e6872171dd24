#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "monetization/shop/bundles/ShopBundleOfferView.h"

class BundleOfferController;
class IBundleModel;
class IShopModel;
class ShopBundleOfferView;

/// The shop's bundle section: shown with the drawn card while the offer is live and the shop can sell;
/// once hidden while the shop is open it stays hidden until the shop opens again.
class ShopBundleOfferController final : public IDisposable {
public:
    /// Both models must outlive the controller.
    ShopBundleOfferController(IShopModel& shopModel, IBundleModel& model)
        : shopModel(shopModel), model(model) {}
    ~ShopBundleOfferController() override;
    ShopBundleOfferController(const ShopBundleOfferController&) = delete;
    ShopBundleOfferController& operator=(const ShopBundleOfferController&) = delete;

    /// A purchase of the bundle was started from the section.
    Engine::Event<>& OnPurchaseStarted() { return purchaseStarted; }
    void SetView(ShopBundleOfferView* value) { view = value; }
    void Enable();
    /// Stops listening and hides the section.
    void Disable();
    BundleOfferController* Offer() const { return offer.get(); }
    void Dispose() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandlePurchaseStarted() { purchaseStarted.Invoke(); }
    void HandleOfferUpdated();

    IShopModel& shopModel;
    IBundleModel& model;
    Engine::Weak<ShopBundleOfferView> view;
    std::unique_ptr<BundleOfferController> offer;
    bool listening = false;
    bool disposed = false;
    Engine::Event<> purchaseStarted;
};
