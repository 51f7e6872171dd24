/*
 * Turns the controller's calls into changes on the template's parts: which button look is active,
 * which stars are in use or filled, the labels and the track colour. The number of stars in use is
 * shared state, set by SetStarsNumber and read by the three fill methods as their upper limit. The
 * burst reports back through a coroutine that raises its event after a delay. Optional single
 * parts are skipped when they are null.
 */
#include "world/saga_map/SagaStageView.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "foundation/routines/Yielder.h"
#include "service/goals/AnimatedGoalIconUI.h"
#include "world/saga_map/SagaStageButton.h"
#include "world/saga_map/SagaStageTrackView.h"

// The stars are subscribed once, here, so the references have to be set before the node awakes.
void SagaStageView::Awake() {
    WorldClickable::Awake();
    for (AnimatedGoalIconUI* star : refs.stars)
        star->OnPlayGoalSound().Add(this, &SagaStageView::RaiseGoalSound);
}

// Paired with OnDisable, so the indicator's clicks are heard just while the node is enabled, and
// enabling it again does not subscribe twice.
void SagaStageView::OnEnable() {
    if (refs.navIndicatorClickable != nullptr)
        refs.navIndicatorClickable->OnClick().Add(this, &SagaStageView::HandleNavIndicatorClick);
}

void SagaStageView::OnDisable() {
    if (refs.navIndicatorClickable != nullptr)
        refs.navIndicatorClickable->OnClick().Remove(this, &SagaStageView::HandleNavIndicatorClick);
}

Engine::Vector3 SagaStageView::Position() const {
    return GetTransform()->Position();
}

// Falls back to the node's own transform when the template has no star icons.
Engine::Transform* SagaStageView::StarsPivot() const {
    return refs.stars.empty() ? GetTransform() : refs.stars.front()->GetTransform();
}

void SagaStageView::UpdateButton(SagaStageVisual value, bool restaurantActive) {
    visual = value;
    // Visits every button, so the one of the previous look goes off in the same pass that turns
    // the new one on.
    for (SagaStageButton* button : refs.buttons)
        button->GetGameObject()->SetActive(button->Visual() == value);
    // The restaurant's progress and the stars take turns: one container is shown and the other
    // hidden.
    if (refs.lockedRestaurantContainer != nullptr)
        refs.lockedRestaurantContainer->SetActive(restaurantActive);
    if (refs.starsContainer != nullptr)
        refs.starsContainer->SetActive(!restaurantActive);
    if (refs.stageNumber != nullptr) {
        // Locked alone takes the locked material; RestaurantLocked keeps the number in the
        // unlocked one.
        refs.stageNumber->SetFontMaterial(value == SagaStageVisual::Locked ? refs.lockedStageMaterial
                                                                           : refs.unlockedStageMaterial);
    }
}

void SagaStageView::SetNavIndicatorActive(bool active) {
    if (refs.navIndicator != nullptr)
        refs.navIndicator->SetActive(active);
}

void SagaStageView::SetPosition(const Engine::Vector3& position) {
    GetTransform()->SetPosition(position);
    // Switching off and on again leaves the node interactable, whatever it was before the move.
    SetInteractable(false);
    SetInteractable(true);
}

void SagaStageView::SetStageNumber(int number) {
    if (refs.stageNumber != nullptr)
        refs.stageNumber->SetText(std::to_string(number));
}

void SagaStageView::SetStarsNumber(int number) {
    // Every sync calls this, and clearing the icons again would empty stars that are already
    // filled, so an unchanged number leaves them alone.
    if (number == starsNumbers)
        return;
    // Stored before the loop below, because FilledCount caps its result at this field.
    starsNumbers = number;
    for (AnimatedGoalIconUI* star : refs.stars)
        star->Hide();
    for (int i = 0; i < FilledCount(number); ++i) {
        refs.stars[static_cast<std::size_t>(i)]->Show();
        refs.stars[static_cast<std::size_t>(i)]->Clear();
    }
    // A lone star takes the pose of the central placeholder instead of its own place in the row.
    if (number == 1 && !refs.stars.empty() && refs.centralStar != nullptr) {
        refs.stars.front()->SetPosition(refs.centralStar->LocalPosition());
        refs.stars.front()->SetRotation(refs.centralStar->LocalRotation());
    }
}

