/*
 * Turns an order state into readable text by a plain switch.
 */
#include "floor/orders/OrderState.h"

std::string ToString(OrderState state) {
    switch (state) {
        case OrderState::NotProcessing:
            return "NotProcessing";
        case OrderState::Processing:
            return "Processing";
        case OrderState::Processed:
            return "Processed";
        case OrderState::OverProcessed:
            return "OverProcessed";
        case OrderState::Ready:
            return "Ready";
        case OrderState::Collected:
            return "Collected";
    }
    // Reached only by a value outside the enumerators: a state cast from 9 gives "9".
    return std::to_string(static_cast<int>(state));
}
