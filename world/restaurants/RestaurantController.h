/*
 * Ties one restaurant model to one building view, owning neither, so both must outlive the
 * subscription. A level change is relayed with this controller as its argument and leaves the
 * building as it is, so the listener chooses between SyncView and AnimatedSyncView.
 */
#pragma once

#include "world/restaurants/IRestaurantController.h"

class IRestaurantView;

/// The controller of one restaurant's building.
class RestaurantController final : public IRestaurantController {
public:
    RestaurantController(IRestaurantModel& model, IRestaurantView& view) : model(model), view(view) {}
    ~RestaurantController() override;
    RestaurantController(const RestaurantController&) = delete;
    RestaurantController& operator=(const RestaurantController&) = delete;

    Engine::Event<IRestaurantController*>& OnLevelChange() override { return levelChange; }
    IRestaurantModel& Model() const override { return model; }
    void Initialize() override;
    void SyncView() override;
    Engine::Routine AnimatedSyncView() override;
    void UpdateInitialEvolutionState() override;
    void Dispose() override;

private:
    int UpgradeAnimationLevel() const;
    void HandleLevelChange(IRestaurantModel*) { levelChange.Invoke(this); }
    void HandleSetMaxUpgrades();

    Engine::Event<IRestaurantController*> levelChange;
    IRestaurantModel& model;
    IRestaurantView& view;
    // Guards against adding the handlers twice and lets Dispose run again from the destructor.
    bool subscribed = false;
};
