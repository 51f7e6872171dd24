#pragma once

#include "floor/customers/ICustomerAnimationModel.h"

/// The animations of one customer; its place in the group picks its eating animation.
class CustomerAnimationModel final : public ICustomerAnimationModel {
public:
    explicit CustomerAnimationModel(int customerIndex) : customerIndex(customerIndex) {}
    Engine::Event<std::string>& OnAnimationChange() override { return animationChange; }
    void ChangeState(CustomerState state) override;
    /// The animation name of the pose.
    std::string AnimationName(CustomerState state) const;

private:
    int customerIndex;
    Engine::Event<std::string> animationChange;
};
