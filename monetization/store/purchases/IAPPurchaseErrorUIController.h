/*
 * Ties a store listener to a popup that is fetched only when a failure must be shown. Construction
 * subscribes nothing; Initialize or Attach does, and Dispose, Detach or destruction ends it.
 */
#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "monetization/store/purchases/IAPPurchaseErrorUILocalization.h"
#include "monetization/store/purchases/IIAPPurchaseErrorPopupUIView.h"

/// Opens the error popup for every store failure but a cancellation, naming the failure.
class IAPPurchaseErrorUIController {
public:
    IAPPurchaseErrorUIController(
        IQuorvaneStoreListener& storeListener,
        std::unique_ptr<Quorvane::Lazy::ILazy<IIAPPurchaseErrorPopupUIView>> errorPopup,
        IAPPurchaseErrorUILocalization localizations)
        : storeListener(storeListener),
          errorPopup(std::move(errorPopup)),
          localizations(std::move(localizations)) {}
    // The subscription refers to this object, so it must end here at the latest, and the listener
    // must still exist if it is attached; after an earlier Detach this does nothing.
    ~IAPPurchaseErrorUIController() { Detach(); }
    void Initialize() { Attach(); }
    void Attach();
    void Detach();
    void Dispose() { Detach(); }
    const IAPPurchaseErrorUILocalization& Localizations() const { return localizations; }

private:
    void HandlePurchaseFailed(Platform::Store::PurchaseFailureReason reason);

    IQuorvaneStoreListener& storeListener;
    std::unique_ptr<Quorvane::Lazy::ILazy<IIAPPurchaseErrorPopupUIView>> errorPopup;
    IAPPurchaseErrorUILocalization localizations;
    // True while the handler is subscribed, so that a repeated Attach or Detach has no effect.
    bool attached = false;
};
