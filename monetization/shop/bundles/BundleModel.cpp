/*
 * Connects the offer model with the store. An offer change leads to BindProduct, which looks up
 * the matching store product and then raises offerUpdated, so listeners read the new product. A
 * completed purchase goes the other way and sets the offer's state back to WaitTrigger. Binding
 * needs an initialized store, so Initialize postpones it until the store reports ready.
 */
#include "monetization/shop/bundles/BundleModel.h"

#include "monetization/store/products/BundleIAPModel.h"
#include "monetization/store/products/IIAPProductManagerModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"

BundleModel::BundleModel(IQuorvaneStoreListener& storeListener, IIAPProductManagerModel& productManager,
                         std::unique_ptr<IBundleOfferModel> bundleOffer)
    : storeListener(storeListener), productManager(productManager), bundleOffer(std::move(bundleOffer)) {}

BundleModel::~BundleModel() {
    Dispose();
}

void BundleModel::Initialize() {
    // On the first call this runs before the subscriptions, so a restored offer's update is not
    // heard here; the binding at the end picks it up.
    bundleOffer->Initialize();
    if (!listening) {
        listening = true;
        storeListener.OnPurchaseComplete().Add(this, &BundleModel::HandlePurchaseComplete);
        bundleOffer->OnOfferUpdated().Add(this, &BundleModel::BindProduct);
        bundleOffer->OnStateUpdated().Add(this, &BundleModel::HandleStateUpdated);
    }
    if (!storeListener.Initialized())
        storeListener.OnInitializationFinished().Add(this, &BundleModel::HandleStoreInitialized);
    else
        BindProduct();
}

void BundleModel::HandleStoreInitialized() {
    storeListener.OnInitializationFinished().Remove(this, &BundleModel::HandleStoreInitialized);
    BindProduct();
}

void BundleModel::BindProduct() {
    // Cleared first so that an offer without a store product does not keep the previous one, whose
    // purchase would then end the wrong offer.
    product = nullptr;
    if (const auto id = bundleOffer->CurrentOfferId()) {
        for (IIAPProductModel* model : productManager.IAPModels()) {
            auto* bundle = dynamic_cast<const BundleIAPModel*>(model);
            if (bundle != nullptr && bundle->Id() == *id) {
                product = bundle;
                break;
            }
        }
    }
    offerUpdated.Invoke();
}

void BundleModel::InitiatePurchase() {
    purchaseStarted.Invoke();
    storeListener.InitiatePurchase(BundleId());
}

void BundleModel::HandlePurchaseComplete(const std::string& productId) {
    if (product != nullptr && productId == product->Id())
        bundleOffer->SetState(BundleState::WaitTrigger);
}

void BundleModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Removed outside the listening check because Initialize adds it outside that check too.
    storeListener.OnInitializationFinished().Remove(this, &BundleModel::HandleStoreInitialized);
    if (listening) {
        listening = false;
        storeListener.OnPurchaseComplete().Remove(this, &BundleModel::HandlePurchaseComplete);
        bundleOffer->OnOfferUpdated().Remove(this, &BundleModel::BindProduct);
        bundleOffer->OnStateUpdated().Remove(this, &BundleModel::HandleStateUpdated);
    }
    bundleOffer->Dispose();
}
