#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"
#include "foundation/routines/UniqueCoroutine.h"

class CameraDrag;
class FullscreenRaycastBlocker;
class ICameraBoundsManager;
class ICoroutineRunner;
class IRestaurantController;
class IRestaurantManagerUIController;
class ISagaBottomBarUIController;
class ISagaMapController;
class ISagaMapUIController;
class ISagaMapView;
class ISagaStageController;
class ISoundEffectsModel;
class RestaurantUnlockConfettiFeedback;
class SettingsButtonUIView;
class TopBarUIController;
class UpgradeIndicatorUIController;

/// Plays, when the saga map has come back after a stage, what the stage changed while the map was hidden:
/// the camera glides to the stage, the stages fill their stars, the won stars fly to the progress widget,
/// each restaurant that levelled plays its cutscene and the next stage its unlock. It also plays the
/// reveal of a newly unlocked restaurant behind the fog. Both run on one routine slot of the map's host;
/// starting one stops the other, whose collections stay for the next sequence.
class SagaMapAnimationOrchestrator final : public IDisposable {
public:
    /// Length of every camera glide, in seconds.
    static constexpr float CAMERA_MOVE_DURATION = 0.5f;
    /// The pause after each restaurant's cutscene, in seconds.
    static constexpr float RESTAURANT_PAUSE = 1.0f;
    /// How far past a stage the camera stops when it glides to it, as a share of the way to the next
    /// stage: the stage shows below the screen's middle and the next one above it.
    static constexpr float NEXT_STAGE_ROOM = 0.6f;
    /// How far beyond the fog the camera looks at a reveal, in world units.
    static constexpr float CLOUD_VIEW_OFFSET = 14.0f;

    SagaMapAnimationOrchestrator(CameraDrag& camera, ICameraBoundsManager& cameraBounds,
                                 FullscreenRaycastBlocker* raycastBlocker,
                                 ISagaMapController& sagaMapController,
                                 ISagaMapUIController& sagaMapUIController, ISagaMapView& sagaMapView,
                                 ICoroutineRunner* runner, ISoundEffectsModel& sfx,
                                 SettingsButtonUIView* settingsButtonUI);
    ~SagaMapAnimationOrchestrator() override;
    SagaMapAnimationOrchestrator(const SagaMapAnimationOrchestrator&) = delete;
    SagaMapAnimationOrchestrator& operator=(const SagaMapAnimationOrchestrator&) = delete;

    /// Starts collecting the map's stage and restaurant changes and follows the fog's confetti.
    void AddListeners();
    void RemoveListeners();
    void Initialize() { AddListeners(); }
    /// Plays the post-stage sequence, stopping a running one; the callback (may be empty) runs at its end.
    void PlayAnimations(std::function<void()> callback);
    /// Plays the reveal of the restaurant whose first stage this is, stopping a running sequence.
    void PlayRestaurantUnlockAnimations(ISagaStageController* stage, std::function<void()> callback);
    /// Holds the next post-stage sequence before its start until resumed.
    void PauseAnimations() { areAnimationsPaused = true; }
    void ResumeAnimations() { areAnimationsPaused = false; }
    bool Playing() const { return animationRoutine.IsRunning(); }
    /// The touches are blocked by a sequence.
    bool InputBlocked() const { return inputBlocked; }
    void Dispose() override;

    // What has been collected since the last sequence.
    const std::vector<ISagaStageController*>& Stages() const { return stages; }
    const std::vector<IRestaurantController*>& Restaurants() const { return restaurants; }
    int ParticlesToDisplay() const { return particlesToDisplay; }
    ISagaStageController* StageToUnlock() const { return stageToUnlock; }

private:
    void HandleStageStarsAcquired(ISagaStageController* stage, int difference);
    void HandleStageProgressChange(ISagaStageController* stage);
    void HandleRestaurantLevelChange(IRestaurantController* restaurant);
    void HandleExplosionTrigger();
    void Collect(ISagaStageController* stage);

    Engine::Routine AnimationRoutine(std::function<void()> callback);
    Engine::Routine RestaurantUnlockRoutine(ISagaStageController* stage, std::function<void()> callback);
    Engine::Routine PlayStageCompletion();
    Engine::Routine PlayRestaurantStarsParticles();
    Engine::Routine PlayRestaurantEvolving();
    Engine::Routine AnimateCameraToStage(int stageIndex);
    Engine::Routine AnimateCameraToRestaurant(int index);
    Engine::Routine AnimateCameraToCloudOffset();
    /// Glides and waits for the arrival; a glide that cannot call back (an inactive rig, a glide
    /// replaced by another) ends the wait after its length and one more frame of real time.
    Engine::Routine WaitForCamera(float z, bool clamp);
    void AnimateCameraToPosition(float z, std::function<void()> callback);
    void AnimateCameraToPositionUnclamped(float z, std::function<void()> callback);
    float StageZ(int stageIndex) const;
    void HideBars(bool bottomBar);
    void ShowBars();
    void BlockInput();
    void RestoreInput();
    void ClearVariables();

    ISagaBottomBarUIController& BottomBar() const;
    TopBarUIController* TopBar() const;
    IRestaurantManagerUIController& RestaurantManager() const;
    UpgradeIndicatorUIController* UpgradeIndicator() const;

    CameraDrag& camera;
    ICameraBoundsManager& cameraBounds;
    Engine::Weak<FullscreenRaycastBlocker> raycastBlocker;
    ISagaMapController& sagaMapController;
    ISagaMapUIController& sagaMapUIController;
    ISagaMapView& sagaMapView;
    ISoundEffectsModel& sfx;
    Engine::Weak<SettingsButtonUIView> settingsButtonUI;
    Engine::Weak<RestaurantUnlockConfettiFeedback> confetti;
    UniqueCoroutine animationRoutine;
    std::vector<ISagaStageController*> stages;
    std::vector<IRestaurantController*> restaurants;
    int particlesToDisplay = 0;
    bool areAnimationsPaused = false;
    ISagaStageController* stageToUnlock = nullptr;
    ISagaStageController* stageFromRestaurantToUnlock = nullptr;
    bool listening = false;
    bool inputBlocked = false;
    bool dragEnabledBeforeSequence = true;
    bool disposed = false;
};
