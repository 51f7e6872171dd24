#pragma once

/// The template "NotEnoughHCPopup".
struct InsufficientHardCurencyPopupTemplate {
    /// Seconds of the "Enter" clip.
    static constexpr float ENTER_LENGTH = 0.3f;
    static void Register();
};
