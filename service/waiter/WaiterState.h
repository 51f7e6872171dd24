#pragma once

/// What the waiter does on arrival; every state but Idle means he walks to the current action's target.
enum class WaiterState {
    Idle = 0,
    MovingToCollectOrder = 1,
    MovingToCollectFood = 2,
    MovingToCollectCookingFood = 3,
    MovingToDeliveryFood = 4,
    MovingToDumpFood = 5,
    MovingWithoutAction = 6,
};
