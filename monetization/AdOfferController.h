#pragma once

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "monetization/AdOfferView.h"
#include "monetization/IAdModel.h"

/// Binds a rewarded-ad offer to its view. The offers show nothing yet: the view follows the offer's
/// visibility when the controller is initialised.
class AdOfferController : public IDisposable {
public:
    /// `view` may be null while the screen lacks it.
    AdOfferController(const IAdModel& model, AdOfferView* view) : model(model), view(view) {}
    /// Shows or hides the view as the offer is visible or not.
    void Initialize();
    void Dispose() override {}

private:
    const IAdModel& model;
    Engine::Weak<AdOfferView> view;
};
