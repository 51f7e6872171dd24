#pragma once

/// What a cook is doing.
enum class WorkerState : int {
    /// Holds no dish.
    Idle = 0,
    /// Was given a dish (its ticket may still be flying to the stove) and cooks it.
    Working = 1,
    /// The dish is finished and stands on the stove until it is taken.
    OrderReady = 2,
};
