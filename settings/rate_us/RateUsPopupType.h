#pragma once

/// The question the rate-us popup asks.
enum class RateUsPopupType {
    /// Do you enjoy the game?
    Enjoying = 0,
    /// Would you send feedback?
    Feedback = 1,
    /// Would you rate the game?
    Review = 2,
};
