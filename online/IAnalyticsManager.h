#pragma once

#include <string>

#include "floor/CustomerGroupState.h"

/// The analytics facade of the process.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    /// Sends the event "Login".
    virtual void Login() = 0;
    /// Sends the play-time counters.
    virtual void PlayTime() = 0;
    /// Sends "screen_<current>" with the parameter "source" set to the previous screen (empty: none).
    virtual void OpenScreen(const std::string& current, const std::string& source) = 0;
    /// Sends "customer_placed" with "matched" and "group_id".
    virtual void CustomerPlaced(bool matched, int groupId) = 0;
    /// Sends "order_taken" with "group_id".
    virtual void TakeOrder(int groupId) = 0;
    /// Sends "dish_delivered" with "group_id".
    virtual void DishDelivered(int groupId) = 0;
    /// Sends "customer_left" with "map_id", "type", "group_size" and "total_in_app_time"; "type" is "line",
    /// "order", "dish" or "eating" for Queue, OrderAvailable, WaitingOrder and Eating. Any other state is
    /// logged as an error and sends nothing.
    virtual void CustomerLeft(CustomerGroupState state, int groupSize) = 0;
    /// Sends "rush_mode" with "stage_id", the zero-based index of the stage in which a rush started.
    virtual void RushMode(int stageId) = 0;
};
