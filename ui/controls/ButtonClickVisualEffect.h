#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/pools/PoolableObject.h"

/// The small effect played over a clicked button; it goes back to its pool one frame after it is
/// switched off.
class ButtonClickVisualEffect : public PoolableObject {
public:
    /// A routine: moves the effect under the parent at its origin, shows it, plays its animation,
    /// waits frame by frame until the animation stops and hides the effect.
    Engine::Routine Play(Engine::Transform* parent);

    void OnSpawn() override {}
    void OnDespawn() override {}

    /// The animation played; the one on the object unless set.
    void SetAnimation(Engine::Animation* value) { anim = value; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Weak<Engine::Animation> anim;
};
