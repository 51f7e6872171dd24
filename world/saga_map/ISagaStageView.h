#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

class SagaStageButton;
class SagaStageTrackView;
namespace Engine {
class Transform;
}

/// A stage's node on the saga map: its number, stars, look and the segment that leads to it.
class ISagaStageView {
public:
    virtual ~ISagaStageView() = default;
    /// Raised by every accepted tap on the node or on its marker.
    virtual Engine::Event<>& OnClick() = 0;
    /// Raised a moment after the unlock burst started.
    virtual Engine::Event<>& OnExplosionTriggered() = 0;
    /// Raised at the star-earned moment of a star's fill.
    virtual Engine::Event<>& OnPlayGoalSound() = 0;
    /// The node's world position.
    virtual Engine::Vector3 Position() const = 0;
    /// Where UI attached to the node sits.
    virtual Engine::Transform* UIPivot() const = 0;
    /// The first star, where flying stars start.
    virtual Engine::Transform* StarsPivot() const = 0;
    /// One child per look.
    virtual const std::vector<SagaStageButton*>& Buttons() const = 0;
    /// The locked look.
    virtual void SetStageLocked() = 0;
    /// The look of a finished stage short of its stars.
    virtual void SetStageUnlocked() = 0;
    /// The look of the frontier stage.
    virtual void SetHighestUnlockedStage() = 0;
    /// The look of a stage with every star.
    virtual void SetStageComplete() = 0;
    /// The look of a locked restaurant's first stage, with the stars it still needs.
    virtual void SetStageRestaurantLocked() = 0;
    /// Shows or hides the marker over the frontier stage.
    virtual void SetNavIndicatorActive(bool active) = 0;
    /// Moves the node.
    virtual void SetPosition(const Engine::Vector3& position) = 0;
    /// The number shown on the node.
    virtual void SetStageNumber(int number) = 0;
    /// How many star icons are used: the first `number` show empty.
    virtual void SetStarsNumber(int number) = 0;
    /// Fills the first `count` stars at once.
    virtual void FillStars(int count) = 0;
    /// Fills the first `count` stars with their animation.
    virtual void AnimatedFillstars(int count) = 0;
    /// Takes taps.
    virtual void Enable() = 0;
    /// Ignores taps.
    virtual void Disable() = 0;
    /// Fills the first `count` stars with their animation and ends with the last one's.
    virtual Engine::Routine AnimatedAndWaitFillStars(int count) = 0;
    /// Colours the segment and, unless the restaurant is locked, bursts and plays the unlock clip.
    virtual Engine::Routine PlayAndWaitStageUnlockFeedback(bool restaurantLocked) = 0;
    /// The locked restaurant's stars held and needed.
    virtual void UpdateLockedRestaurantProgress(int currentStars, int objectiveStars) = 0;
    /// Draws the segment in colour or grey.
    virtual void SetTrackSaturation(bool saturated) = 0;
    /// The segment that leads to the node.
    virtual void SetTrackView(SagaStageTrackView* trackView) = 0;
    /// Plays the unlock burst.
    virtual void TriggerExplosionFeedback() = 0;
};
