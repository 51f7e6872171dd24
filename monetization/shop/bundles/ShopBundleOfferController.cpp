/*
 * Shows or hides the shop's bundle section by the offer's state and the shop's availability.
 * Enable is both the entry point and the handler for changes in either; when a condition fails it
 * goes to Disable, which also drops the listeners. A hidden section therefore cannot bring itself
 * back and needs a call of Enable from outside. The card's controller is built once and redrawn
 * afterwards.
 */
#include "monetization/shop/bundles/ShopBundleOfferController.h"

#include "monetization/IShopModel.h"
#include "monetization/shop/bundles/BundleOfferController.h"
#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/ShopBundleOfferView.h"

ShopBundleOfferController::~ShopBundleOfferController() {
    Dispose();
}

void ShopBundleOfferController::AddListeners() {
    if (listening)
        return;
    listening = true;
    model.OnOfferUpdated().Add(this, &ShopBundleOfferController::HandleOfferUpdated);
    model.OnPurchaseStarted().Add(this, &ShopBundleOfferController::HandlePurchaseStarted);
    model.OnStateUpdated().Add(this, &ShopBundleOfferController::Enable);
    shopModel.OnAvailabilityChanged().Add(this, &ShopBundleOfferController::Enable);
}

void ShopBundleOfferController::RemoveListeners() {
    if (!listening)
        return;
    listening = false;
    model.OnOfferUpdated().Remove(this, &ShopBundleOfferController::HandleOfferUpdated);
    model.OnPurchaseStarted().Remove(this, &ShopBundleOfferController::HandlePurchaseStarted);
    model.OnStateUpdated().Remove(this, &ShopBundleOfferController::Enable);
    shopModel.OnAvailabilityChanged().Remove(this, &ShopBundleOfferController::Enable);
}

void ShopBundleOfferController::Enable() {
    ShopBundleOfferView* section = view.Get();
    if (section == nullptr || model.State() != BundleState::Enabled || !shopModel.IsAvailable()) {
        Disable();
        return;
    }
    // Whether this is the first call or a repeat from an event, removing and then adding leaves
    // exactly one registration of each handler.
    RemoveListeners();
    AddListeners();
    // Kept across Disable, so showing the section again redraws the same card instead of adding a
    // second one to the container.
    if (!offer)
        offer = std::make_unique<BundleOfferController>(
            model, BundleOfferController::MakeCard(section->EntryTemplate(), section->EntriesContainer()));
    offer->Draw();
    section->SetActive(true);
}

void ShopBundleOfferController::HandleOfferUpdated() {
    // Covers a change of offer while the section stays up; visibility is left to Enable.
    if (offer)
        offer->Draw();
}

void ShopBundleOfferController::Disable() {
    RemoveListeners();
    if (ShopBundleOfferView* section = view.Get())
        section->SetActive(false);
}

void ShopBundleOfferController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // The card's controller is disposed but not released, so Offer() still returns it afterwards.
    // The section itself is not hidden here.
    if (offer)
        offer->Dispose();
    RemoveListeners();
}
