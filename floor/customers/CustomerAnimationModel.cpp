/*
 * Turns a pose into a clip name and raises it as an event; asking for the same pose twice raises
 * it twice.
 */
#include "floor/customers/CustomerAnimationModel.h"

#include "common/constants/Settings.h"

std::string CustomerAnimationModel::AnimationName(CustomerState state) const {
    using Animations = Settings::CustomerSettings::AnimationSettings;
    switch (state) {
        case CustomerState::Idle:
            return Animations::IDLE;
        case CustomerState::Moving:
            return Animations::MOVING;
        case CustomerState::Sitting:
            return Animations::SITTING;
        case CustomerState::Eating: {
            const int count = static_cast<int>(Animations::EATING.size());
            // The second remainder keeps negative places in range: if there were 3 clips, place 4
            // would give 1 and place -1 would give (-1 + 3) % 3 = 2.
            const int index = ((customerIndex % count) + count) % count;
            return Animations::EATING[static_cast<size_t>(index)];
        }
    }
    return Animations::IDLE;
}

void CustomerAnimationModel::ChangeState(CustomerState state) {
    animationChange.Invoke(AnimationName(state));
}
