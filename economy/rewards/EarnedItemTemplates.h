#pragma once

/// The item-earned popups' templates, "EarnedItemView" and "CalendarEarnedItemView".
struct EarnedItemTemplates {
    /// Seconds of the popups' "Show" and "Hide" clips.
    static constexpr float SHOW_LENGTH = 0.4f;
    static constexpr float HIDE_LENGTH = 0.25f;
    static void Register();
};
