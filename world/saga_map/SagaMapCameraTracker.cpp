/*
 * Turns the camera's depth into the index of the restaurant whose stretch it is in. Initialize
 * reads the start depths from the stage containers, and while active a coroutine samples the
 * camera and looks its depth up among them. Listeners hear only about a change of index, not about
 * each movement. Initialize must run before sampling, since without start depths every position
 * counts as restaurant 0.
 */
#include "world/saga_map/SagaMapCameraTracker.h"

#include <algorithm>

#include "common/camera/CameraDrag.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "engine/scene/Transform.h"
#include "foundation/core/Exceptions.h"
#include "foundation/routines/Yielder.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/StageContainer.h"
#include "world/saga_map/UpgradeIndicatorUIModel.h"

SagaMapCameraTracker::SagaMapCameraTracker(CameraDrag& camera,
                                           IRestaurantManagerUIController& restaurantManager,
                                           SettingsRef<std::vector<RestaurantSettings>> restaurants,
                                           ISagaMapView& sagaMapView, ICoroutineRunner* runner)
    : upgradeIndicatorUI(std::make_unique<UpgradeIndicatorUIModel>(camera, restaurantManager.Pivots())),
      camera(camera),
      restaurantManager(restaurantManager),
      trackerRoutine(runner),
      restaurants(std::move(restaurants)),
      sagaMapView(sagaMapView) {}

SagaMapCameraTracker::~SagaMapCameraTracker() {
    Dispose();
}

void SagaMapCameraTracker::Initialize() {
    // Clearing first lets a repeated call rebuild the list instead of appending to it.
    restaurantAreas.clear();
    const auto& containers = sagaMapView.StageContainers();
    if (restaurants) {
        for (const RestaurantSettings& restaurant : *restaurants) {
            const int stage = restaurant.StartingStage();
            if (stage < 0 || stage >= static_cast<int>(containers.size()))
                throw Quorvane::ArgumentOutOfRangeException("The restaurant " +
                                                            std::to_string(restaurant.RestaurantId()) +
                                                            " starts at a stage the map has no place for.");
            restaurantAreas.push_back(
                containers[static_cast<std::size_t>(stage)]->GetTransform()->Position().z);
        }
    }
    upgradeIndicatorUI->Initialize();
}

void SagaMapCameraTracker::Activate() {
    trackerRoutine.Start(TrackPosition());
}

void SagaMapCameraTracker::Deactivate() {
    if (!trackerRoutine.IsRunning())
        return;
    // This sample catches a move made since the last half-second tick, which would otherwise be
    // missed.
    TrackCurrentPosition();
    trackerRoutine.Stop();
}

Engine::Routine SagaMapCameraTracker::TrackPosition() {
    while (true) {
        TrackCurrentPosition();
        co_yield Yielder::WaitHalfSecond;
    }
}

void SagaMapCameraTracker::TrackCurrentPosition() {
    const float z = camera.GetTransform()->Position().z;
    if (z != lastPosition)
        EvaluatePosition(z);
    lastPosition = z;
}

void SagaMapCameraTracker::EvaluatePosition(float z) {
    // The starts must ascend for the binary search. With starts 0, 40 and 90, a z of 55 finds 90
    // at index 2 and gives area 1; exactly 40 also gives 1, and -5 is raised from -1 to 0.
    const auto firstBeyond = std::upper_bound(restaurantAreas.begin(), restaurantAreas.end(), z);
    const int index = static_cast<int>(firstBeyond - restaurantAreas.begin());
    const int area = std::max(index - 1, 0);
    if (area == activeRestaurant)
        return;
    // Stored before the calls below, so that ActiveRestaurant already returns the new area while
    // they run.
    activeRestaurant = area;
    restaurantManager.UpdateDisplayedRestaurant();
    if (activeUpgradeManager != nullptr)
        activeUpgradeManager->UpdateSagaMapDisplayedRestaurant(static_cast<MapId>(area));
}

void SagaMapCameraTracker::Dispose() {
    if (disposed)
        return;
    disposed = true;
    trackerRoutine.Dispose();
    upgradeIndicatorUI->Dispose();
}
