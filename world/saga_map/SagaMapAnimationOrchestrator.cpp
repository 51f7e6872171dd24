/*
 * Gathers stage and restaurant changes from the map controller's events and later plays them back
 * as one coroutine sequence. The handlers of those events only store what changed; PlayAnimations
 * then walks it in a fixed order: stage fills, star particles, restaurant cutscenes, stage unlock.
 * The restaurant reveal is a second sequence in the same routine slot, and during it the
 * confetti's trigger sends the camera on to the new stage. Both sequences block the input before
 * animating, and show the bars and restore the input before their callback.
 */
#include "world/saga_map/SagaMapAnimationOrchestrator.h"

#include <algorithm>
#include <memory>

#include "common/audio/ISoundEffectsModel.h"
#include "common/camera/CameraDrag.h"
#include "common/camera/ICameraBoundsManager.h"
#include "common/shell/SettingsButtonUIView.h"
#include "common/stage/IStageModel.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "ui/shell/TopBarUIController.h"
#include "world/restaurants/IRestaurantController.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/IRestaurantManagerView.h"
#include "world/restaurants/IRestaurantModel.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/saga_map/ISagaBottomBarUIController.h"
#include "world/saga_map/ISagaMapController.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/ISagaStageController.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/saga_map/SagaMapCloud.h"
#include "world/saga_map/StageContainer.h"
#include "world/saga_map/UpgradeIndicatorUIController.h"

SagaMapAnimationOrchestrator::SagaMapAnimationOrchestrator(
    CameraDrag& camera, ICameraBoundsManager& cameraBounds, FullscreenRaycastBlocker* raycastBlocker,
    ISagaMapController& sagaMapController, ISagaMapUIController& sagaMapUIController,
    ISagaMapView& sagaMapView, ICoroutineRunner* runner, ISoundEffectsModel& sfx,
    SettingsButtonUIView* settingsButtonUI)
    : camera(camera),
      cameraBounds(cameraBounds),
      raycastBlocker(raycastBlocker),
      sagaMapController(sagaMapController),
      sagaMapUIController(sagaMapUIController),
      sagaMapView(sagaMapView),
      sfx(sfx),
      settingsButtonUI(settingsButtonUI),
      animationRoutine(runner) {}

SagaMapAnimationOrchestrator::~SagaMapAnimationOrchestrator() {
    // Unless Dispose ran earlier, the listeners are removed here, so the map controller must still
    // be alive.
    Dispose();
}

ISagaBottomBarUIController& SagaMapAnimationOrchestrator::BottomBar() const {
    return sagaMapUIController.SagaBottomBar();
}

TopBarUIController* SagaMapAnimationOrchestrator::TopBar() const {
    return sagaMapUIController.TopBar();
}

IRestaurantManagerUIController& SagaMapAnimationOrchestrator::RestaurantManager() const {
    return sagaMapUIController.RestaurantManager();
}

UpgradeIndicatorUIController* SagaMapAnimationOrchestrator::UpgradeIndicator() const {
    return sagaMapUIController.UpgradeIndicator();
}

void SagaMapAnimationOrchestrator::AddListeners() {
    if (listening)
        return;
    listening = true;
    sagaMapController.OnStageProgressChange().Add(this,
                                                  &SagaMapAnimationOrchestrator::HandleStageProgressChange);
    sagaMapController.OnStageStarsAcquired().Add(this,
                                                 &SagaMapAnimationOrchestrator::HandleStageStarsAcquired);
    sagaMapController.OnRestaurantLevelChange().Add(
        this, &SagaMapAnimationOrchestrator::HandleRestaurantLevelChange);
    // Held weakly, so that RemoveListeners unsubscribes from the very object subscribed here, or
    // skips it once it is gone.
    confetti = sagaMapView.SagaCloud().UnlockFeedback();
    if (RestaurantUnlockConfettiFeedback* feedback = confetti.Get())
        feedback->OnExplosionTrigger().Add(this, &SagaMapAnimationOrchestrator::HandleExplosionTrigger);
}

