#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

/// One entry of the quests screen: icon, description, progress, reward and claim button, and its three
/// animations (fade-out, slide, arrival), each on the entry's own routine.
class IQuestEntryUIView {
public:
    virtual ~IQuestEntryUIView() = default;
    /// The completed look is shown.
    virtual bool Completed() const = 0;
    /// The claim button's world position, where claimed rewards fly from.
    virtual Engine::Vector3 ClaimButtonPosition() const = 0;
    /// The claim button was tapped.
    virtual Engine::Event<>& OnClick() = 0;
    /// A slide or an arrival ended.
    virtual Engine::Event<>& OnCoroutineFinished() = 0;
    /// A fade-out ended.
    virtual Engine::Event<>& OnCompletionFinished() = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetFill(float current, float goal) = 0;
    virtual void SetIcon(const std::string& sprite) = 0;
    virtual void SetCompleted(bool completed) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetRewardText(const std::string& text) = 0;
    /// Puts the entry at a slot's screen position.
    virtual void SetPosition(Engine::Vector3 container) = 0;
    /// Grows and fades out over 0.2 s, ending at scale 0 at the last slot.
    virtual void RemoveEntryAnimation(Engine::Vector3 lastContainer) = 0;
    /// Slides to a slot over 0.2 s.
    virtual void MoveToContainer(Engine::Vector3 destination) = 0;
    /// Grows from nothing over 0.2 s.
    virtual void PlayReceivedQuestAnimation() = 0;
    /// Scale 1, fully opaque.
    virtual void ResetView() = 0;
    virtual void SetInteractable(bool interactable) = 0;
};
