#pragma once

/// How a fill bar shows that it is complete; any other value shows no state look.
enum class FillBarType : int {
    /// The fill's sprite changes.
    SpriteSwap = 1,
    /// The fill's colour changes.
    ColorSwap = 2,
};
