#pragma once

#include "foundation/core/IDisposable.h"
#include "foundation/data/LocalizedText.h"
#include "monetization/IUpgradeRewardAdModel.h"
#include "monetization/UpgradeRewardAdView.h"

/// Binds the free-upgrade placement to the purchase popup's ad view: the view's button shows the ad,
/// and the placement's reward is passed on.
class UpgradeRewardAdController final : public IDisposable {
public:
    /// The model must outlive the controller; the view may go with its scene.
    UpgradeRewardAdController(IUpgradeRewardAdModel& model, UpgradeRewardAdView& view)
        : model(model), view(&view) {}
    ~UpgradeRewardAdController() override { Dispose(); }
    UpgradeRewardAdController(const UpgradeRewardAdController&) = delete;
    UpgradeRewardAdController& operator=(const UpgradeRewardAdController&) = delete;

    /// Labels the button and follows its taps and the placement's reward.
    void Initialize();
    /// Shows the ad view and arms the placement for the entity.
    void Show(IEntityUpgradeHandler& handler);
    /// Repeats the placement's OnRewardGranted.
    Engine::Event<>& OnRewardGranted() { return rewardGranted; }
    void Dispose() override;

private:
    void HandleClick() { model.ShowAd(); }
    void HandleRewardGranted() { rewardGranted.Invoke(); }

    IUpgradeRewardAdModel& model;
    Engine::Weak<UpgradeRewardAdView> view;
    Engine::Weak<ButtonBehaviourUI> button;
    Quorvane::LocalizedText label{"Main/watch_ad_button"};
    Engine::Event<> rewardGranted;
    bool initialized = false;
};
