/*
 * Shows, hides and refreshes the saga map badge in answer to events. Initialize subscribes and
 * evaluates once; after that the offer's state and popup events and the shop's availability lead
 * to Evaluate, while time updates only rewrite the remaining time. The view is held weakly and
 * looked up on each use, so an event that comes after its scene is gone changes no badge.
 */
#include "monetization/shop/bundles/BadgeBundleOfferController.h"

#include "foundation/formatters/TimeFormatter.h"
#include "monetization/IShopModel.h"
#include "monetization/shop/bundles/BadgeBundleOfferView.h"
#include "monetization/shop/bundles/IBundleOfferModel.h"

void BadgeBundleOfferController::Initialize() {
    // The flag keeps a second call from subscribing twice, while the evaluation below still runs.
    if (!listening) {
        listening = true;
        model.OnPopupClosed().Add(this, &BadgeBundleOfferController::Evaluate);
        model.OnStateUpdated().Add(this, &BadgeBundleOfferController::Evaluate);
        model.OnTimeUpdated().Add(this, &BadgeBundleOfferController::WriteTimeLeft);
        shopModel.OnAvailabilityChanged().Add(this, &BadgeBundleOfferController::Evaluate);
        if (BadgeBundleOfferView* badge = view.Get())
            badge->OnClick().Add(this, &BadgeBundleOfferController::HandleClick);
    }
    Evaluate();
}

void BadgeBundleOfferController::Evaluate() {
    BadgeBundleOfferView* badge = view.Get();
    if (badge == nullptr)
        return;
    // A one-time offer gets no badge, even while it is enabled.
    const bool shown = model.State() == BundleState::Enabled && !model.OneTime() && shopModel.IsAvailable();
    badge->SetActive(shown);
    if (shown)
        WriteTimeLeft();
}

void BadgeBundleOfferController::WriteTimeLeft() {
    if (BadgeBundleOfferView* badge = view.Get())
        badge->SetTimeLeft(
            Quorvane::Formatters::TimeFormatter::Format(model.FinishBundleTimer(), TimeFormatterUnit::All));
}

void BadgeBundleOfferController::HandleClick() {
    shopModel.Open(ShopCategoryId::LimitedTimeOfferBundle);
}

void BadgeBundleOfferController::Dispose() {
    // The destructor calls this as well, so a repeated call must find nothing left to remove.
    if (!listening)
        return;
    listening = false;
    model.OnPopupClosed().Remove(this, &BadgeBundleOfferController::Evaluate);
    model.OnStateUpdated().Remove(this, &BadgeBundleOfferController::Evaluate);
    model.OnTimeUpdated().Remove(this, &BadgeBundleOfferController::WriteTimeLeft);
    shopModel.OnAvailabilityChanged().Remove(this, &BadgeBundleOfferController::Evaluate);
    if (BadgeBundleOfferView* badge = view.Get())
        badge->OnClick().Remove(this, &BadgeBundleOfferController::HandleClick);
}
