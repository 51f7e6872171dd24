#pragma once

#include "common/ads/AbstractRewardedAdController.h"
#include "economy/upgrades/IUpgradeRewardAdModel.h"
#include "economy/upgrades/UpgradeRewardAdView.h"

/// Binds the free-upgrade placement to the purchase popup's ad view and passes its reward on.
class UpgradeRewardAdController final
    : public AbstractRewardedAdController<IUpgradeRewardAdModel, UpgradeRewardAdView> {
public:
    /// The model must outlive the controller; the view may go with its scene.
    UpgradeRewardAdController(IUpgradeRewardAdModel& model, UpgradeRewardAdView& view)
        : AbstractRewardedAdController(model, &view) {}
    ~UpgradeRewardAdController() override { Dispose(); }

    /// Shows the ad view, then arms the placement for the entity.
    void Show(IEntityUpgradeHandler& handler) {
        if (auto* target = view.Get())
            target->Show();
        model.Reset(handler);
    }
    void Hide() {
        if (auto* target = view.Get())
            target->Hide();
    }
    /// Repeats the placement's OnRewardGranted.
    Engine::Event<>& OnRewardGranted() { return rewardGranted; }

protected:
    void AddListeners() override {
        AbstractRewardedAdController::AddListeners();
        model.OnRewardGranted().Add(this, &UpgradeRewardAdController::HandleRewardGranted);
    }
    void RemoveListeners() override {
        AbstractRewardedAdController::RemoveListeners();
        model.OnRewardGranted().Remove(this, &UpgradeRewardAdController::HandleRewardGranted);
    }

private:
    void HandleRewardGranted() { rewardGranted.Invoke(); }

    Engine::Event<> rewardGranted;
};