int SagaStageView::FilledCount(int count) const {
    // Limits a request to the stars in use and the icons that exist: with 3 in use and 3 icons, 5
    // gives 3 and -1 gives 0.
    return std::clamp(std::min(count, starsNumbers), 0, static_cast<int>(refs.stars.size()));
}

void SagaStageView::FillStars(int count) {
    for (int i = 0; i < FilledCount(count); ++i) {
        AnimatedGoalIconUI* star = refs.stars[static_cast<std::size_t>(i)];
        // Full stars are passed over, so a repeated sync changes nothing in them.
        if (star->IsEmpty())
            star->Fill();
    }
}

void SagaStageView::AnimatedFillstars(int count) {
    for (int i = 0; i < FilledCount(count); ++i) {
        AnimatedGoalIconUI* star = refs.stars[static_cast<std::size_t>(i)];
        if (star->IsEmpty())
            star->AnimatedFill();
    }
}

Engine::Routine SagaStageView::AnimatedAndWaitFillStars(int count) {
    const int n = FilledCount(count);
    // Starts all but the last star without waiting: for n = 3 stars 0 and 1 start here and star 2
    // is awaited below. For n = 0 neither part runs.
    for (int i = 0; i + 1 < n; ++i) {
        AnimatedGoalIconUI* star = refs.stars[static_cast<std::size_t>(i)];
        if (star->IsEmpty())
            star->AnimatedFill();
    }
    // The last star plays even when it is full already, so the sequence always has a fill to wait on.
    if (n >= 1)
        co_yield refs.stars[static_cast<std::size_t>(n - 1)]->AnimateAndWaitFill();
}

Engine::Routine SagaStageView::PlayAndWaitStageUnlockFeedback(bool restaurantLocked) {
    if (SagaStageTrackView* track = trackView.Get())
        track->AnimatedSaturate();
    // With the restaurant still locked, the track's animation is the whole feedback, and no
    // explosion event follows.
    if (restaurantLocked)
        co_return;
    // Starts ahead of the unlock animation, so the delay of the explosion event runs alongside it.
    TriggerExplosionFeedback();
    if (refs.stageUnlockAnimation != nullptr)
        co_yield AnimationExtensions::PlayAndWait(refs.stageUnlockAnimation);
}

void SagaStageView::UpdateLockedRestaurantProgress(int currentStars, int objectiveStars) {
    if (refs.lockedRestaurantProgress != nullptr)
        refs.lockedRestaurantProgress->SetText(std::to_string(currentStars) + "/" +
                                               std::to_string(objectiveStars));
}

void SagaStageView::SetTrackSaturation(bool saturated) {
    SagaStageTrackView* track = trackView.Get();
    if (track == nullptr)
        return;
    if (saturated)
        track->StaticSaturate();
    else
        track->StaticDesaturate();
}

void SagaStageView::TriggerExplosionFeedback() {
    if (Engine::ParticleSystem* burst = refs.stageUnlockExplosionParticlesFeedback) {
        // The burst's object is activated before it plays, and Stop first lets a burst that is
        // still running start over.
        burst->GetGameObject()->SetActive(true);
        burst->Stop();
        burst->Play(true);
    }
    // Runs even without a particle system, because the controller's sound and sync depend on the
    // event. Two triggers raise two events.
    StartCoroutine(RaiseExplosionAfterDelay());
}

Engine::Routine SagaStageView::RaiseExplosionAfterDelay() {
    co_yield Yielder::Wait(EXPLOSION_DELAY);
    explosionTriggered.Invoke();
}

void SagaStageView::SetTrackView(SagaStageTrackView* value) {
    trackView = value;
}

SagaStageTrackView* SagaStageView::TrackView() const {
    return trackView.Get();
}
