/*
 * Keeps one restaurant's building in step with its model by turning the level into the view's step
 * id. Initialize subscribes and shows the current look; later level changes are passed on for the
 * owner to sync.
 */
#include "world/restaurants/RestaurantController.h"

#include "world/restaurants/IRestaurantModel.h"
#include "world/restaurants/IRestaurantView.h"

RestaurantController::~RestaurantController() {
    Dispose();
}

// Level 1 gives step 0; level 0 gives -1, meaning no step has been reached.
int RestaurantController::UpgradeAnimationLevel() const {
    return model.Level() - 1;
}

void RestaurantController::Initialize() {
    if (!subscribed) {
        subscribed = true;
        model.OnLevelChange().Add(this, &RestaurantController::HandleLevelChange);
        model.OnSetMaxUpgrades().Add(this, &RestaurantController::HandleSetMaxUpgrades);
    }
    UpdateInitialEvolutionState();
    // The event reports only what happens after subscribing, so a restaurant that is already fully
    // upgraded is caught here.
    if (model.MaxUpgrades())
        view.EnableAura();
}

void RestaurantController::UpdateInitialEvolutionState() {
    if (UpgradeAnimationLevel() < 0)
        return;
    view.DisableDefaultState();
    SyncView();
}

void RestaurantController::SyncView() {
    view.EvolveRestaurant(UpgradeAnimationLevel());
}

Engine::Routine RestaurantController::AnimatedSyncView() {
    co_yield view.AnimatedEvolveRestaurant(UpgradeAnimationLevel());
}

void RestaurantController::HandleSetMaxUpgrades() {
    view.EnableAura();
}

void RestaurantController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    model.OnLevelChange().Remove(this, &RestaurantController::HandleLevelChange);
    model.OnSetMaxUpgrades().Remove(this, &RestaurantController::HandleSetMaxUpgrades);
}
