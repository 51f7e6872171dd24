#pragma once

/// Tuning of the bottom bar's notification bounce.
struct BottomBarSettings {
    /// How far up the icon bounces, in UI units.
    static constexpr float VERTICAL_OFFSET = 100.0f;
    /// Seconds the icon rests between two bounces.
    static constexpr float ANIMATION_PAUSE_DURATION = 1.0f;
    /// Seconds one bounce lasts.
    static constexpr float ANIMATION_BOUNCE_DURATION = 1.0f;
    /// The share of the bounce curve one bounce runs through.
    static constexpr float NUMBER_OF_BOUNCES_MODIFIER = 0.4f;
};
