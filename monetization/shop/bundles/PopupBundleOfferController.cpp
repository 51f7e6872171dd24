/*
 * Turns the offer's state and the shop's availability into an open or closed popup. A state change
 * runs Enable, which checks both conditions afresh and either draws the card and opens the popup
 * or closes it. Clicks go the other way: closing a timed offer, or confirming the loss of a
 * one-time one, ends in Dismiss, which closes the popup and tells the offer model. The card's
 * controller is made at the first opening and reused after that.
 */
#include "monetization/shop/bundles/PopupBundleOfferController.h"

#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "monetization/IShopModel.h"
#include "monetization/shop/bundles/BundleOfferController.h"
#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/IBundleOfferModel.h"
#include "monetization/shop/bundles/PopupBundleOfferView.h"

PopupBundleOfferController::PopupBundleOfferController(
    IShopModel& shopModel, IBundleModel& model, PopupBundleOfferView& popupView,
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback)
    : shopModel(shopModel), model(model), popupView(&popupView), waitingFeedback(waitingFeedback) {
    // The priority is read once, here; a later change in the offer model does not reach the popup.
    popupView.SetPopupPriority(model.BundleOffer().Priority());
    model.OnPurchaseStarted().Add(this, &PopupBundleOfferController::HandlePurchaseStarted);
    model.OnStateUpdated().Add(this, &PopupBundleOfferController::Enable);
    AddViewListeners();
    shopModel.OnAvailabilityChanged().Add(this, &PopupBundleOfferController::HandleAvailabilityChanged);
}

PopupBundleOfferController::~PopupBundleOfferController() {
    Dispose();
}

void PopupBundleOfferController::AddViewListeners() {
    PopupBundleOfferView* view = popupView.Get();
    // The flag keeps repeated calls from registering the handlers twice.
    if (view == nullptr || viewListening)
        return;
    viewListening = true;
    view->OnCloseClicked().Add(this, &PopupBundleOfferController::HandleCloseClicked);
    view->OnConfirmClicked().Add(this, &PopupBundleOfferController::HandleConfirmClicked);
}

void PopupBundleOfferController::RemoveViewListeners() {
    if (!viewListening)
        return;
    viewListening = false;
    if (PopupBundleOfferView* view = popupView.Get()) {
        view->OnCloseClicked().Remove(this, &PopupBundleOfferController::HandleCloseClicked);
        view->OnConfirmClicked().Remove(this, &PopupBundleOfferController::HandleConfirmClicked);
    }
}

void PopupBundleOfferController::Enable() {
    PopupBundleOfferView* view = popupView.Get();
    if (view == nullptr)
        return;
    // Also reached when the offer ends, because any state change calls Enable; this branch is what
    // closes the popup then.
    if (model.State() != BundleState::Enabled || !shopModel.IsAvailable()) {
        Disable();
        return;
    }
    RemoveViewListeners();
    AddViewListeners();
    if (!offer)
        offer = std::make_unique<BundleOfferController>(
            model, BundleOfferController::MakeCard(view->CardTemplate(), view->OfferContainer()));
    offer->Draw();
    // A confirmation left open from an earlier showing would otherwise cover the new offer. It is
    // hidden, and the card drawn, before the popup becomes visible.
    view->SetPopupActive(false);
    view->SetActive(true);
}

void PopupBundleOfferController::Disable() {
    if (PopupBundleOfferView* view = popupView.Get()) {
        // Through the screen stack, so the popup leaves it as a closed screen does.
        if (view->IsOpen())
            view->Close();
    }
}

void PopupBundleOfferController::HandleCloseClicked() {
    PopupBundleOfferView* view = popupView.Get();
    // Dismissing ends a one-time offer for good, so it asks first and leaves the model untouched
    // until the confirmation is accepted. A timed offer goes on after its popup closes and needs
    // no question.
    if (view != nullptr && model.BundleOffer().OneTime()) {
        view->SetPopupActive(true);
        return;
    }
    Dismiss();
}

void PopupBundleOfferController::Dismiss() {
    if (PopupBundleOfferView* view = popupView.Get())
        view->Close();
    // Told even when the view is gone, so a one-time offer still ends. The view is closed first
    // because ending the offer can come back through OnStateUpdated into Enable.
    model.BundleOffer().PopupClosed();
}

void PopupBundleOfferController::HandlePurchaseStarted() {
    if (waitingFeedback != nullptr)
        waitingFeedback->Value().Show();
}

void PopupBundleOfferController::HandleAvailabilityChanged() {
    // Only closes. When the shop can sell again the popup stays closed until the next state change
    // or a direct call of Enable.
    if (!shopModel.IsAvailable())
        Disable();
}

void PopupBundleOfferController::Dispose() {
    // The destructor calls this too, so a second run must do nothing. The handlers come off both
    // models because those outlive the controller.
    if (disposed)
        return;
    disposed = true;
    if (offer)
        offer->Dispose();
    model.OnPurchaseStarted().Remove(this, &PopupBundleOfferController::HandlePurchaseStarted);
    model.OnStateUpdated().Remove(this, &PopupBundleOfferController::Enable);
    RemoveViewListeners();
    shopModel.OnAvailabilityChanged().Remove(this, &PopupBundleOfferController::HandleAvailabilityChanged);
}
