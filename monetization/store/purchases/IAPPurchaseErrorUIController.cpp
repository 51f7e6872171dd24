/*
 * Listens for store errors between Attach and Detach and shows each one, except a cancellation, in
 * the popup.
 */
#include "monetization/store/purchases/IAPPurchaseErrorUIController.h"

using Platform::Store::PurchaseFailureReason;

void IAPPurchaseErrorUIController::Attach() {
    // A second subscription would handle one failure twice.
    if (attached)
        return;
    attached = true;
    storeListener.OnPurchaseError().Add(this, &IAPPurchaseErrorUIController::HandlePurchaseFailed);
}

void IAPPurchaseErrorUIController::Detach() {
    if (!attached)
        return;
    attached = false;
    storeListener.OnPurchaseError().Remove(this, &IAPPurchaseErrorUIController::HandlePurchaseFailed);
}

void IAPPurchaseErrorUIController::HandlePurchaseFailed(PurchaseFailureReason reason) {
    // Leaving here also keeps the lazy popup from being created for a cancellation.
    if (reason == PurchaseFailureReason::UserCancelled)
        return;
    std::string argument = reason == PurchaseFailureReason::PurchasingUnavailable
                               ? localizations.NoConnectionText()
                               : Platform::Store::PurchaseFailureReasonName(reason);
    std::string description = localizations.DescriptionText();
    // Only the first placeholder is filled: "Error: {0}." with "No connection" finds it at 7 and
    // gives "Error: No connection."; a text without one stays as it is.
    if (auto at = description.find("{0}"); at != std::string::npos)
        description.replace(at, 3, argument);
    IIAPPurchaseErrorPopupUIView& popup = errorPopup->Value();
    popup.Setup(localizations.TitleText(), description);
    popup.Open();
}
