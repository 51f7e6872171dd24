#pragma once

#include <string>

#include "engine/core/Event.h"
#include "floor/customers/CustomerState.h"

/// Turns a customer's pose into the name of the animation its view plays.
class ICustomerAnimationModel {
public:
    virtual ~ICustomerAnimationModel() = default;
    /// The name of the animation to play.
    virtual Engine::Event<std::string>& OnAnimationChange() = 0;
    /// Raises OnAnimationChange with the pose's animation, also when the pose is unchanged.
    virtual void ChangeState(CustomerState state) = 0;
};
