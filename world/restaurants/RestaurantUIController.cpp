/*
 * Links one restaurant's model to its upgrade button, in both directions. Clicks come from the
 * view as two events, normal and locked, and become an open request or a toast; the model's unlock
 * and max-upgrades events refresh the button. The constructor subscribes and Dispose unsubscribes,
 * so the model has to live until then, while the view may vanish earlier.
 */
#include "world/restaurants/RestaurantUIController.h"

#include "world/restaurants/IRestaurantModel.h"
#include "world/restaurants/RestaurantUIView.h"

RestaurantUIController::RestaurantUIController(IRestaurantModel& model, RestaurantUIView& view,
                                               IStageManagerModel& stageManager)
    : model(model), view(view), viewLife(&view), stageManager(stageManager) {
    view.OnUpgradeClicked().Add(this, &RestaurantUIController::HandleUpgradeClicked);
    view.OnLockedUpgradeClicked().Add(this, &RestaurantUIController::HandleLockedUpgradeClicked);
    model.OnRestaurantUnlocked().Add(this, &RestaurantUIController::HandleRestaurantUnlocked);
    model.OnSetMaxUpgrades().Add(this, &RestaurantUIController::HandleSetMaxUpgrades);
}

RestaurantUIController::~RestaurantUIController() {
    Dispose();
}

bool RestaurantUIController::IsLocked() const {
    // A view that is gone counts as unlocked.
    return viewLife.Get() != nullptr && view.IsLocked();
}

void RestaurantUIController::SetIsLocked(bool value) {
    if (viewLife.Get() != nullptr)
        view.SetIsLocked(value);
}

void RestaurantUIController::Initialize() {
    // The button belongs to the scene, which may be gone before the progression's last events.
    if (viewLife.Get() == nullptr)
        return;
    // The order matters: the max-upgrades state hides the upgrade button, and enabling it
    // afterwards would bring it back. This also runs on unlock, when Locked has changed.
    view.EnableUpgradeButton(!model.Locked());
    if (model.MaxUpgrades())
        view.SetMaxUpgradesState();
}

void RestaurantUIController::SetInteractable(bool interactable) {
    if (viewLife.Get() != nullptr)
        view.SetInteractable(interactable);
}

void RestaurantUIController::ShowUpgradableButtonAnimation(bool show) {
    if (viewLife.Get() != nullptr)
        view.ShowUpgradableButtonAnimation(show);
}

void RestaurantUIController::HandleUpgradeClicked() {
    model.RequestOpen();
}

void RestaurantUIController::HandleLockedUpgradeClicked() {
    // The offset lifts the message clear of the button: a button at height 2 shows it at 3.6.
    model.ShowUpgradeButtonLockedFeedback(view.UpgradeButtonPosition() +
                                          Engine::Vector3::Up() * LOCKED_FEEDBACK_HEIGHT);
}

void RestaurantUIController::HandleSetMaxUpgrades() {
    if (viewLife.Get() != nullptr)
        view.SetMaxUpgradesState();
}

void RestaurantUIController::Dispose() {
    // The destructor calls this too, so the flag makes a second call do nothing.
    if (!subscribed)
        return;
    subscribed = false;
    // A destroyed view can no longer be touched, so only the model's handlers are removed in that
    // case.
    if (viewLife.Get() != nullptr) {
        view.OnUpgradeClicked().Remove(this, &RestaurantUIController::HandleUpgradeClicked);
        view.OnLockedUpgradeClicked().Remove(this, &RestaurantUIController::HandleLockedUpgradeClicked);
    }
    model.OnRestaurantUnlocked().Remove(this, &RestaurantUIController::HandleRestaurantUnlocked);
    model.OnSetMaxUpgrades().Remove(this, &RestaurantUIController::HandleSetMaxUpgrades);
}
