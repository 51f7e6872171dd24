#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/customers/ICustomerAnimationView.h"

/// The clips of the animal model below a customer's view.
class CustomerAnimationView final : public Engine::Behaviour, public ICustomerAnimationView {
public:
    void Initialize() override;
    void PlayAnimation(const std::string& clipName) override;
    void SetAnimationOffset(float value) override { offset = value; }
    float Offset() const { return offset; }
    /// The animation player Initialize found, or null.
    Engine::Animation* AnimationComponent() const { return animationComponent.Get(); }

private:
    Engine::Weak<Engine::Animation> animationComponent;
    float offset = 0;
};
