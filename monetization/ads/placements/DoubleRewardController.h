/*
 * Carries the offer's changing texts from the model to the popup: the model's reward and
 * description events are subscribed on top of the base class's own bindings, and each handler
 * passes its string to the view.
 */
#pragma once

#include "common/ads/AbstractRewardedAdController.h"
#include "monetization/ads/placements/DoubleRewardView.h"
#include "monetization/ads/placements/IDoubleRewardModel.h"

/// Binds the double-coins offer to its view in the result popup, with its reward line and description.
class DoubleRewardController final
    : public AbstractRewardedAdController<IDoubleRewardModel, DoubleRewardView> {
public:
    DoubleRewardController(IDoubleRewardModel& model, DoubleRewardView* view)
        : AbstractRewardedAdController(model, view) {}
    // Dispose runs here because virtual calls made from the base destructor would no longer reach
    // this class's RemoveListeners.
    ~DoubleRewardController() override { Dispose(); }

protected:
    void AddListeners() override {
        AbstractRewardedAdController::AddListeners();
        model.OnRewardTextChanged().Add(this, &DoubleRewardController::HandleRewardText);
        model.OnDescriptionTermChanged().Add(this, &DoubleRewardController::HandleDescription);
    }
    void RemoveListeners() override {
        AbstractRewardedAdController::RemoveListeners();
        model.OnRewardTextChanged().Remove(this, &DoubleRewardController::HandleRewardText);
        model.OnDescriptionTermChanged().Remove(this, &DoubleRewardController::HandleDescription);
    }

private:
    void HandleRewardText(const std::string& text) {
        // The view is looked up at each event; once it is gone the text is dropped.
        if (auto* target = view.Get())
            target->SetRewardText(text);
    }
    void HandleDescription(const std::string& term) {
        if (auto* target = view.Get())
            target->SetDescriptionLocalization(term);
    }
};
