#pragma once

/// The game's constants that are not tuned remotely, grouped by feature.
struct Settings {
    struct PauseSettings {
        /// Pauses of a session after which the overlay plays its fast animation.
        static constexpr int SLOW_PAUSES = 5;
    };
};
