/*
 * Passes the model's description changes on to the view, on top of the bindings the base class
 * makes. Adding and removing mirror each other, so a listener added here must also be removed
 * here.
 */
#pragma once

#include "common/ads/AbstractRewardedAdController.h"
#include "monetization/ads/placements/ClutchAdView.h"
#include "monetization/ads/placements/IClutchAdModel.h"

/// Binds the continue offer to its view in the result popup, with its description.
class ClutchAdController final : public AbstractRewardedAdController<IClutchAdModel, ClutchAdView> {
public:
    ClutchAdController(IClutchAdModel& model, ClutchAdView* view)
        : AbstractRewardedAdController(model, view) {}
    // Called here because virtual calls made from the base destructor would no longer reach this
    // class's RemoveListeners.
    ~ClutchAdController() override { Dispose(); }

protected:
    void AddListeners() override {
        AbstractRewardedAdController::AddListeners();
        model.OnDescriptionTermChanged().Add(this, &ClutchAdController::HandleDescription);
    }
    void RemoveListeners() override {
        AbstractRewardedAdController::RemoveListeners();
        model.OnDescriptionTermChanged().Remove(this, &ClutchAdController::HandleDescription);
    }

private:
    void HandleDescription(const std::string& term) {
        if (auto* target = view.Get())
            target->SetDescriptionLocalization(term);
    }
};
