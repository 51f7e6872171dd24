#pragma once

#include <memory>
#include <string>

#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/IBundleOfferModel.h"

class IIAPProductManagerModel;
class IQuorvaneStoreListener;

/// Joins the current bundle offer to its store product and buys it; a completed purchase of that product
/// ends the offer.
class BundleModel final : public IBundleModel {
public:
    /// The store listener and product manager must outlive the model.
    BundleModel(IQuorvaneStoreListener& storeListener, IIAPProductManagerModel& productManager,
                std::unique_ptr<IBundleOfferModel> bundleOffer);
    ~BundleModel() override;
    BundleModel(const BundleModel&) = delete;
    BundleModel& operator=(const BundleModel&) = delete;

    Engine::Event<>& OnPurchaseStarted() override { return purchaseStarted; }
    Engine::Event<>& OnOfferUpdated() override { return offerUpdated; }
    Engine::Event<>& OnStateUpdated() override { return stateUpdated; }
    const BundleIAPModel* Product() const override { return product; }
    IBundleOfferModel& BundleOffer() override { return *bundleOffer; }
    BundleState State() const override { return bundleOffer->State(); }
    /// The current offer's store product id, or empty.
    std::string BundleId() const { return bundleOffer->CurrentOfferId().value_or(""); }
    void Initialize() override;
    void InitiatePurchase() override;
    /// Stops listening, then disposes the offer model; once.
    void Dispose() override;

private:
    void BindProduct();
    void HandleStoreInitialized();
    void HandlePurchaseComplete(const std::string& productId);
    void HandleStateUpdated() { stateUpdated.Invoke(); }

    IQuorvaneStoreListener& storeListener;
    IIAPProductManagerModel& productManager;
    std::unique_ptr<IBundleOfferModel> bundleOffer;
    const BundleIAPModel* product = nullptr;
    bool listening = false;
    bool disposed = false;
    Engine::Event<> purchaseStarted;
    Engine::Event<> offerUpdated;
    Engine::Event<> stateUpdated;
};
