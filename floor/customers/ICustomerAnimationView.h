#pragma once

#include <string>

/// Plays the clips of one customer's animal model, every clip starting at the member's offset.
class ICustomerAnimationView {
public:
    virtual ~ICustomerAnimationView() = default;
    /// Finds the animation player among the customer's children.
    virtual void Initialize() = 0;
    /// Plays the clip from the offset (a fraction of its length); a clip the model lacks is a
    /// KeyNotFoundException.
    virtual void PlayAnimation(const std::string& clipName) = 0;
    virtual void SetAnimationOffset(float offset) = 0;
};
