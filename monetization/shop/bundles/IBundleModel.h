#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/records/ShopData.h"

class BundleIAPModel;
class IBundleOfferModel;

/// The current bundle offer joined to its store product and its purchase.
class IBundleModel : public IDisposable {
public:
    /// A purchase of the bundle was requested.
    virtual Engine::Event<>& OnPurchaseStarted() = 0;
    /// Raised after the product was bound again to the current offer.
    virtual Engine::Event<>& OnOfferUpdated() = 0;
    /// The offer's state changed.
    virtual Engine::Event<>& OnStateUpdated() = 0;
    /// The store product of the current offer, or null.
    virtual const BundleIAPModel* Product() const = 0;
    virtual IBundleOfferModel& BundleOffer() = 0;
    virtual BundleState State() const = 0;
    virtual void Initialize() = 0;
    /// Raises OnPurchaseStarted, then asks the store for the offer's product.
    virtual void InitiatePurchase() = 0;
};
