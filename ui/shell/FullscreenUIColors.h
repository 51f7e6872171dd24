/*
 * Names the themes with explicit numbers from 1 to 15, so inserting one does not shift the others.
 */
#pragma once

/// The colour themes of full-screen screens.
enum class FullscreenUIColors {
    DarkOrange = 1,
    Blue = 2,
    Yellow = 3,
    Green = 4,
    Brown = 5,
    Purple = 6,
    LightPink = 7,
    Salmon = 8,
    DarkBlue = 9,
    Red = 10,
    Pink = 11,
    LightYellow = 12,
    Orange = 13,
    LightBlue = 14,
    Grey = 15,
};
