#pragma once

#include "engine/core/Event.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

/// The combo meter on the HUD: a ring that fills toward the rush, with its normal and boosting looks.
class IComboScoreUIView {
public:
    virtual ~IComboScoreUIView() = default;
    /// The meter's own transform: where beams and bursts are placed and aimed.
    virtual Engine::Transform* Transform() const = 0;
    /// The template the beams are made from.
    virtual const Engine::Prefab& ParticleTemplate() const = 0;
    /// The template the bursts are made from.
    virtual const Engine::Prefab& BurstTemplate() const = 0;
    /// Raised when the increase clip has ended.
    virtual Engine::Event<>& OnIncreaseEnded() = 0;
    /// The rush look: glow and sparkles on, boost colours, the ring full, the boost clip.
    virtual void SetBoostState() = 0;
    /// The ordinary look and colours; the fill is left as it is.
    virtual void SetNormalState() = 0;
    /// Shows the ring filled to `fill` (0 to 1) at once.
    virtual void StaticSetRadialFill(float fill) = 0;
    /// Plays the increase clip at its own length; `duration` is kept for callers and not used.
    virtual void PlayIncreaseAnimation(float duration) = 0;
    /// Plays the release clip.
    virtual void PlayReleaseAnimation() = 0;
    /// Shows or hides the whole meter.
    virtual void SetActive(bool active) = 0;
};
