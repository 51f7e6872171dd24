#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/core/IDisposable.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/RestaurantManagerSettings.h"

class CameraDrag;
class ICoroutineRunner;
class IRestaurantManagerUIController;
class ISagaMapView;
class IUpgradeIndicatorUIModel;
class IUpgradeManagerModel;

/// Follows which restaurant's stretch of the path the saga map camera shows, twice a second while the map
/// is open and idle, and tells the progress widget and the upgrade menu when it changes. It also makes
/// the model of the upgrade arrows.
class SagaMapCameraTracker final : public IDisposable {
public:
    SagaMapCameraTracker(CameraDrag& camera, IRestaurantManagerUIController& restaurantManager,
                         SettingsRef<std::vector<RestaurantSettings>> restaurants, ISagaMapView& sagaMapView,
                         ICoroutineRunner* runner);
    ~SagaMapCameraTracker() override;
    SagaMapCameraTracker(const SagaMapCameraTracker&) = delete;
    SagaMapCameraTracker& operator=(const SagaMapCameraTracker&) = delete;

    IUpgradeIndicatorUIModel& UpgradeIndicatorUI() const { return *upgradeIndicatorUI; }
    /// Takes where each restaurant's stretch begins (its first stage's place); once the path is built.
    void Initialize();
    /// Starts the sampling, replacing a running one.
    void Activate();
    /// Takes one last sample when sampling, then stops.
    void Deactivate();
    /// The upgrade menu that follows the restaurant shown; none until a map is bound.
    void UpdateActiveUpgradeManager(IUpgradeManagerModel* upgradeManager) {
        activeUpgradeManager = upgradeManager;
    }
    bool Active() const { return trackerRoutine.IsRunning(); }
    int ActiveRestaurant() const { return activeRestaurant; }
    /// Reads the camera's depth and evaluates it when it moved.
    void TrackCurrentPosition();
    /// The restaurant whose stretch holds `z`; one before the first start counts as the first.
    void EvaluatePosition(float z);
    void Dispose() override;

private:
    Engine::Routine TrackPosition();

    std::unique_ptr<IUpgradeIndicatorUIModel> upgradeIndicatorUI;
    CameraDrag& camera;
    IRestaurantManagerUIController& restaurantManager;
    UniqueCoroutine trackerRoutine;
    SettingsRef<std::vector<RestaurantSettings>> restaurants;
    ISagaMapView& sagaMapView;
    std::vector<float> restaurantAreas;
    float lastPosition = 0;
    int activeRestaurant = 0;
    IUpgradeManagerModel* activeUpgradeManager = nullptr;
    bool disposed = false;
};