void SagaMapAnimationOrchestrator::RemoveListeners() {
    if (!listening)
        return;
    listening = false;
    sagaMapController.OnStageProgressChange().Remove(
        this, &SagaMapAnimationOrchestrator::HandleStageProgressChange);
    sagaMapController.OnStageStarsAcquired().Remove(this,
                                                    &SagaMapAnimationOrchestrator::HandleStageStarsAcquired);
    sagaMapController.OnRestaurantLevelChange().Remove(
        this, &SagaMapAnimationOrchestrator::HandleRestaurantLevelChange);
    // The scene may be gone already when the session ends.
    if (RestaurantUnlockConfettiFeedback* feedback = confetti.Get())
        feedback->OnExplosionTrigger().Remove(this, &SagaMapAnimationOrchestrator::HandleExplosionTrigger);
}

void SagaMapAnimationOrchestrator::Collect(ISagaStageController* stage) {
    // A stage that raises both a star and a progress event is stored once, at the place of its
    // first event. The order matters: the camera glides to the last entry and the particles start
    // from it.
    if (std::find(stages.begin(), stages.end(), stage) == stages.end())
        stages.push_back(stage);
}

void SagaMapAnimationOrchestrator::HandleStageStarsAcquired(ISagaStageController* stage, int difference) {
    // Gains add up across stages: 1 star on one and 2 on another give 3 particles.
    particlesToDisplay += difference;
    Collect(stage);
}

void SagaMapAnimationOrchestrator::HandleStageProgressChange(ISagaStageController* stage) {
    // A newly unlocked stage is kept apart, as its animation closes the sequence. There is one
    // slot, so a later unlock replaces an earlier one.
    if (stage->Model().Progress() == StageProgress::Unlocked)
        stageToUnlock = stage;
    else
        Collect(stage);
}

void SagaMapAnimationOrchestrator::HandleRestaurantLevelChange(IRestaurantController* restaurant) {
    restaurants.push_back(restaurant);
}

void SagaMapAnimationOrchestrator::PlayAnimations(std::function<void()> callback) {
    animationRoutine.Start(AnimationRoutine(std::move(callback)));
}

