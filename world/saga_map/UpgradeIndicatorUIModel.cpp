/*
 * Looks for upgradable restaurants beyond the view's two edges on every camera drag and reports
 * for each direction whether one was found. The position found is kept, and a tap on an arrow
 * later sends the camera to it. Dragging is the one trigger, so the results stay as they are
 * between drags.
 */
#include "world/saga_map/UpgradeIndicatorUIModel.h"

#include "common/camera/CameraDrag.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/restaurants/RestaurantUIView.h"

UpgradeIndicatorUIModel::UpgradeIndicatorUIModel(CameraDrag& camera,
                                                 std::vector<RestaurantTransforms*> restaurantPivots)
    : camera(camera), cameraLife(&camera), restaurantPivots(std::move(restaurantPivots)) {}

UpgradeIndicatorUIModel::~UpgradeIndicatorUIModel() {
    Dispose();
}

void UpgradeIndicatorUIModel::Initialize() {
    if (!subscribed) {
        subscribed = true;
        camera.OnDrag().Add(this, &UpgradeIndicatorUIModel::HandleCameraDrag);
    }
    // Raised on every call, even when already subscribed, so both arrows start hidden until a drag
    // finds something.
    activeTop.Invoke(false);
    activeBottom.Invoke(false);
}

void UpgradeIndicatorUIModel::HandleCameraDrag(const Engine::Vector3&) {
    // The drag's own argument is ignored; the edges are projected anew from the camera, and their
    // depth z is what the searches compare.
    const float top = camera.GetScreenPointToWorldPlanePosition({0.5f, 0.9f, 0}).z;
    const float bottom = camera.GetScreenPointToWorldPlanePosition({0.5f, -0.12f, 0}).z;
    const bool topFound = TryGetClosestUpgradableButtonPositionFromTop(top, closestTopButtonPosition);
    const bool bottomFound =
        TryGetClosestUpgradableButtonPositionFromBottom(bottom, closestBottomButtonPosition);
    // Both positions are stored before either event goes out, so a listener that reacts at once
    // finds them up to date.
    activeTop.Invoke(topFound);
    activeBottom.Invoke(bottomFound);
}

// Writes the position on success alone; a missing anchor or button, a disabled button and one
// without an upgrade all give false.
bool UpgradeIndicatorUIModel::Upgradable(std::size_t index, Engine::Vector3& position) const {
    RestaurantTransforms* pivot = restaurantPivots[index];
    RestaurantUIView* button = pivot != nullptr ? pivot->UIView() : nullptr;
    if (button == nullptr || !button->Enabled() || !button->IsUpgradable())
        return false;
    position = button->UpgradeButtonPosition();
    return true;
}

bool UpgradeIndicatorUIModel::TryGetClosestUpgradableButtonPositionFromTop(float z,
                                                                           Engine::Vector3& position) const {
    // Cleared first, so a failed search leaves a zero position and not the previous match.
    position = {};
    Engine::Vector3 candidate;
    for (std::size_t i = 0; i < restaurantPivots.size(); ++i) {
        // For z = 10 and buttons at depths 4, 12 and 20, id 0 fails the comparison and id 1 is
        // returned at 12. A button exactly at z does not count.
        if (Upgradable(i, candidate) && candidate.z > z) {
            position = candidate;
            return true;
        }
    }
    return false;
}

bool UpgradeIndicatorUIModel::TryGetClosestUpgradableButtonPositionFromBottom(
    float z, Engine::Vector3& position) const {
    position = {};
    Engine::Vector3 candidate;
    // The test comes before the decrement takes effect in the body, so the unsigned index runs
    // from the last id to 0 and an empty list is skipped. For z = 10 and depths 4, 8 and 12 the
    // result is 8.
    for (std::size_t i = restaurantPivots.size(); i-- > 0;) {
        if (Upgradable(i, candidate) && candidate.z < z) {
            position = candidate;
            return true;
        }
    }
    return false;
}

void UpgradeIndicatorUIModel::MoveCameraToTopUpgradeButton() {
    camera.AnimateToPosition(closestTopButtonPosition.z, true, MOVE_DURATION, nullptr);
}

void UpgradeIndicatorUIModel::MoveCameraToBottomUpgradeButton() {
    camera.AnimateToPosition(closestBottomButtonPosition.z, true, MOVE_DURATION, nullptr);
}

void UpgradeIndicatorUIModel::Dispose() {
    // The camera belongs to the scene, which may be gone already when the session ends.
    if (subscribed && cameraLife.Get() != nullptr)
        camera.OnDrag().Remove(this, &UpgradeIndicatorUIModel::HandleCameraDrag);
    subscribed = false;
}
