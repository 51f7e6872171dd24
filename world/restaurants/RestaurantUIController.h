#pragma once

#include "engine/core/Object.h"
#include "world/restaurants/IRestaurantUIController.h"

class IStageManagerModel;

/// The controller of one restaurant's upgrade button.
class RestaurantUIController final : public IRestaurantUIController {
public:
    /// How far above the button, in world units, the "not unlocked yet" message shows.
    static constexpr float LOCKED_FEEDBACK_HEIGHT = 1.6f;

    RestaurantUIController(IRestaurantModel& model, RestaurantUIView& view, IStageManagerModel& stageManager);
    ~RestaurantUIController() override;
    RestaurantUIController(const RestaurantUIController&) = delete;
    RestaurantUIController& operator=(const RestaurantUIController&) = delete;

    RestaurantUIView& View() const override { return view; }
    IRestaurantModel& Model() const override { return model; }
    bool IsLocked() const override;
    void SetIsLocked(bool value) override;
    void Initialize() override;
    void SetInteractable(bool interactable) override;
    void ShowUpgradableButtonAnimation(bool show) override;
    void Dispose() override;

private:
    void HandleUpgradeClicked();
    void HandleLockedUpgradeClicked();
    void HandleRestaurantUnlocked(IRestaurantModel*) { Initialize(); }
    void HandleSetMaxUpgrades();

    IRestaurantModel& model;
    RestaurantUIView& view;
    // The view belongs to the scene, which may go first.
    Engine::Weak<Engine::Object> viewLife;
    IStageManagerModel& stageManager;
    bool subscribed = true;
};
