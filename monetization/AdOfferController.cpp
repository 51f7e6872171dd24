/*
 * Applies the offer's current visibility once, doing nothing when the weak reference yields no
 * view.
 */
#include "monetization/AdOfferController.h"

void AdOfferController::Initialize() {
    if (auto* target = view.Get())
        target->SetVisible(model.IsVisible());
}
