/*
 * Declares the stage node, which is both a clickable object of the world and the view that the
 * stage controller drives. The five look setters go through UpdateButton, which remembers the look
 * and switches the parts that depend on it. The template hands its parts over in one References
 * value, and the track segment is attached separately because it lies outside the template. Star
 * counts are limited by the number in use, so that number comes before any fill.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/controls/WorldClickable.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/saga_map/SagaStageVisual.h"

class AnimatedGoalIconUI;
namespace Engine {
class Animation;
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Engine

/// The template "SagaStageView": a tappable node that shows a stage's number, stars and look.
class SagaStageView : public WorldClickable, public ISagaStageView {
public:
    static constexpr float EXPLOSION_DELAY = 0.75f;
    static constexpr const char* PROGRESS_TEXT = "{0}/{1}";

    /// The parts the template wires up.
    struct References {
        // The pointers are borrowed from the template's objects. A null single part is tolerated,
        // and uiPivot is handed to callers as it is.
        Engine::GameObject* navIndicator = nullptr;
        WorldClickable* navIndicatorClickable = nullptr;
        // The entries of this list and of the star list are used without a null check, so neither
        // may hold a null.
        std::vector<SagaStageButton*> buttons;
        Engine::Transform* uiPivot = nullptr;
        Engine::Text* stageNumber = nullptr;
        // Supplies the local position and rotation of the first star when a stage has one star in
        // use.
        Engine::Transform* centralStar = nullptr;
        std::vector<AnimatedGoalIconUI*> stars;
        Engine::ParticleSystem* stageUnlockExplosionParticlesFeedback = nullptr;
        Engine::Animation* stageUnlockAnimation = nullptr;
        Engine::Text* lockedRestaurantProgress = nullptr;
        Engine::GameObject* starsContainer = nullptr;
        Engine::GameObject* lockedRestaurantContainer = nullptr;
        std::string unlockedStageMaterial;
        std::string lockedStageMaterial;
    };
    /// Template data.
    void SetReferences(References value) { refs = std::move(value); }

    // Both bases offer this event; forwarding gives callers of either one the same event object.
    Engine::Event<>& OnClick() override { return WorldClickable::OnClick(); }
    Engine::Event<>& OnExplosionTriggered() override { return explosionTriggered; }
    Engine::Event<>& OnPlayGoalSound() override { return playGoalSound; }
    Engine::Vector3 Position() const override;
    Engine::Transform* UIPivot() const override { return refs.uiPivot; }
    Engine::Transform* StarsPivot() const override;
    const std::vector<SagaStageButton*>& Buttons() const override { return refs.buttons; }
    // This setter and the next three also hide the locked restaurant's container and bring the
    // stars back.
    void SetStageLocked() override { UpdateButton(SagaStageVisual::Locked, false); }
    void SetStageUnlocked() override { UpdateButton(SagaStageVisual::Unlocked, false); }
    void SetHighestUnlockedStage() override { UpdateButton(SagaStageVisual::Selected, false); }
    void SetStageComplete() override { UpdateButton(SagaStageVisual::Completed, false); }
    // The one look that shows the restaurant's progress in place of the stars.
    void SetStageRestaurantLocked() override { UpdateButton(SagaStageVisual::RestaurantLocked, true); }
    void SetNavIndicatorActive(bool active) override;
    void SetPosition(const Engine::Vector3& position) override;
    void SetStageNumber(int number) override;
    void SetStarsNumber(int number) override;
    void FillStars(int count) override;
    void AnimatedFillstars(int count) override;
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }
    Engine::Routine AnimatedAndWaitFillStars(int count) override;
    Engine::Routine PlayAndWaitStageUnlockFeedback(bool restaurantLocked) override;
    void UpdateLockedRestaurantProgress(int currentStars, int objectiveStars) override;
    void SetTrackSaturation(bool saturated) override;
    void SetTrackView(SagaStageTrackView* value) override;
    void TriggerExplosionFeedback() override;

    /// The look shown now.
    SagaStageVisual CurrentVisual() const { return visual; }
    /// The number of star icons in use.
    int StarsNumbers() const { return starsNumbers; }
    /// The star icons, in order.
    const std::vector<AnimatedGoalIconUI*>& Stars() const { return refs.stars; }
    // Null when no segment was set or the one that was set is gone.
    SagaStageTrackView* TrackView() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateButton(SagaStageVisual visual, bool restaurantActive);
    // A tap on the indicator counts as a tap on the node itself.
    void HandleNavIndicatorClick() { Click(); }
    void RaiseGoalSound() { playGoalSound.Invoke(); }
    Engine::Routine RaiseExplosionAfterDelay();
    int FilledCount(int count) const;

    Engine::Event<> explosionTriggered;
    Engine::Event<> playGoalSound;
    References refs;
    // Holds this value before the first look setter runs, although no button has been switched for
    // it yet.
    SagaStageVisual visual = SagaStageVisual::Locked;
    // While this is 0 the fill methods do nothing, since FilledCount returns 0 for any request.
    int starsNumbers = 0;
    // Held weakly, because the segment is not part of the node and may be destroyed before it.
    Engine::Weak<SagaStageTrackView> trackView;
};