void SagaMapAnimationOrchestrator::PlayRestaurantUnlockAnimations(ISagaStageController* stage,
                                                                  std::function<void()> callback) {
    animationRoutine.Start(RestaurantUnlockRoutine(stage, std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle while the routine is suspended.
Engine::Routine SagaMapAnimationOrchestrator::AnimationRoutine(std::function<void()> callback) {
    // The pause is waited out before the input is blocked, so a held sequence does not block the
    // map, and changes collected meanwhile still join it.
    while (areAnimationsPaused)
        co_yield nullptr;
    // Read once, so that particles and cutscenes follow the same choice even if the answer changes
    // during the waits.
    const bool skipRestaurantFeedback = RestaurantManager().ShouldHideProgression();
    BlockInput();
    if (!stages.empty()) {
        BottomBar().Hide();
        co_yield PlayStageCompletion();
        if (!skipRestaurantFeedback)
            co_yield PlayRestaurantStarsParticles();
    }
    if (!restaurants.empty()) {
        if (skipRestaurantFeedback) {
            // The cutscenes are never replayed: the buildings take the still look of their level now.
            for (IRestaurantController* restaurant : restaurants)
                restaurant->SyncView();
        } else {
            // The bottom bar is already hidden if stages were played; with only restaurants
            // collected it stays in view.
            HideBars(false);
            co_yield PlayRestaurantEvolving();
        }
    }
    if (stageToUnlock != nullptr)
        co_yield stageToUnlock->PlayUnlockCycle();
    ShowBars();
    // Cleared before the callback, which therefore finds empty collections and free input.
    ClearVariables();
    RestoreInput();
    if (callback)
        callback();
}

Engine::Routine SagaMapAnimationOrchestrator::PlayStageCompletion() {
    // Needs at least one stage. With three collected, the first two fills are started after the
    // glide and only the third is waited for.
    ISagaStageController* last = stages.back();
    co_yield AnimateCameraToStage(last->Model().Id());
    for (std::size_t i = 0; i + 1 < stages.size(); ++i) {
        // Its first step starts the fill; the sequence goes on at once.
        Engine::Routine fill = stages[i]->AnimatedSync(false);
        fill.MoveNext();
    }
    co_yield last->AnimatedSync(true);
}

Engine::Routine SagaMapAnimationOrchestrator::PlayRestaurantStarsParticles() {
    // All the particles leave from the last stage, even when several stages earned them; without a
    // stars pivot they start at the view's own position.
    Engine::Transform* pivot = stages.back()->View().StarsPivot();
    const Engine::Vector3 origin = pivot != nullptr ? pivot->Position() : stages.back()->View().Position();
    co_yield RestaurantManager().PlayStageParticles(particlesToDisplay, origin);
}

Engine::Routine SagaMapAnimationOrchestrator::PlayRestaurantEvolving() {
    for (IRestaurantController* restaurant : restaurants) {
        co_yield AnimateCameraToRestaurant(restaurant->Model().RestaurantId());
        co_yield restaurant->AnimatedSyncView();
        co_yield Engine::WaitForSeconds{RESTAURANT_PAUSE};
    }
    // Brings the last stage back into view before any unlock that follows; with no stage collected
    // the camera stays at the last restaurant.
    if (!stages.empty())
        co_yield AnimateCameraToStage(stages.back()->Model().Id());
}

// The stage id serves as the index. A negative one turns huge in the cast, so at() rejects it like
// one past the end.
float SagaMapAnimationOrchestrator::StageZ(int stageIndex) const {
    return sagaMapView.StageContainers()
        .at(static_cast<std::size_t>(stageIndex))
        ->GetTransform()
        ->Position()
        .z;
}

Engine::Routine SagaMapAnimationOrchestrator::AnimateCameraToStage(int stageIndex) {
    // The stage stands below the screen's middle, so the one after it (whose unlock plays last) shows
    // too, below the progress widget at the top, rather than under it.
    const auto& containers = sagaMapView.StageContainers();
    // With stages at depths 10 and 20 the target is 10 + 10 * 0.6 = 16. The last stage has no next
    // one, so its own depth is the target.
    const std::size_t next = static_cast<std::size_t>(stageIndex) + 1;
    const float ahead =
        next < containers.size() ? (StageZ(stageIndex + 1) - StageZ(stageIndex)) * NEXT_STAGE_ROOM : 0;
    co_yield WaitForCamera(StageZ(stageIndex) + ahead, true);
}

Engine::Routine SagaMapAnimationOrchestrator::AnimateCameraToRestaurant(int index) {
    RestaurantTransforms* pivots =
        sagaMapView.RestaurantManager().RestaurantPivots().at(static_cast<std::size_t>(index));
    Engine::Transform* target = pivots->CameraPivot();
    co_yield WaitForCamera((target != nullptr ? target : pivots->GetTransform())->Position().z, true);
}

Engine::Routine SagaMapAnimationOrchestrator::AnimateCameraToCloudOffset() {
    // With the cloud at 100 and a half screen of 20 the target is 100 - (20 - 14) = 94, so a view
    // reaching 20 ahead ends 14 past the cloud. This glide skips the camera bounds.
    const float cloud = sagaMapView.SagaCloud().GetTransform()->Position().z;
    co_yield WaitForCamera(cloud - (camera.GetCameraHalfScreenOffset() - CLOUD_VIEW_OFFSET), false);
}

Engine::Routine SagaMapAnimationOrchestrator::WaitForCamera(float z, bool clamp) {
    // The flag is shared because the arrival callback may run after this coroutine has been
    // stopped and its frame destroyed.
    auto animating = std::make_shared<bool>(true);
    auto arrived = [animating] { *animating = false; };
    if (clamp)
        AnimateCameraToPosition(z, arrived);
    else
        AnimateCameraToPositionUnclamped(z, arrived);
    const float deadline = Engine::Time::realtimeSinceStartup() + CAMERA_MOVE_DURATION;
    while (*animating && Engine::Time::realtimeSinceStartup() < deadline)
        co_yield nullptr;
    if (*animating)
        co_yield nullptr;
}

void SagaMapAnimationOrchestrator::AnimateCameraToPosition(float z, std::function<void()> callback) {
    // A missing bound is replaced by z itself, which makes z one end of the range and lets it pass
    // unchanged. Sorting the ends meets std::clamp's demand that low is not above high: with
    // bounds at 80 and 0, a z of 95 becomes 80.
    const float bottom = cameraBounds.SafeBottom() != nullptr ? cameraBounds.SafeBottom()->Position().z : z;
    const float top = cameraBounds.SafeTop() != nullptr ? cameraBounds.SafeTop()->Position().z : z;
    AnimateCameraToPositionUnclamped(std::clamp(z, std::min(bottom, top), std::max(bottom, top)),
                                     std::move(callback));
}

void SagaMapAnimationOrchestrator::AnimateCameraToPositionUnclamped(float z, std::function<void()> callback) {
    // Only the depth changes. Outside a sequence the glide is given true for the drag, inside one
    // the value BlockInput recorded.
    const Engine::Vector3 at = camera.GetTransform()->Position();
    // The glide leaves the drag as the sequence found it: a tutorial may hold the map still meanwhile.
    camera.AnimateToPosition({at.x, at.y, z}, !inputBlocked || dragEnabledBeforeSequence,
                             CAMERA_MOVE_DURATION, std::move(callback));
}

Engine::Routine SagaMapAnimationOrchestrator::RestaurantUnlockRoutine(ISagaStageController* stage,
                                                                      std::function<void()> callback) {
    BlockInput();
    sfx.FadeAndPlayRestaurantUnlocked();
    HideBars(true);
    // Set before the reveal starts, because the confetti's trigger looks it up and does nothing
    // without a stage.
    stageFromRestaurantToUnlock = stage;
    co_yield AnimateCameraToCloudOffset();
    SagaMapCloud& cloud = sagaMapView.SagaCloud();
    co_yield cloud.PlayAndWaitRevealAnimation();
    sagaMapController.UpdateFog();
    sagaMapUIController.CompleteUnlock();
    sagaMapView.SagaCloud().PlayIdleAnimation();
    stageFromRestaurantToUnlock = nullptr;
    ShowBars();
    RestoreInput();
    if (callback)
        callback();
}

void SagaMapAnimationOrchestrator::HandleExplosionTrigger() {
    // Nothing waits for this glide, so it can overlap the reveal; the stage's unlock animation
    // starts from the arrival callback.
    ISagaStageController* stage = stageFromRestaurantToUnlock;
    if (stage == nullptr)
        return;
    // The stage is held from the trigger on: the reveal may end before the camera arrives.
    AnimateCameraToPosition(StageZ(stage->Model().Id()),
                            [stage] { stage->TriggerRestaurantUnlockAnimation(); });
}

void SagaMapAnimationOrchestrator::HideBars(bool bottomBar) {
    if (bottomBar)
        BottomBar().Hide();
    if (TopBarUIController* topBar = TopBar())
        topBar->Hide();
    if (UpgradeIndicatorUIController* indicator = UpgradeIndicator())
        indicator->Hide();
    if (SettingsButtonUIView* settings = settingsButtonUI.Get())
        settings->SetButtonActive(false);
}

void SagaMapAnimationOrchestrator::ShowBars() {
    BottomBar().Show();
    if (TopBarUIController* topBar = TopBar())
        topBar->Show();
    if (UpgradeIndicatorUIController* indicator = UpgradeIndicator())
        indicator->Show();
    if (SettingsButtonUIView* settings = settingsButtonUI.Get())
        settings->SetButtonActive(true);
}

void SagaMapAnimationOrchestrator::BlockInput() {
    // Recorded only on the first block. A sequence that replaces a running one finds the input
    // still blocked, and reading the drag again could pick up a state set by a glide.
    if (!inputBlocked)
        dragEnabledBeforeSequence = camera.DragEnabled();
    inputBlocked = true;
    if (FullscreenRaycastBlocker* blocker = raycastBlocker.Get())
        blocker->Enable(true);
    RestaurantManager().DisableUIInteraction();
}

void SagaMapAnimationOrchestrator::RestoreInput() {
    inputBlocked = false;
    RestaurantManager().EnableUIInteraction();
    if (FullscreenRaycastBlocker* blocker = raycastBlocker.Get())
        blocker->Disable();
}

void SagaMapAnimationOrchestrator::ClearVariables() {
    stages.clear();
    restaurants.clear();
    stageToUnlock = nullptr;
    particlesToDisplay = 0;
}

void SagaMapAnimationOrchestrator::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Unsubscribing comes first, so that no event refills the collections cleared next.
    RemoveListeners();
    ClearVariables();
    animationRoutine.Dispose();
    // A sequence stopped half-way must not leave the touches and the back key blocked.
    if (inputBlocked)
        RestoreInput();
}
