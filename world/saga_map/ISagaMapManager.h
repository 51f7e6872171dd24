#pragma once

#include "common/time/IDateTimeProvider.h"
#include "engine/core/Event.h"
#include "monetization/IShopModel.h"
#include "world/ITutorialModel.h"

class CameraDrag;
class ICoroutineRunner;
class ISagaMapController;
class ISagaMapModel;
class ISagaMapUIController;
class ISagaMapUIView;
class ISagaMapView;
class IStageManagerModel;
class IToastModel;
class ILimitedTimeBundleSettings;
class SagaMapAnimationOrchestrator;
class SagaMapCameraTracker;
class ShopData;
namespace Engine {
class Camera;
}

/// The saga map: the scene "SagaMap" with the path of stages between the restaurants, loaded once and
/// shown while the map is open.
class ISagaMapManager {
public:
    virtual ~ISagaMapManager() = default;
    /// The scene's map view; null until the scene has loaded.
    virtual ISagaMapView* View() const = 0;
    /// The scene's UI root; null until the scene has loaded.
    virtual ISagaMapUIView* UIView() const = 0;
    /// The map's model; null until CreateModel.
    virtual ISagaMapModel* Model() const = 0;
    /// The path's controller; null until the scene has loaded.
    virtual ISagaMapController* Controller() const = 0;
    /// The map's screen controllers; null until the scene has loaded.
    virtual ISagaMapUIController* UIController() const = 0;
    /// The map's drag camera; null until the scene has loaded.
    virtual ::CameraDrag* CameraDrag() const = 0;
    /// The camera of CameraDrag.
    virtual Engine::Camera* Camera() const = 0;
    /// The scene's root object exists and is active.
    virtual bool IsOpen() const = 0;
    /// Whether the map camera draws anything.
    virtual bool SagaMapCameraEnabled() const = 0;
    /// True restores the camera's culling mask found at load; false makes it draw nothing.
    virtual void SetSagaMapCameraEnabled(bool enabled) = 0;
    virtual IStageManagerModel& StageManager() const = 0;
    /// The post-stage sequence; null until the scene has loaded.
    virtual SagaMapAnimationOrchestrator* AnimationOrchestrator() const { return nullptr; }
    /// The camera tracker; null until the scene has loaded.
    virtual SagaMapCameraTracker* CameraTracker() const { return nullptr; }
    /// Raised at the end of closing.
    virtual Engine::Event<>& OnSagaMapClose() = 0;
    /// Raised while opening, after the scene is shown.
    virtual Engine::Event<>& OnSagaMapOpenStarted() = 0;
    /// Raised when the map's sequence after an opening has finished.
    virtual Engine::Event<>& OnSagaMapAnimationsFinished() = 0;
    /// Holds the sequence after an opening back: it does not begin, and its end is not raised, until
    /// ResumeAnimations.
    virtual void PauseAnimations() = 0;
    /// Lets the held sequence go on; an end reached meanwhile is raised now.
    virtual void ResumeAnimations() = 0;
    /// Loads the saga map's scene; the saga map initializes itself once it has loaded.
    virtual void LoadAndInitializeSagaMap() = 0;
    /// Builds the saga map model.
    virtual void CreateModel(ITutorialModel& tutorialModel, IToastModel& toastModel,
                             ILimitedTimeBundleSettings& bundleSettings, ShopData* data,
                             IDateTimeProvider& dateTimeProvider, ICoroutineRunner* runner,
                             IShopModel& shopModel) = 0;
    /// Whether a cloud save conflict may show now: while the map is shown, else as the stage manager says.
    virtual bool CanShowCloudSaveConflictPopup() const = 0;
    virtual void Dispose() = 0;
};
