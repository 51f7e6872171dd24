/*
 * Turns a group state into readable text, falling back to its number.
 */
#include "floor/groups/CustomerGroupState.h"

std::string ToString(CustomerGroupState state) {
    // There is no default case, so a compiler can warn when a new state is left without a name.
    switch (state) {
        case CustomerGroupState::Idle:
            return "Idle";
        case CustomerGroupState::Queue:
            return "Queue";
        case CustomerGroupState::Deciding:
            return "Deciding";
        case CustomerGroupState::OrderAvailable:
            return "OrderAvailable";
        case CustomerGroupState::WaitingOrder:
            return "WaitingOrder";
        case CustomerGroupState::OrderIncoming:
            return "OrderIncoming";
        case CustomerGroupState::Eating:
            return "Eating";
        case CustomerGroupState::Leaving:
            return "Leaving";
    }
    // Reached by a value outside the named states, for example 9, which gives "9".
    return std::to_string(static_cast<int>(state));
}
