#pragma once

/// The status of a path as the navigation mesh reports it.
enum class NavPathStatus {
    Complete = 0,
    Partial = 1,
    Invalid = 2,
};
